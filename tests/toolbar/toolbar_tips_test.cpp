// The tips of the bars on the headless window system, in an editor started
// on the shipped folder: the pointer rests on a control, timer 0 ticks, and
// the tip window shows (or does not show) the control's tip below it.
#include "editor/toolbar/toolbar_tips.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "editor/toolbar/toolbar_controls.h"
#include "tests/support/headless_editor.h"

namespace orvex {
namespace {

struct Tips : ::testing::Test, testing_support::HeadlessEditor<> {
  // The shipped folder without a COM port, in the language of `country`.
  void start(const std::string& country = "U") {
    ASSERT_TRUE(startWith([&](std::string& ini) {
      replace(ini, "COM=1", "COM=0");
      replace(ini, "Country=UnitedStates", "Country=" + country);
    }));
  }
  ToolbarTips& tips() { return run->screen().tips; }
  platform::WindowId main() { return set().mainWindow; }
  const platform::HeadlessWindow& tipWindow() { return windows.window(tips().tipWindow); }

  platform::Rect screenRect(platform::WindowId bar, std::int32_t id) {
    platform::Rect r;
    EXPECT_TRUE(windows.controlScreenRect(bar, id, r)) << id;
    return r;
  }
  platform::Rect cut() { return screenRect(set().toolbarBar, kCutButton); }
  platform::Rect copy() { return screenRect(set().toolbarBar, kCopyButton); }
  static platform::Point middle(const platform::Rect& r) {
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  }
  // One tick of timer 0 with the pointer at `at`, delivered by the loop.
  void tickAt(platform::Point at) {
    windows.setPointerPosition(at);
    ASSERT_TRUE(windows.timerTick(main()));
    settle();
  }
};

TEST_F(Tips, TheFirstTickAtRestShowsTheTipBelowTheControlPaintedAndGivesTheFocusBack) {
  start();
  const platform::Rect r = cut();
  windows.setFocus(set().toolbarBar);
  tickAt(middle(r));
  ASSERT_TRUE(tips().tipShown);
  EXPECT_EQ(tips().shownIndex, 8);
  EXPECT_STREQ(shownTipText(tips()), "Cut");
  const platform::HeadlessWindow& tip = tipWindow();
  EXPECT_TRUE(tip.visible);
  // Centred on the rectangle that reaches 3 pixels out to the left.
  EXPECT_EQ(tip.placement.x, (r.left - 3 + r.right) / 2);
  EXPECT_EQ(tip.placement.y, r.bottom);
  EXPECT_EQ(tip.placement.width, windows.textExtent(tips().tipWindow, "Cut", 3, {}).width + 10);
  EXPECT_EQ(tip.placement.height, 17);
  EXPECT_EQ(windows.focus(), main());
  // White, with the text in black from (2, 0).
  ASSERT_NE(tip.framebuffer, nullptr);
  EXPECT_EQ(tip.framebuffer->pixel(tip.placement.width - 1, 16), (platform::Rgb{255, 255, 255}));
  int black = 0;
  for (int y = 0; y < 17; ++y)
    for (int x = 0; x < 20; ++x) black += tip.framebuffer->pixel(x, y) == platform::kBlack;
  EXPECT_GT(black, 10);
  EXPECT_EQ(tip.framebuffer->pixel(1, 8), (platform::Rgb{255, 255, 255}));
}

struct PointerRow {
  const char* name;
  bool onMessageBar;
  std::int32_t id;
  int dx, dy;  // from the rectangle's corner given by the signs below
  bool fromRight, fromBottom;
  bool tipShown;
};
void PrintTo(const PointerRow& row, std::ostream* out) { *out << row.name; }
struct TipEdges : Tips, ::testing::WithParamInterface<PointerRow> {};

// Controls at the end of a row or column, so that no neighbour's rectangle
// reaches over the edge tested.
TEST_P(TipEdges, OnlyAPointerStrictlyInsideTheRectangleShowsATip) {
  start();
  const PointerRow& row = GetParam();
  const platform::Rect r =
      screenRect(row.onMessageBar ? set().messageBar : set().toolbarBar, row.id);
  platform::Point at = middle(r);
  if (row.fromRight) at.x = r.right + row.dx;
  if (row.fromBottom) at.y = r.bottom + row.dy;
  if (!row.fromRight && row.dx != 0) at.x = r.left + row.dx;
  if (!row.fromBottom && row.dy != 0) at.y = r.top + row.dy;
  tickAt(at);
  EXPECT_EQ(tips().tipShown, row.tipShown);
  EXPECT_EQ(tipWindow().visible, row.tipShown);
}

INSTANTIATE_TEST_SUITE_P(
    Pointer, TipEdges,
    ::testing::Values(
        PointerRow{"RightEdgeOfSendAllIsOutside", true, kSendAllButton, 0, 0, true, false, false},
        PointerRow{"OneInsideTheRightEdgeShows", true, kSendAllButton, -1, 0, true, false, true},
        PointerRow{"BottomEdgeOfCutIsOutside", false, kCutButton, 0, 0, false, true, false},
        PointerRow{"OneAboveTheBottomEdgeShows", false, kCutButton, 0, -1, false, true, true},
        PointerRow{"TwoLeftOfTheControlIsInsideTheMargin", true, kOnOffButton, -2, 0, false, false,
                   true},
        PointerRow{"ThreeAboveTheControlIsTheMarginsEdge", true, kOnOffButton, 0, -3, false, false,
                   false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Tips, MovingFromCutToCopyBetweenTicksReplacesTheTipAndCountsFromFiveAgain) {
  start();
  tickAt(middle(cut()));
  tickAt(middle(cut()));
  tickAt(middle(cut()));
  // Resting on Cut the tip stays and counts down: 5, then one per tick.
  EXPECT_EQ(tips().shownIndex, 8);
  EXPECT_EQ(tips().tipCountdown, 2);
  const int paintsOfCut = tipWindow().paints;
  tickAt(middle(copy()));
  EXPECT_TRUE(tips().tipShown);
  EXPECT_EQ(tips().shownIndex, 9);
  EXPECT_EQ(tips().tipCountdown, 4);
  EXPECT_GT(tipWindow().paints, paintsOfCut);
  EXPECT_EQ(tipWindow().placement.x, (copy().left - 3 + copy().right) / 2);
}

TEST_F(Tips, ATipGoesFiveTicksAfterTheTickThatShowedItAndTheTimerStops) {
  start();
  tickAt(middle(cut()));
  for (int tick = 1; tick <= 4; ++tick) {
    tickAt(middle(cut()));
    EXPECT_TRUE(tipWindow().visible) << "tick " << tick;
  }
  EXPECT_TRUE(windows.window(main()).timerRunning);
  tickAt(middle(cut()));
  EXPECT_FALSE(tipWindow().visible);
  EXPECT_FALSE(tips().tipShown);
  EXPECT_EQ(tips().tipCountdown, 0);
  EXPECT_FALSE(windows.window(main()).timerRunning);
}

TEST_F(Tips, NoTipWhileAPopUpPanelIsOpen) {
  start();
  PopUpPanels& popUps = run->screen().windows.popUps;
  for (const PopUp popUp :
       {PopUp::Palette, PopUp::SmallSizeFonts, PopUp::Fonts, PopUp::Animations}) {
    popUps.open(popUp, popUpAnchor(run->screen()));
    tickAt(middle(cut()));
    EXPECT_FALSE(tipWindow().visible) << static_cast<int>(popUp);
    popUps.hideAll();
  }
  tickAt(middle(cut()));
  EXPECT_TRUE(tipWindow().visible);
}

TEST_F(Tips, TheTipsFollowTheLanguage) {
  start("F");
  tickAt(middle(screenRect(set().messageBar, kOnOffButton)));
  ASSERT_TRUE(tips().tipShown);
  EXPECT_EQ(tips().shownIndex, 0);
  EXPECT_STREQ(shownTipText(tips()), "Valide/Invalide le message");
  EXPECT_EQ(tipWindow().placement.width,
            windows.textExtent(tips().tipWindow, "Valide/Invalide le message", 26, {}).width + 10);
}

TEST_F(Tips, TheMouseAndTheBarsCommandsEndTheTip) {
  start();
  tickAt(middle(cut()));
  ASSERT_TRUE(tipWindow().visible);
  // Over the toolbar but on no tip control: the tip goes, the timer restarts.
  windows.setPointerPosition({cut().left + 1, cut().bottom + 2});
  ASSERT_TRUE(windows.postMessage(
      {.kind = platform::MessageKind::MouseMove, .window = set().toolbarBar, .x = 1, .y = 26}));
  settle();
  EXPECT_FALSE(tipWindow().visible);
  EXPECT_EQ(windows.window(main()).timerPeriod, 800);

  tickAt(middle(copy()));
  ASSERT_TRUE(tipWindow().visible);
  ASSERT_TRUE(windows.userClicks(set().toolbarBar, kCopyButton));
  settle();
  EXPECT_FALSE(tipWindow().visible);
  EXPECT_FALSE(tips().tipShown);
  EXPECT_FALSE(windows.window(main()).timerRunning);

  // Only a move starts the timer again; one over the main window hides the
  // tip at once.
  windows.setPointerPosition(middle(copy()));
  ASSERT_TRUE(windows.postMessage(
      {.kind = platform::MessageKind::MouseMove, .window = set().toolbarBar, .x = 45, .y = 12}));
  settle();
  tickAt(middle(copy()));
  ASSERT_TRUE(tipWindow().visible);
  ASSERT_TRUE(windows.postMessage(
      {.kind = platform::MessageKind::MouseMove, .window = main(), .x = 5, .y = 5}));
  settle();
  EXPECT_FALSE(tipWindow().visible);
  EXPECT_TRUE(windows.window(main()).timerRunning);
}

TEST_F(Tips, TheRectanglesFollowTheMainWindowWhenItMoves) {
  start();
  const platform::Rect before = cut();
  const platform::Rect outer = windows.windowRect(main());
  windows.moveWindow(main(), {outer.left + 200, outer.top + 50, outer.right - outer.left,
                              outer.bottom - outer.top});
  tickAt(middle(before));
  EXPECT_FALSE(tipWindow().visible);
  tickAt(middle(cut()));
  EXPECT_TRUE(tipWindow().visible);
  EXPECT_EQ(tips().shownIndex, 8);
}

}  // namespace
}  // namespace orvex
