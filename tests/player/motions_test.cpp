// Every display mode comes in over the screen before it and ends as its own
// screen; the moving ones show something of both on the way.
#include "player/motions.h"

#include <gtest/gtest.h>

#include <vector>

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

// Half way through a roll, each stretch of columns shows columns of the old
// or the new screen, moved by a quarter or a half of the sign.
struct Stretch {
  int from, to;  // the columns [from, to) of the sign
  bool ofNew;    // of the new screen, else of the old one
  int shift;     // column x shows column x + shift
};
struct HalfWayRow {
  const char* fault;
  int mode;
  std::vector<Stretch> stretches;
};

TEST(Motions, HalfWayARollShowsEachScreenMovedFromItsSide) {
  constexpr int kHalf = kWidth / 2, kQuarter = kWidth / 4;
  const HalfWayRow rows[] = {
      // The old screen's right half stands on the left, the new one's left
      // half on the right.
      {"roll left pushes the old screen out to the right",
       8,
       {{0, kHalf, false, kHalf}, {kHalf, kWidth, true, -kHalf}}},
      // Each half of the new screen comes in from its own edge and pushes
      // the old half towards the middle.
      {"roll in moves a half in from the wrong side",
       10,
       {{0, kQuarter, true, kQuarter},
        {kQuarter, kHalf, false, -kQuarter},
        {kHalf, kHalf + kQuarter, false, kQuarter},
        {kHalf + kQuarter, kWidth, true, -kQuarter}}},
  };
  for (const HalfWayRow& row : rows) {
    Screens s;
    composeEntry(row.mode, s.before, s.after, entrySteps(row.mode) / 2, 0, s.out);
    for (const Stretch& stretch : row.stretches)
      for (int x = stretch.from; x < stretch.to; ++x)
        for (int y = 0; y < kHeight; ++y)
          ASSERT_EQ(s.out.at(x, y), (stretch.ofNew ? s.after : s.before).at(x + stretch.shift, y))
              << row.fault << ": column " << x << ", row " << y;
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
