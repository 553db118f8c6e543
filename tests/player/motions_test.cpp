// Every display mode comes in over the screen before it and ends as its own
// screen; the moving ones show something of both on the way.
#include "player/motions.h"

#include <gtest/gtest.h>

#include "player/sign_text.h"

namespace player {
namespace {

constexpr int kWidth = 40, kHeight = 14, kHeaderRows = 4;

// Two patterns of dots in two colours, so that every dot says which screen
// it came from.
struct Screens {
  DotFrame before, after, out;
  Screens() {
    before.resize(kWidth, kHeight);
    after.resize(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        if ((x + y) % 3 == 0) before.dots[before.index(x, y)] = {255, 0, 0};
        if ((x + 2 * y) % 4 == 1) after.dots[after.index(x, y)] = {0, 255, 0};
      }
  }
  // Moving dots shown in the new screen's colour.
  int newDots() const {
    int count = 0;
    for (int y = kHeaderRows; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) count += out.at(x, y) == platform::Rgb{0, 255, 0};
    return count;
  }
};

struct MovingMode : ::testing::TestWithParam<int> {};

TEST_P(MovingMode, ComesInOverTheOldScreenAndEndsAsTheNewOne) {
  const int mode = GetParam();
  Screens s;
  const int steps = entrySteps(mode);
  ASSERT_GT(steps, 0);
  composeEntry(mode, s.before, s.after, 0, kHeaderRows, s.out);
  EXPECT_EQ(s.newDots(), 0) << "no new dot yet";
  composeEntry(mode, s.before, s.after, steps * 3 / 4, kHeaderRows, s.out);
  EXPECT_GT(s.newDots(), 0) << "on the way some of the new screen shows";
  const DotFrame onTheWay = s.out;
  composeEntry(mode, s.before, s.after, steps, kHeaderRows, s.out);
  EXPECT_EQ(s.out, s.after);
  EXPECT_NE(onTheWay, s.after) << "on the way is not the end yet";
  // The header's rows never move.
  composeEntry(mode, s.before, s.after, steps / 3, kHeaderRows, s.out);
  for (int y = 0; y < kHeaderRows; ++y)
    for (int x = 0; x < kWidth; ++x) ASSERT_EQ(s.out.at(x, y), s.after.at(x, y)) << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(Modes, MovingMode,
                         ::testing::Values(3, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
                                           20, 21, 22, 23, 24, 25),
                         [](const auto& info) { return "Mode" + std::to_string(info.param); });

TEST(Motions, HoldAndFlashAreThereAtOnce) {
  for (const int mode : {1, kHoldMode}) {
    Screens s;
    EXPECT_EQ(entrySteps(mode), 0);
    composeEntry(mode, s.before, s.after, 0, 0, s.out);
    EXPECT_EQ(s.out, s.after) << mode;
  }
}

TEST(Motions, RollLeftPushesTheOldScreenOutToTheLeft) {
  Screens s;
  composeEntry(8, s.before, s.after, entrySteps(8) / 2, 0, s.out);
  // Half way: the old screen's right half stands on the left, the new one's
  // left half on the right.
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth / 2; ++x) {
      ASSERT_EQ(s.out.at(x, y), s.before.at(x + kWidth / 2, y));
      ASSERT_EQ(s.out.at(x + kWidth / 2, y), s.after.at(x, y));
    }
}

TEST(Motions, AutomodeChoosesOnlyModesThatMove) {
  for (int ordinal = 0; ordinal < 40; ++ordinal) {
    const int mode = automodeChoice(ordinal);
    EXPECT_GT(entrySteps(mode), 0) << ordinal;
  }
  EXPECT_NE(automodeChoice(0), automodeChoice(1));
}

TEST(Motions, RotationCoversLineAndSign) {
  EXPECT_EQ(rotationSteps(4, 30, 96), 126);
  EXPECT_EQ(rotationSteps(5, 30, 96), 63);
}

}  // namespace
}  // namespace player
