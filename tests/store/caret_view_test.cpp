#include "editor/store/caret_view.h"

#include <gtest/gtest.h>

#include <string>

#include "editor/store/message_files.h"
#include "tests/support/editor_fixture.h"
#include "tests/support/headless_view.h"

namespace orvex {
namespace {

using platform::ScrollRequestKind;

struct CaretViewTest : ::testing::Test {
  testing_support::EditorFixture f;
  EditSession& e = f.editor->edit;
  MessageStore& s = e.store;
  ViewState& v = e.view;
  testing_support::HeadlessView view;
  platform::HeadlessWindows& windows = view.windows;
  ToolbarControls& toolbar = view.toolbar;

  CaretViewTest() {
    f.configureSign(1, 7, 80);  // lineStep 60
    clearBuffers(e, true);
    view.attach(e, 640, 400, 600, 280);
    toolbar.resetList(ToolbarList::Size);
    for (int size : {0, 1, 2, 3, 8, 4}) toolbar.addListItem(ToolbarList::Size, size, "");
    setPreviewZoom(e.preview.metrics, 2);
  }
  // The windows once they show what the operations changed.
  platform::HeadlessWindows& shown() {
    view.show();
    return windows;
  }
  const platform::HeadlessWindow& textWindow() { return shown().window(view.set.textWindow); }
  const platform::HeadlessWindow& mainWindow() { return shown().window(view.set.mainWindow); }
  void scroll(ScrollRequestKind kind, int thumb = 0) { onVerticalScroll(e, {kind, thumb}); }
};

TEST_F(CaretViewTest, ThePenTakesTheCharacterInFrontOfTheCaretAndPositionZeroForTheFirstTwo) {
  f.setText("AB");
  s.colorFlash[0] = 4 | kFlashBit;
  s.font[0] = 3;
  s.aspect[0] = kAspectWide;
  s.lineJustify[0] = 1;
  s.colorFlash[1] = 7;
  s.font[1] = 2;
  s.lineJustify[1] = 0;
  s.penMode = 12;
  s.penSpeed = 5;
  for (int caret : {0, 1}) {
    s.cursor = caret;
    syncPenFromCaret(e);
    EXPECT_EQ(s.penColor, 4) << caret;
    EXPECT_EQ(s.penFlash, kFlashBit) << caret;
    EXPECT_EQ(s.penFont, 3) << caret;
    EXPECT_EQ(s.penAspect, kAspectWide) << caret;
    EXPECT_EQ(s.penJustify, 1) << caret;
    EXPECT_EQ(s.penSize, 3) << caret;
    EXPECT_TRUE(view.flashIconOn());
    EXPECT_EQ(view.justification(), 1);
    EXPECT_TRUE(view.toolbarRepainted()) << caret;
    EXPECT_EQ(view.listValue(ToolbarList::Size), 3);
  }
  s.cursor = 2;
  syncPenFromCaret(e);
  EXPECT_EQ(s.penColor, 7);
  EXPECT_EQ(s.penFlash, 0);
  EXPECT_EQ(s.penFont, 2);
  EXPECT_FALSE(view.flashIconOn());
  EXPECT_EQ(view.justification(), 0);
  EXPECT_EQ(s.penMode, 12);  // mode and speed follow the caret elsewhere
  EXPECT_EQ(s.penSpeed, 5);
  EXPECT_TRUE(view.toolbarRepainted());
}

TEST_F(CaretViewTest, FancyFacesShowTheirSizeAndSlotNineShowsNoSize) {
  f.setText("A");
  s.cursor = 1;
  const int sizes[kFontSlotCount] = {0, 1, 2, 3, 4, 1, 3, 4, 8, 9};
  for (int slot = 0; slot < kFontSlotCount; ++slot) {
    s.font[0] = static_cast<std::uint8_t>(slot);
    syncPenFromCaret(e);
    EXPECT_EQ(s.penSize, sizes[slot]) << slot;
  }
  EXPECT_EQ(view.listValue(ToolbarList::Size), -1);  // 9 is no item of the list
}

TEST_F(CaretViewTest, TheCaretTakesTheHeightOfThePenFontAtTheZoomScale) {
  f.setText("A");
  s.font[0] = 4;
  s.cursor = 1;
  v.caretX = 50;  // where the last layout pass put it
  v.caretY = 130;
  v.scrollOffset = 60;
  syncPenFromCaret(e);
  // The caret stands 3 pixels left of the character's end, in the scrolled window.
  EXPECT_EQ(shown().caret().x, 47);
  EXPECT_EQ(shown().caret().y, 70);
  EXPECT_EQ(shown().caret().window, view.set.textWindow);
  EXPECT_EQ(shown().caret().height, 140);
  EXPECT_EQ(shown().caret().width, 2);
  EXPECT_TRUE(shown().caret().visible);

  setPreviewZoom(e.preview.metrics, 0);
  syncPenFromCaret(e);
  EXPECT_EQ(shown().caret().height, 70);
  EXPECT_EQ(shown().caret().width, 1);

  setPreviewZoom(e.preview.metrics, 1);
  s.font[0] = 1;
  syncPenFromCaret(e);
  EXPECT_EQ(shown().caret().height, 33);  // 44 x 0.75
}

TEST_F(CaretViewTest, TheModeListIsDisabledNextToAnAnimation) {
  const char placeholder = static_cast<char>(kAnimationPlaceholder);
  struct Row {
    const char* name;
    std::string text;
    int caret;
    bool enabled;
  } rows[] = {
      {"caret right behind the placeholder", std::string("A") + placeholder + "BC", 2, false},
      {"placeholder two in front of the caret", std::string("A") + placeholder + "BC", 3, false},
      {"placeholder three in front", std::string("A") + placeholder + "BC", 4, true},
      {"placeholder at the caret only", std::string("AB") + placeholder, 2, true},
      {"caret at 1 behind a placeholder at 0", std::string(1, placeholder) + "B", 1, false},
      {"caret at 0, placeholder at 1 does not count", std::string("A") + placeholder, 0, true},
  };
  for (const Row& row : rows) {
    f.setText(row.text);
    s.cursor = row.caret;
    syncPenFromCaret(e);
    EXPECT_EQ(view.modeListEnabled(), row.enabled) << row.name;
  }
}

TEST_F(CaretViewTest, StatusAreasRepaintOnlyWhenCountMessageOrLineChanged) {
  f.setText("AB\rCD");
  s.cursor = 1;
  refreshStatus(e);  // the first call always repaints
  ASSERT_EQ(mainWindow().invalid.size(), 1u);
  EXPECT_EQ(mainWindow().invalid[0].area, (platform::Rect{440, 382, 640, 400}));
  EXPECT_TRUE(mainWindow().invalid[0].erase);
  EXPECT_EQ(view.messageNumberRepaints(), 1);

  s.cursor = 2;  // same line
  refreshStatus(e);
  EXPECT_EQ(view.messageNumberRepaints(), 1);
  EXPECT_EQ(mainWindow().invalid.size(), 1u);

  s.cursor = 3;  // next line
  refreshStatus(e);
  EXPECT_EQ(view.messageNumberRepaints(), 2);

  s.currentMessage = 4;
  refreshStatus(e);
  EXPECT_EQ(view.messageNumberRepaints(), 3);

  ASSERT_TRUE(saveMessageText(e, 0));  // one more message file
  refreshStatus(e);
  EXPECT_EQ(view.messageNumberRepaints(), 4);
  refreshStatus(e);
  EXPECT_EQ(view.messageNumberRepaints(), 4);
}

TEST_F(CaretViewTest, ScrollingMovesByWholeLinesOfTheZoom) {
  scrollTextBy(e, 2);
  EXPECT_EQ(v.scrollPosition, 2);
  EXPECT_EQ(v.scrollOffset, 120);
  EXPECT_EQ(textWindow().scrolledBy, -120);
  EXPECT_EQ(textWindow().scrollPosition, 2);

  setPreviewZoom(e.preview.metrics, 1);  // lines of trunc(60 x 0.75) = 45 pixels
  scrollTextBy(e, -1);
  EXPECT_EQ(v.scrollPosition, 1);
  EXPECT_EQ(v.scrollOffset, 45);
  EXPECT_EQ(textWindow().scrolledBy, -120 + 45);

  scrollTextBy(e, -3);  // not limited here
  EXPECT_EQ(v.scrollPosition, -2);
}

TEST_F(CaretViewTest, ScrollRequestsStayWithinTheRange) {
  v.scrollRange = 10;
  struct Row {
    const char* name;
    int from;
    ScrollRequestKind kind;
    int thumb;
    int to;
  } rows[] = {
      {"line up at the top does nothing", 0, ScrollRequestKind::LineUp, 0, 0},
      {"line up from 2 scrolls two lines", 2, ScrollRequestKind::LineUp, 0, 0},
      {"line up from 5", 5, ScrollRequestKind::LineUp, 0, 2},
      {"line down", 0, ScrollRequestKind::LineDown, 0, 3},
      {"line down near the end stops at the last line", 8, ScrollRequestKind::LineDown, 0, 9},
      {"page down", 1, ScrollRequestKind::PageDown, 0, 7},
      {"page up", 7, ScrollRequestKind::PageUp, 0, 1},
      {"thumb dragged", 1, ScrollRequestKind::ThumbTrack, 6, 6},
      {"thumb dragged past the end", 1, ScrollRequestKind::ThumbTrack, 40, 9},
      {"top", 6, ScrollRequestKind::Top, 0, 0},
      {"bottom", 2, ScrollRequestKind::Bottom, 0, 9},
      {"any other request", 4, ScrollRequestKind::Other, 0, 4},
  };
  for (const Row& row : rows) {
    v.scrollPosition = row.from;
    scroll(row.kind, row.thumb);
    EXPECT_EQ(v.scrollPosition, row.to) << row.name;
  }

  v.scrollRange = 0;  // nothing laid out yet: nowhere to go, not even above the top
  v.scrollPosition = 0;
  scroll(ScrollRequestKind::LineDown);
  EXPECT_EQ(v.scrollPosition, 0);
}

TEST_F(CaretViewTest, ANewZoomReflowsLaysOutAgainAndPutsTheCaretBackAtItsStart) {
  f.setText("A");
  s.lineJustify[1] = 1;
  v.lineStartX[0] = -1;
  v.scrollRange = 10;
  v.scrollPosition = 4;
  v.scrollOffset = 240;
  setZoom(e, 2);
  EXPECT_EQ(v.zoomInForce, 2);
  EXPECT_EQ(v.lineStartX[0], 12);  // reflow ran
  EXPECT_EQ(mainWindow().sizeNotices, 1);
  EXPECT_EQ(v.scrollPosition, 1);  // one line-up request
  EXPECT_EQ(shown().focus(), view.set.mainWindow);
  EXPECT_EQ(shown().caret().x, 12);
  EXPECT_EQ(shown().caret().y, 11);
  EXPECT_EQ(shown().caret().height, 43);
  EXPECT_EQ(shown().caret().width, 2);

  setZoom(e, 0);
  EXPECT_EQ(e.preview.metrics.dotPitch, 3);
  EXPECT_EQ(shown().caret().height, 21);
  EXPECT_EQ(shown().caret().width, 1);
  EXPECT_EQ(mainWindow().sizeNotices, 2);
}

TEST_F(CaretViewTest, TheZoomInForceOnlySetsThePreviewMetricsAgain) {
  setZoom(e, 1);
  view.show();
  windows.setFocus(view.set.textWindow);
  v.lineStartX[0] = -1;
  e.preview.metrics.dotPitch = 99;
  setZoom(e, 1);
  EXPECT_EQ(e.preview.metrics.dotPitch, 4);
  EXPECT_EQ(mainWindow().sizeNotices, 1);
  EXPECT_EQ(v.lineStartX[0], -1);
  EXPECT_EQ(shown().focus(), view.set.textWindow);

  setZoom(e, 3);  // no such zoom
  EXPECT_EQ(v.zoomInForce, 1);
  EXPECT_EQ(e.preview.metrics.dotPitch, 4);
}

TEST_F(CaretViewTest, KeepingTheCaretVisibleScrollsUpToItOrFourLinesDown) {
  v.scrollRange = 20;
  v.scrollPosition = 8;
  v.scrollOffset = 480;
  v.caretY = 130;  // above the top of the text: scroll up in steps of three lines
  keepCaretVisible(e);
  EXPECT_EQ(v.scrollPosition, 2);
  EXPECT_EQ(v.scrollOffset, 120);

  v.caretY = 120 + 201;  // within 200 pixels of the main window's bottom (400)
  keepCaretVisible(e);
  EXPECT_EQ(v.scrollPosition, 6);
  v.caretY = 360 + 200;
  keepCaretVisible(e);
  EXPECT_EQ(v.scrollPosition, 6);
}

}  // namespace
}  // namespace orvex
