// The player on a test clock: what it shows when, in which order, and how
// the flashing characters, the Flash mode and the time and date fields play.
#include "player/sign_player.h"

#include <gtest/gtest.h>

#include "editor/render/animation_pictures.h"
#include "platform/program_files.h"
#include "player/motions.h"
#include "tests/player/player_rig.h"

namespace player {
namespace {

using player_testing::holdText;
using player_testing::litDots;
using protocol_testing::bytes;

struct SignPlayerTest : ::testing::Test {
  player_testing::PlayerRig rig;
};

struct PauseRow {
  const char* name;
  const char* speedByte;
  int pause;
};

const PauseRow kPauseRows[] = {
    {"FastestSpeedHoldsOneSecond", "19", 1000},
    {"NormalSpeedHoldsThreeSeconds", "17", 3000},
    {"SlowestSpeedHoldsSixSeconds", "15", 6000},
    {"NoHoldStandsOneStep", "09", kStepMilliseconds},
};

struct HoldPause : SignPlayerTest, ::testing::WithParamInterface<PauseRow> {};

TEST_P(HoldPause, HoldShowsItsTextForThePauseOfItsSpeed) {
  const PauseRow& row = GetParam();
  rig.file('A', holdText("HI", row.speedByte));
  rig.file('B', holdText("AB"));
  rig.run("AB");
  auto p = rig.play();
  const DotFrame shown = p->frameAt(0);
  EXPECT_GT(litDots(shown), 0);
  EXPECT_EQ(p->frameAt(row.pause - 1), shown);
  EXPECT_EQ(p->labelAt(row.pause - 1), 'A');
  EXPECT_EQ(p->labelAt(row.pause), 'B');
  EXPECT_NE(p->frameAt(row.pause), shown);
  EXPECT_EQ(p->passMilliseconds(), row.pause + 3000);
}

INSTANTIATE_TEST_SUITE_P(Speeds, HoldPause, ::testing::ValuesIn(kPauseRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SignPlayerTest, RunSequenceOrderIsFollowedAndFilesItLacksAreLeftOut) {
  for (const char label : std::string("ABC")) rig.file(label, holdText(std::string(1, label)));
  rig.run("CDAB");  // the sign holds no file D
  auto p = rig.play();
  std::string order;
  for (std::int64_t t = 0; t < 2 * p->passMilliseconds(); t += 3000) order += p->labelAt(t);
  EXPECT_EQ(order, "CABCAB");
  // Each file shows its own text.
  const DotFrame c = p->frameAt(0);
  EXPECT_NE(c, p->frameAt(3000));
}

TEST_F(SignPlayerTest, WithoutARunSequenceEveryFileHeldPlaysInLabelOrder) {
  rig.file('B', holdText("B"));
  rig.file('A', holdText("A"));
  auto p = rig.play();
  EXPECT_EQ(p->labelAt(0), 'A');
  EXPECT_EQ(p->labelAt(3000), 'B');
}

TEST_F(SignPlayerTest, NothingHeldShowsADarkSign) {
  auto p = rig.play();
  EXPECT_EQ(p->passMilliseconds(), 0);
  EXPECT_EQ(litDots(p->frameAt(1234)), 0);
  EXPECT_EQ(p->width(), 96);
  EXPECT_EQ(p->height(), 16);
}

// Dots lit in columns [from, to) of the frame.
int litIn(const DotFrame& f, int from, int to) {
  int lit = 0;
  for (int y = 0; y < f.height; ++y)
    for (int x = from; x < to; ++x) lit += f.lit(x, y);
  return lit;
}

TEST_F(SignPlayerTest, AFlashingCharacterAlternatesAndTheOthersStay) {
  // "H" flashes, "I" behind it does not.
  rig.file('A', bytes("1B '0b' 1C '1' 07 '1' 1A '3' 1D '0' '0' 1D '1' '0' 17 'H' 07 '0' 'I'"));
  auto p = rig.play();
  const DotFrame on = p->frameAt(0);
  int firstColumn = 0;
  while (firstColumn < on.width && litIn(on, firstColumn, firstColumn + 1) == 0) ++firstColumn;
  const int h = litIn(on, firstColumn, firstColumn + 6);  // H and its gap
  ASSERT_GT(h, 0);
  const DotFrame off = p->frameAt(kFlashMilliseconds);
  EXPECT_EQ(litIn(off, firstColumn, firstColumn + 6), 0);
  EXPECT_EQ(litDots(off), litDots(on) - h);  // the I stays
  EXPECT_EQ(p->frameAt(2 * kFlashMilliseconds), on);
}

TEST_F(SignPlayerTest, FlashModeBlinksTheWholeScreenDuringItsPause) {
  rig.file('A', bytes("1B '0c' 1C '1' 07 '0' 1A '3' 1D '0' '0' 1D '1' '0' 17 'HI'"));
  auto p = rig.play();
  EXPECT_GT(litDots(p->frameAt(0)), 0);
  EXPECT_EQ(litDots(p->frameAt(kFlashMilliseconds)), 0);
  const DotFrame on = p->frameAt(0);
  EXPECT_EQ(p->frameAt(2 * kFlashMilliseconds), on);
}

struct ClockRow {
  const char* name;
  char format;
  const char* field;   // the field's code in the text
  const char* shown;   // what the sign shows for it at 13:05 on 7 March 2000
};

const ClockRow kClockRows[] = {
    {"TimeOnThe24HourClock", 'M', "13", "13:05"},
    {"TimeOnThe12HourClock", 'S', "13", "1:05 PM"},
    {"NumericDate", 'S', "0B '7'", "07 03 00"},
    {"WrittenDate", 'M', "0B '8'", "MAR. 7, 2000"},
};

struct ClockFields : SignPlayerTest, ::testing::WithParamInterface<ClockRow> {};

TEST_P(ClockFields, FieldShowsTheSignClockInItsFormat) {
  const ClockRow& row = GetParam();
  rig.state.timeSet = rig.state.dateSet = true;
  rig.state.hour = 13, rig.state.minute = 5;
  rig.state.month = 3, rig.state.day = 7, rig.state.year = 0;
  rig.state.timeFormat = row.format;
  rig.file('A', bytes(std::string("1B '0b' 1C '1' 07 '0' 1A '3' 1D '0' '0' 1D '1' '0' 17 ") +
                      row.field));
  auto field = rig.play();
  rig.file('A', holdText(row.shown));
  auto literal = rig.play();
  EXPECT_EQ(field->frameAt(0), literal->frameAt(0));
  EXPECT_GT(litDots(literal->frameAt(0)), 0);
}

INSTANTIATE_TEST_SUITE_P(Formats, ClockFields, ::testing::ValuesIn(kClockRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SignPlayerTest, TheSignClockRunsWhileItPlays) {
  rig.state.timeSet = true;
  rig.state.hour = 23, rig.state.minute = 59;
  rig.state.timeFormat = 'M';
  rig.file('A', bytes("1B '0b' 1C '1' 07 '0' 1A '3' 1D '0' '0' 1D '1' '0' 17 13"));
  auto p = rig.play();
  rig.file('A', holdText("00:00"));
  auto midnight = rig.play();
  // One minute later, at the same point of the pass.
  EXPECT_EQ(p->frameAt(60000), midnight->frameAt(0));
  EXPECT_EQ(p->clockAt(60000).day, 2);  // the day after 1 January
}

TEST_F(SignPlayerTest, AnAnimationShowsItsPictureForThreeSecondsBetweenTheTexts) {
  ASSERT_EQ(orvex::loadPreviewPictures(rig.e.edit.preview, platform::resourceFolder().c_str()), 0);
  rig.file('A', bytes("1B '0b' 1C '1' 07 '0' 1A '3' 1D '0' '0' 1D '1' '0' 17 'A' 1B '0nS' 'B'"));
  auto p = rig.play();
  const DotFrame text = p->frameAt(0);
  const DotFrame picture = p->frameAt(3000);
  const DotFrame after = p->frameAt(6000);
  EXPECT_GT(litDots(picture), litDots(text));  // the picture's dots, not a letter
  EXPECT_NE(picture, after);
  EXPECT_EQ(p->frameAt(5999), picture);
  EXPECT_EQ(p->passMilliseconds(), 9000);
}

TEST_F(SignPlayerTest, AutomodeShowsEachScreenInAMovingMode) {
  rig.file('A', bytes("1B '0o' 1C '1' 07 '0' 1A '3' 1D '0' '0' 1D '1' '0' 17 'A' 1B '0o' 'B'"));
  auto p = rig.play();
  const int first = p->modeAt(0);
  EXPECT_EQ(first, automodeChoice(0));
  EXPECT_GT(entrySteps(first), 0);
  EXPECT_EQ(p->modeAt(p->passMilliseconds() - 1), automodeChoice(1));
}

TEST_F(SignPlayerTest, AHeaderStaysWhileTheTextBelowChangesScreens) {
  rig.sign(1, 128, 24, 3);
  // Header "T", then two pages of two lines each.
  rig.file('A', bytes("1B 22 'b' 1C '1' 07 '0' 1A '3' 1D '0' '0' 1D '1' '0' 17 'T' "
                      "1B '&b' 1C '1' 07 '0' 1A '3' 1D '0' '0' 1D '1' '0' 17 'A' 0D 'B' 0D 'C'"));
  auto p = rig.play();
  const DotFrame first = p->frameAt(0);
  const DotFrame second = p->frameAt(3000);
  EXPECT_NE(first, second);
  // The header's third of the rows is the same in both.
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < first.width; ++x) ASSERT_EQ(first.at(x, y), second.at(x, y)) << x << "," << y;
  EXPECT_EQ(p->passMilliseconds(), 6000);  // "A" and "B", then "C"
}

TEST_F(SignPlayerTest, EightLineSignShowsEightStripsOfItsRows) {
  rig.sign(2, 80, 7, 8);
  rig.file('A', bytes("1B '0b' 1C '1' 1A '3' 17 'A' 0D 'B'"));
  auto p = rig.play();
  EXPECT_EQ(p->height(), 56);
  EXPECT_EQ(p->stripRows(), 7);
  const DotFrame f = p->frameAt(0);
  int strip0 = 0, strip1 = 0, rest = 0;
  for (int y = 0; y < f.height; ++y)
    for (int x = 0; x < f.width; ++x) (y < 7 ? strip0 : y < 14 ? strip1 : rest) += f.lit(x, y);
  EXPECT_GT(strip0, 0);
  EXPECT_GT(strip1, 0);
  EXPECT_EQ(rest, 0);
}

TEST_F(SignPlayerTest, RotationRunsTheLineInAtTheRightEdgeAndOutAtTheLeft) {
  rig.file('A', bytes("1B '0a' 1C '1' 07 '0' 1A '3' 1D '0' '0' 1D '1' '0' 17 'HI'"));
  auto p = rig.play();
  EXPECT_EQ(litDots(p->frameAt(0)), 0);
  const DotFrame entering = p->frameAt(3 * kStepMilliseconds);
  EXPECT_GT(litIn(entering, 93, 96), 0);
  EXPECT_EQ(litIn(entering, 0, 93), 0);
  // The whole run: the line's width and the sign's, one column a step.
  const std::int64_t run = p->passMilliseconds();
  EXPECT_GT(run, 96 * kStepMilliseconds);
  EXPECT_EQ(litDots(p->frameAt(run - 1)), 0);
  EXPECT_GT(litDots(p->frameAt(run / 2)), 0);
}

}  // namespace
}  // namespace player
