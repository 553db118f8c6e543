// What the attribute toolbar's buttons and lists do to the pen and the
// message, on an editor as start-up leaves it with the headless bars.
#include "editor/toolbar/bar_commands.h"

#include <gtest/gtest.h>

#include "editor/toolbar/toolbar_controls.h"
#include "tests/store/editing_fixture.h"

namespace orvex {
namespace {

using testing_support::EditingFixture;

constexpr std::int32_t list(ToolbarList l) { return static_cast<std::int32_t>(l); }

struct BarCommands : ::testing::Test {
  EditingFixture x{testing_support::kTwoLineSign};
  EditSession& e = x.e;
  MessageStore& s = x.s;

  void click(std::int32_t id) {
    barCommand(x.f.editor->sign, x.toolbar, id);
    x.view.show();
  }
  void choose(ToolbarList l, std::int32_t value) {
    x.toolbar.selectListValue(l, value);
    click(list(l));
  }
};

TEST_F(BarCommands, FlashingTogglesThePenAndTheSelectionAndItsPicture) {
  x.setText("ABCD", 0);
  x.select(1, 3);
  click(kFlashButton);
  EXPECT_EQ(s.penFlash, kFlashBit);
  EXPECT_TRUE(x.view.flashIconOn());
  EXPECT_EQ(s.colorFlash[0] & kFlashBit, 0);
  EXPECT_NE(s.colorFlash[1] & kFlashBit, 0);
  EXPECT_NE(s.colorFlash[2] & kFlashBit, 0);
  EXPECT_EQ(s.colorFlash[3] & kFlashBit, 0);
  EXPECT_EQ(x.windows.focus(), x.view.set.mainWindow);

  click(kFlashButton);  // twice: back to steady, picture 157
  EXPECT_EQ(s.penFlash, 0);
  EXPECT_FALSE(x.view.flashIconOn());
  EXPECT_EQ(s.colorFlash[1] & kFlashBit, 0);
}

TEST_F(BarCommands, AlignmentGoesToEveryLineOfTheSelectionAndTheCaretsLine) {
  x.setText("ONE\rTWO\rSIX", 0);  // three lines
  x.select(0, 5);                 // from the first line into the second
  s.cursor = 5;
  x.markPainted();
  click(kAlignLeftButton);
  EXPECT_EQ(s.penJustify, 1);
  EXPECT_EQ(s.lineJustify[0], 1);
  EXPECT_EQ(s.lineJustify[5], 1);
  EXPECT_EQ(s.lineJustify[9], 0) << "the third line was not selected";
  EXPECT_TRUE(x.textWindowRepainted());
  EXPECT_EQ(x.view.justification(), 1);

  x.select(9, 9);
  s.cursor = 9;
  click(kAlignCentreButton);
  EXPECT_EQ(s.penJustify, 0);
  EXPECT_EQ(s.lineJustify[9], 0);
  EXPECT_EQ(s.lineJustify[0], 1) << "an empty selection changes the caret's line only";
}

TEST_F(BarCommands, SpeedAndModeGoToThePagesOfTheSelection) {
  x.setText("AB", 1);
  choose(ToolbarList::Speed, 4);
  EXPECT_EQ(s.penSpeed, 4);
  EXPECT_EQ(s.pageSpeed[1], 4);

  x.markPainted();
  choose(ToolbarList::Mode, 12);  // Scroll
  EXPECT_EQ(s.penMode, 12);
  EXPECT_EQ(s.pageMode[1], 12);
  EXPECT_TRUE(x.textWindowRepainted());
  x.press(kKeyUndo);  // the mode change saved the message first
  EXPECT_EQ(s.pageMode[1], 0);

  s.penMode = 12;
  x.markPainted();
  choose(ToolbarList::Mode, 12);  // the same mode again: no repaint
  EXPECT_FALSE(x.textWindowRepainted());
}

TEST_F(BarCommands, AListWithNothingChosenLeavesThePenAsItIs) {
  s.penSpeed = 3;
  s.penSize = 1;
  x.toolbar.selectListValue(ToolbarList::Speed, 99);  // no such item: none chosen
  click(list(ToolbarList::Speed));
  x.toolbar.selectListValue(ToolbarList::Size, 99);
  click(list(ToolbarList::Size));
  EXPECT_EQ(s.penSpeed, 3);
  EXPECT_EQ(s.penSize, 1);
}

struct SizeRow {
  const char* name;
  bool header;          // the message has a header
  std::int32_t chosen;  // the size list's value
  std::int32_t size;    // penSize after
  std::int32_t aspect;  // penAspect after (it was 1)
};

class SizeChoice : public BarCommands, public ::testing::WithParamInterface<SizeRow> {};

TEST_P(SizeChoice, SetsThePenFontAndTheWholeTextOnATallSign) {
  const SizeRow& row = GetParam();
  x.setText("AB", 1);
  s.penAspect = 1;
  s.headerLineCount = row.header ? 1 : 0;
  choose(ToolbarList::Size, row.chosen);
  EXPECT_EQ(s.penSize, row.size);
  EXPECT_EQ(s.penFont, row.size);
  EXPECT_EQ(s.penAspect, row.aspect);
  EXPECT_EQ(x.toolbar.selectedListValue(ToolbarList::Size), row.size) << "the list shows it";
  // Sixteen rows: every character takes the pen's font.
  EXPECT_EQ(s.font[0], row.size);
  EXPECT_EQ(s.font[1], row.size);
}

INSTANTIATE_TEST_SUITE_P(Rows, SizeChoice,
                         ::testing::Values(SizeRow{"Size16", false, 3, 3, 1},
                                           SizeRow{"SizeFiveIsAlwaysNormal", false, 0, 0, 0},
                                           SizeRow{"TwentyFourUnderAHeaderFallsBackToSeven", true,
                                                   4, 1, 1},
                                           SizeRow{"FiveUnderAHeaderStays", true, 0, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BarCommandsOneLine, TheHeaderButtonDoesNothingOnAOneLineSign) {
  EditingFixture x{testing_support::kOneLineSign};
  barCommand(x.f.editor->sign, x.toolbar, kHeaderButton);
  EXPECT_EQ(x.s.editingHeader, 0);
}

}  // namespace
}  // namespace orvex
