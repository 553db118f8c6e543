// The message overview on the headless window system: where it stands and
// when it gives way, its LED pictures, clicks, drags, Delete, typing and
// scrolling through a full list.
#include "editor/app/message_overview.h"

#include <gtest/gtest.h>

#include <bit>
#include <filesystem>
#include <string>
#include <vector>

#include "editor/app/editor_run.h"
#include "editor/toolbar/toolbar_controls.h"
#include "tests/support/headless_editor.h"
#include "tests/support/run_command.h"

namespace orvex {
namespace {

using testing_support::readFile;

constexpr std::int32_t kDeleteKey = 0x2E, kControlKey = 0x11;

struct Overview : ::testing::Test, testing_support::HeadlessEditor<> {
  // The shipped OV2416 at 75 % in its 760 x 520 window, with the six sample
  // messages, or `copies` copies of the first one behind it.
  void start(int copies = 0) {
    ASSERT_TRUE(startWith([&](std::string& ini) {
      replace(ini, "COM=1", "COM=0");
      const testing_support::CommandRun run = testing_support::runCommand(
          std::string(SIGNTOOL_PATH) + " --folder . import " + ORVEX_SOURCE_DIR +
          "/data/samples.json");
      ASSERT_EQ(run.status, 0) << run.output;
      for (int n = 1; n <= copies; ++n)
        std::filesystem::copy_file("msg0", "msg" + std::to_string(n),
                                   std::filesystem::copy_options::overwrite_existing);
    }));
    boxes.clearLog();
    settle();
  }
  MessageOverview& overview() { return run->screen().overview; }
  platform::WindowId window() { return overview().window(); }
  const platform::HeadlessCanvas& picture() { return *windows.window(window()).framebuffer; }
  platform::Point middleOf(const platform::Rect& r) {
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  }
  void click(int number) {
    windows.userMovesMouse(window(), middleOf(overview().cellRect(number)), 0);
    windows.userPressesMouse(window());
    windows.userReleasesMouse(window(), middleOf(overview().cellRect(number)));
    settle();
  }
  // Presses on the cell of `from`, drags to y and lets go there.
  void drag(int from, std::int32_t y) {
    const platform::Point start = middleOf(overview().cellRect(from));
    windows.userMovesMouse(window(), start, 0);
    windows.userPressesMouse(window());
    windows.userMovesMouse(window(), {start.x, (start.y + y) / 2}, platform::kLeftButtonHeld);
    windows.userMovesMouse(window(), {start.x, y}, platform::kLeftButtonHeld);
    windows.userReleasesMouse(window(), {start.x, y});
    settle();
  }
  // The first characters of message n's text as its file holds them.
  std::string fileText(int n, std::size_t count) {
    const std::string file = readFile("msg" + std::to_string(n));
    // The text array follows the tag, the four line records and the count.
    return file.substr(4 + 4 * 256 + 3, count);
  }
};

TEST_F(Overview, TheSixSamplesAreSixPicturesOfLedDotsBesideTheTextWindow) {
  start();
  const platform::HeadlessWindow& text = windows.window(set().textWindow);
  const platform::HeadlessWindow& list = windows.window(window());
  ASSERT_TRUE(list.visible);
  EXPECT_GE(list.placement.x, text.placement.x + text.placement.width);
  EXPECT_EQ(list.placement.y, text.placement.y);
  EXPECT_EQ(list.placement.height, text.placement.height);
  EXPECT_LE(list.placement.x + list.placement.width,
            windows.clientRect(set().mainWindow).right);
  ASSERT_EQ(overview().messageCount(), 6);
  ASSERT_GE(overview().cellsShown(), 4);
  for (int n = 0; n < overview().cellsShown(); ++n) {
    const platform::Rect panel = overview().panelRect(n);
    int lit = 0;
    for (int y = panel.top; y < panel.bottom; ++y)
      for (int x = panel.left; x < panel.right; ++x) {
        if (picture().pixel(x, y) == platform::kBlack) continue;
        ++lit;
        // Dots, not strokes: a dark gap right of and below every lit dot.
        EXPECT_EQ(picture().pixel(x + 1, y), platform::kBlack) << n << ": " << x << "," << y;
        EXPECT_EQ(picture().pixel(x, y + 1), platform::kBlack) << n << ": " << x << "," << y;
      }
    EXPECT_GT(lit, 50) << "message " << n + 1;
  }
  // The first is current, has a header and is on.
  const platform::Rect first = overview().cellRect(0);
  EXPECT_EQ(picture().pixel(first.left, first.top), kCurrentCellFrame);
  EXPECT_NE(picture().pixel(overview().cellRect(1).left, overview().cellRect(1).top),
            kCurrentCellFrame);
  EXPECT_TRUE(overview().thumbnails().picture(0).header);
  EXPECT_FALSE(overview().thumbnails().picture(1).header);
}

TEST_F(Overview, AClickOpensTheMessageAndSavesTheOneLeftThenTypingGoesToTheText) {
  start();
  windows.userTypesCharacter('X');
  settle();
  click(2);
  EXPECT_EQ(e().edit.store.currentMessage, 2);
  EXPECT_EQ(fileText(0, 5), "XOPEN");
  // The overview keeps the keyboard for its keys; the current cell moves.
  EXPECT_EQ(windows.focus(), window());
  EXPECT_EQ(picture().pixel(overview().cellRect(2).left, overview().cellRect(2).top),
            kCurrentCellFrame);
  EXPECT_NE(picture().pixel(overview().cellRect(0).left, overview().cellRect(0).top),
            kCurrentCellFrame);
  // Down opens the next one; a letter goes back into the text.
  windows.userPressesKey(0x28);
  settle();
  EXPECT_EQ(e().edit.store.currentMessage, 3);
  windows.userTypesCharacter('Y');
  settle();
  EXPECT_EQ(windows.focus(), set().mainWindow);
  EXPECT_EQ(text().substr(0, 1), "Y");
  // A click beside the cells opens nothing.
  windows.userMovesMouse(window(), {1, 1}, 0);
  windows.userPressesMouse(window());
  settle();
  EXPECT_EQ(e().edit.store.currentMessage, 3);
}

// The samples: 1 "OPEN TODAY" with a header, 2 "FRESH BREAD", 3 "TIME",
// 4 "HAPPY", 5 "SALE" with a header, 6.
TEST_F(Overview, ADragMovesTheMessageWithItsHeaderAndCtrlZTakesItBack) {
  start();
  // Message 1 dropped into the gap below message 3.
  const platform::Rect third = overview().cellRect(2);
  drag(0, third.bottom + 2);
  EXPECT_EQ(e().edit.store.currentMessage, 2);
  EXPECT_EQ(fileText(0, 5), "FRESH");
  EXPECT_EQ(fileText(2, 4), "OPEN");
  EXPECT_TRUE(testing_support::fileExists("msh2"));
  EXPECT_FALSE(testing_support::fileExists("msh0"));
  EXPECT_EQ(windows.focus(), window());
  EXPECT_TRUE(overview().thumbnails().picture(2).header);
  EXPECT_FALSE(overview().thumbnails().picture(0).header);

  // Ctrl+Z while the overview has the keyboard: the move is undone.
  windows.userPressesKey(kControlKey);
  windows.userTypesCharacter(26);
  settle();
  EXPECT_EQ(fileText(0, 4), "OPEN");
  EXPECT_EQ(fileText(2, 4), "TIME");
  EXPECT_TRUE(testing_support::fileExists("msh0"));
  EXPECT_TRUE(overview().thumbnails().picture(0).header);

  // Let go on its own cell, or a press that does not move: nothing moves.
  drag(1, overview().cellRect(1).top + 2);
  EXPECT_EQ(fileText(1, 5), "FRESH");
  // Past the last cell: it becomes the last message.
  drag(1, overview().cellRect(5).bottom + 2);
  EXPECT_EQ(fileText(5, 5), "FRESH");
  EXPECT_EQ(e().edit.store.currentMessage, 5);
}

TEST_F(Overview, DeleteAsksAsTheMenuDoesAndRemovesTheMessage) {
  start();
  click(3);
  windows.userPressesKey(kDeleteKey);  // answered No
  settle();
  ASSERT_EQ(boxes.log().size(), 1u);
  EXPECT_EQ(boxes.log()[0].text, "Delete message 4?\nThe messages after it move up by one.");
  EXPECT_EQ(fileText(3, 5), "HAPPY");
  EXPECT_EQ(overview().messageCount(), 6);

  boxes.answerNext(platform::BoxAnswer::Yes);
  windows.userPressesKey(kDeleteKey);
  settle();
  EXPECT_EQ(fileText(3, 4), "SALE");
  EXPECT_EQ(overview().messageCount(), 5);
  EXPECT_EQ(windows.focus(), window());
  EXPECT_FALSE(testing_support::fileExists("msg5"));
}

TEST_F(Overview, TheCurrentPictureFollowsTypingAndNoOtherIsDrawnAgain) {
  start();
  const std::vector<DotRun> before = overview().thumbnails().picture(0).dots;
  const std::int64_t drawn = overview().thumbnails().drawn();
  windows.userTypesCharacter('W');
  settle();
  EXPECT_EQ(overview().thumbnails().drawn(), drawn + 1);
  const std::vector<DotRun>& after = overview().thumbnails().picture(0).dots;
  EXPECT_GT(after.size(), 0u);
  EXPECT_NE(after, before);
}

// signtool, run by cron while the editor is open, changes message 2 and
// adds a seventh: the next repaint that is not for typing shows both.
TEST_F(Overview, WhatAnotherProgramChangedIsShownAtTheNextRepaint) {
  start();
  const std::vector<DotRun> before = overview().thumbnails().picture(1).dots;
  const testing_support::CommandRun run =
      testing_support::runCommand(std::string(SIGNTOOL_PATH) + " --folder . set 2 CHANGED");
  ASSERT_EQ(run.status, 0) << run.output;
  std::filesystem::copy_file("msg5", "msg6");
  windows.userTypesCharacter('T');  // typing repaints only its own cell
  settle();
  EXPECT_EQ(overview().messageCount(), 6);
  windows.userTurnsWheel(window(), -1);
  settle();
  EXPECT_EQ(overview().messageCount(), 7);
  EXPECT_NE(overview().thumbnails().picture(1, false).dots, before);
}

TEST_F(Overview, GivesWayWhenTheWindowLeavesTooLittleRoomAndComesBack) {
  start();
  const platform::WindowId main = set().mainWindow;
  const platform::HeadlessWindow& list = windows.window(window());
  const std::int32_t height = windows.clientRect(main).bottom;
  const std::int32_t fits = list.placement.x + overview().neededWidth() + 4;
  windows.setClientSize(main, fits - 1, height);
  settle();
  EXPECT_FALSE(list.visible);
  windows.setClientSize(main, fits, height);
  settle();
  EXPECT_TRUE(list.visible);
  EXPECT_EQ(list.placement.width, overview().neededWidth());
  // Typing while it is hidden draws no picture; shown again it is up to date.
  windows.setClientSize(main, fits - 1, height);
  const std::int64_t drawn = overview().thumbnails().drawn();
  windows.userTypesCharacter('Q');
  settle();
  EXPECT_EQ(overview().thumbnails().drawn(), drawn);
  windows.setClientSize(main, fits + 100, height);
  settle();
  EXPECT_EQ(overview().thumbnails().drawn(), drawn + 1);
}

TEST_F(Overview, ScrollsThroughAFullListDrawingOnlyTheCellsShown) {
  start(254);
  ASSERT_EQ(overview().messageCount(), 255);
  const int shown = overview().cellsShown();
  EXPECT_LE(overview().thumbnails().drawn(), shown + 1);
  EXPECT_EQ(windows.window(window()).scrollMaximum, 255 - shown);
  windows.userTurnsWheel(window(), -3);  // towards the user: down
  settle();
  EXPECT_EQ(overview().firstShown(), 3);
  EXPECT_EQ(windows.window(window()).scrollPosition, 3);
  windows.postMessage({.kind = platform::MessageKind::VerticalScroll,
                       .window = window(),
                       .scroll = {platform::ScrollRequestKind::Bottom}});
  settle();
  EXPECT_EQ(overview().firstShown(), 255 - shown);
  EXPECT_LE(overview().thumbnails().drawn(), 3 * (shown + 1));
  // The message bar's Last from the top of the list scrolls it into view.
  windows.userTurnsWheel(window(), 300);
  settle();
  EXPECT_EQ(overview().firstShown(), 0);
  windows.userClicks(set().messageBar, kLastButton);
  settle();
  EXPECT_EQ(e().edit.store.currentMessage, 254);
  EXPECT_EQ(overview().firstShown(), 255 - shown);
}

// A three-line sign whose header takes two lines: the picture shows the
// header in the upper two thirds and the text's line below, for the message
// in the buffers and for one drawn from its files.
TEST_F(Overview, AHeaderOfTwoLinesStandsAboveTheTextsLine) {
  ASSERT_TRUE(startWith([&](std::string& ini) {
    replace(ini, "COM=1", "COM=0");
    replace(ini, "Display=OV2416", "Display=OV3224");
    testing_support::writeFile("Editor.ini", ini);
    for (const char* n : {"1", "2"})
      for (const std::string& arguments :
           {std::string(n) + " BODY", std::string(n) + " --header 'TOP\\nHEAD'"}) {
        const testing_support::CommandRun run = testing_support::runCommand(
            std::string(SIGNTOOL_PATH) + " --folder . set " + arguments);
        ASSERT_EQ(run.status, 0) << run.output;
      }
  }));
  for (const int number : {0, 1}) {
    int headerDots = 0, textDots = 0;
    for (const DotRun& run : overview().thumbnails().picture(number).dots)
      (run.row < 16 ? headerDots : textDots) += std::popcount(run.columns);
    EXPECT_GT(headerDots, 20) << "message " << number + 1;
    EXPECT_GT(textDots, 20) << "message " << number + 1;
  }
}

// One centred line "MWM" on each shipped sign: the picture holds the whole
// line, as far from its left edge as from its right, seven rows high.
struct PictureOfEverySign : Overview, ::testing::WithParamInterface<const char*> {};

TEST_P(PictureOfEverySign, HoldsTheCentredLineWhole) {
  ASSERT_TRUE(startWith([&](std::string& ini) {
    replace(ini, "COM=1", "COM=0");
    replace(ini, "Display=OV2416", std::string("Display=") + GetParam());
    testing_support::writeFile("Editor.ini", ini);  // signtool writes for that sign
    const testing_support::CommandRun run =
        testing_support::runCommand(std::string(SIGNTOOL_PATH) + " --folder . set 1 MWM");
    ASSERT_EQ(run.status, 0) << run.output;
  }));
  MessageThumbnails& pictures = overview().thumbnails();
  int left = 1 << 20, right = -1, top = 1 << 20, bottom = -1;
  for (const DotRun& run : pictures.picture(0).dots)
    for (int k = 0; k < 64; ++k)
      if (run.columns >> k & 1) {
        left = std::min(left, run.column + k);
        right = std::max(right, run.column + k);
        top = std::min<int>(top, run.row);
        bottom = std::max<int>(bottom, run.row);
      }
  ASSERT_GE(right, 0) << "no dot lit";
  EXPECT_GE(left, 0);
  EXPECT_LT(right, pictures.columns());
  // The eight-line signs centre in whole steps of a character cell (six
  // columns), rounded down: the right margin may be up to two steps wider.
  const int slack = e().edit.profile.protocol >= 2 ? 12 : 1;
  EXPECT_NEAR(left, pictures.columns() - 1 - right, slack) << left << " .. " << right;
  EXPECT_GE(top, 0);
  EXPECT_LT(bottom, pictures.rows());
  EXPECT_EQ(bottom - top, 6);
}

INSTANTIATE_TEST_SUITE_P(Shipped, PictureOfEverySign,
                         ::testing::Values("OV2416", "OV3224", "OV364", "OV8M", "3370v", "3390v"));

}  // namespace
}  // namespace orvex
