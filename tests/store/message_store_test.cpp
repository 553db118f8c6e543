#include "editor/store/message_store.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/support/editor_fixture.h"
#include "tests/support/headless_view.h"

namespace orvex {
namespace {

struct MessageStoreTest : ::testing::Test {
  testing_support::EditorFixture f;
  EditSession& e = f.editor->edit;
  MessageStore& s = e.store;

  MessageStoreTest() {
    f.configureSign(1, 7);  // one line per page
    clearBuffers(e, true);
  }
  void setText(const std::string& t) { f.setText(t); }
};

TEST_F(MessageStoreTest, ClearBuffersResetsPenAndLeavesTheMessageOnAtSpeedThree) {
  s.penColor = 5;
  s.penFont = 3;
  s.penAspect = 2;
  s.penSize = 4;
  s.lineJustifyRecord[kOnOffSlot] = kMessageOff;
  s.cursor = 7;
  clearBuffers(e, true);
  EXPECT_EQ(s.length, 0);
  EXPECT_TRUE(messageIsOn(s));
  EXPECT_EQ(s.penFont, 1);
  EXPECT_EQ(s.penSize, 1);
  EXPECT_EQ(s.penColor, 0);
  EXPECT_EQ(s.cursor, 7);
  for (int i = 0; i < kSlots; ++i) {
    ASSERT_EQ(s.pageSpeed[i], 3);
    ASSERT_EQ(s.pageMode[i], 0);
    ASSERT_EQ(s.font[i], 1);
    ASSERT_EQ(s.text[i], 0);
  }
  for (int k = 0; k < kRecordSlots; ++k) ASSERT_EQ(s.lineSpeedRecord[k], 3);

  s.penFont = 4;
  s.penColor = 2;
  s.penFlash = kFlashBit;
  clearBuffers(e, false);  // without the reset the arrays take the pen as it is
  EXPECT_EQ(s.font[100], 4);
  EXPECT_EQ(s.colorFlash[100], 2);
}

TEST_F(MessageStoreTest, ResettingThePenShowsItOnTheToolbar) {
  testing_support::HeadlessView view;
  ToolbarControls& toolbar = view.toolbar;
  view.attach(e, 640, 400, 600, 280);
  toolbar.addListItem(ToolbarList::Size, 1, "7");
  toolbar.addListItem(ToolbarList::Size, 4, "24");
  s.penSize = 4;
  toolbar.selectListValue(ToolbarList::Size, 4);
  view.toolbarRepainted();  // what the fixture's own start changed is shown

  clearBuffers(e, false);  // the pen stays, and so does the toolbar
  EXPECT_EQ(view.listValue(ToolbarList::Size), 4);
  EXPECT_FALSE(view.toolbarRepainted());
  clearBuffers(e, true);
  EXPECT_EQ(view.listValue(ToolbarList::Size), 1);
  EXPECT_TRUE(view.toolbarRepainted());
}

TEST_F(MessageStoreTest, PageModeCoversThePageAndItsClosingBreak) {
  setText("AB\rCD");
  s.penMode = 12;
  setPageMode(e, 4);
  const std::uint8_t expected[] = {0, 0, 0, 12, 12, 12, 0};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(s.pageMode[i], expected[i]) << i;

  s.penMode = 7;
  setPageMode(e, 1);  // page 0: slot 0 and the slots up to its break
  EXPECT_EQ(s.pageMode[0], 7);
  EXPECT_EQ(s.pageMode[2], 7);
  EXPECT_EQ(s.pageMode[3], 12);
}

TEST_F(MessageStoreTest, EmptyTextWritesOnlySlotZeroForAPageAndNothingForALine) {
  s.penMode = 9;
  s.penSpeed = 5;
  s.penJustify = 1;
  setPageMode(e, 0);
  setPageSpeed(e, 0);
  setLineJustify(s, 0);
  EXPECT_EQ(s.pageMode[0], 9);
  EXPECT_EQ(s.pageMode[1], 0);
  EXPECT_EQ(s.pageSpeed[0], 5);
  EXPECT_EQ(s.pageSpeed[1], 3);
  EXPECT_EQ(s.lineJustify[0], 0);
}

TEST_F(MessageStoreTest, LineJustifyCoversTheLineAfterItsOpeningBreak) {
  setText("AB\rCD\rE");
  s.penJustify = 1;
  setLineJustify(s, 4);  // line 1
  const std::uint8_t expected[] = {0, 0, 0, 1, 1, 1, 0, 0};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(s.lineJustify[i], expected[i]) << i;

  setText("\rAB");  // the first line is empty: the count is 1 at position 0
  std::memset(s.lineJustify, 0, kSlots);
  setLineJustify(s, 0);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(s.lineJustify[i], 0) << i;
}

TEST_F(MessageStoreTest, LinesPerPageFollowTheProtocolAndHeight) {
  const struct {
    int protocol, yres, perPage;
  } rows[] = {{1, 7, 1}, {1, 16, 2}, {1, 24, 3}, {0, 21, 3}, {2, 7, 8}, {2, 32, 8}, {3, 16, 1}};
  for (const auto& row : rows) {
    f.configureSign(row.protocol, row.yres);
    EXPECT_EQ(linesPerPage(e.profile, e.metrics), row.perPage) << row.protocol << "/" << row.yres;
  }
  f.configureSign(2, 7);
  setText("1\r2\r3\r4\r5\r6\r7\r8\r9");
  int first = -1, end = -1;
  GetPageNumber(e, 14, first, end);  // line 7 is still page 0
  EXPECT_EQ(first, 0);
  EXPECT_EQ(end, 8);
  GetPageNumber(e, 16, first, end);
  EXPECT_EQ(first, 8);
}

TEST_F(MessageStoreTest, ZeroLinesPerPageIsReportedAndTreatedAsPageZero) {
  e.metrics.signLineCount = 0;
  setText("AB");
  int first = -1, end = -1;
  GetPageNumber(e, 1, first, end);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(end, 0);
  ASSERT_EQ(f.boxes.log().size(), 1u);
  EXPECT_EQ(f.boxes.log()[0].text, "Error\nGetPageNumber");
  EXPECT_EQ(f.boxes.log()[0].caption, "Error # 0");
}

TEST_F(MessageStoreTest, RotateModeTurnsBreaksOfALeftToRightSelectionIntoBlanks) {
  setText("A\rB\rC");
  s.penMode = 4;
  s.selAnchor = 0;
  s.selEnd = 3;
  f.configureSign(2, 7);  // one page holds all three lines
  setPageMode(e, 0);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(s.text)), "A B\rC");

  setText("A\rB\rC");
  s.selAnchor = 4;  // right to left
  s.selEnd = 1;
  setPageMode(e, 0);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(s.text)), "A\rB\rC");

  setText("A\rB");
  s.selAnchor = 1;  // the anchor itself is never changed
  s.selEnd = 3;
  s.penMode = 5;
  setPageMode(e, 0);
  EXPECT_EQ(s.text[1], 13);
}

TEST_F(MessageStoreTest, PlaceholderAtLooksOnlyAtTheTextSlots) {
  s.text[0] = kAnimationPlaceholder;
  s.text[kSlots - 1] = kAnimationPlaceholder;
  // The array behind text starts with a placeholder code too: a look one
  // slot past the text would find it there.
  s.colorFlash[0] = kAnimationPlaceholder;
  EXPECT_TRUE(placeholderAt(s, 0));
  EXPECT_TRUE(placeholderAt(s, kSlots - 1));
  EXPECT_FALSE(placeholderAt(s, kSlots));
  EXPECT_FALSE(placeholderAt(s, -1));
  EXPECT_FALSE(placeholderAt(s, 1));
}

TEST_F(MessageStoreTest, SwapUndoTwiceRestoresTheState) {
  setText("HELLO");
  s.cursor = 5;
  s.colorFlash[2] = 10;
  saveUndo(s);
  setText("HELLO WORLD");
  s.cursor = 11;
  s.pageMode[3] = 8;
  MessageStore before;
  std::memcpy(&before.chars, &s.chars, sizeof s.chars);

  swapUndo(s);
  EXPECT_EQ(s.length, 5);
  EXPECT_EQ(s.cursor, 5);
  EXPECT_EQ(s.text[5], 0);
  EXPECT_EQ(s.colorFlash[2], 10);
  swapUndo(s);
  EXPECT_EQ(s.length, 11);
  EXPECT_EQ(s.cursor, 11);
  EXPECT_EQ(std::memcmp(&before.chars, &s.chars, sizeof s.chars), 0);
}

TEST_F(MessageStoreTest, MoveCellCopiesAllNineAttributes) {
  s.text[4] = 'Q';
  s.colorFlash[4] = 131;
  s.font[4] = 6;
  s.aspect[4] = 3;
  s.fieldMark[4] = kDateFieldMark;
  s.animCode[4] = 'b';
  s.pageMode[4] = 21;
  s.pageSpeed[4] = 0;
  s.lineJustify[4] = 1;
  moveCell(s, 9, 4);
  EXPECT_EQ(s.text[9], 'Q');
  EXPECT_EQ(s.colorFlash[9], 131);
  EXPECT_EQ(s.font[9], 6);
  EXPECT_EQ(s.aspect[9], 3);
  EXPECT_EQ(s.fieldMark[9], kDateFieldMark);
  EXPECT_EQ(s.animCode[9], 'b');
  EXPECT_EQ(s.pageMode[9], 21);
  EXPECT_EQ(s.pageSpeed[9], 0);
  EXPECT_EQ(s.lineJustify[9], 1);
}

TEST_F(MessageStoreTest, TwoLineSmallFontState) {
  f.configureSign(1, 16);
  const struct {
    int font;
    bool state;
  } rows[] = {{0, true}, {1, true}, {5, true}, {2, false}, {3, false}, {8, false}};
  for (const auto& row : rows) {
    s.penFont = row.font;
    EXPECT_EQ(twoLineSmallFont(e.store, e.metrics), row.state) << row.font;
  }
  f.configureSign(1, 24);
  s.penFont = 1;
  EXPECT_FALSE(twoLineSmallFont(e.store, e.metrics));
}

}  // namespace
}  // namespace orvex
