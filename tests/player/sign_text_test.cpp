// Reading a text file back as the sign does: segments by mode, lines, and the
// attributes of every character, under each font table.
#include "player/sign_text.h"

#include <gtest/gtest.h>

#include <cstring>

#include "editor/config/settings.h"
#include "tests/protocol/protocol_fixture.h"

namespace player {
namespace {

using protocol_testing::bytes;

SignText read(const std::string& notation, int protocol = 1, const char* signature = "2416") {
  orvex::DisplayProfile profile;
  profile.protocol = protocol;
  std::strcpy(profile.signature, signature);
  const std::string b = bytes(notation);
  return readSignText({reinterpret_cast<const std::uint8_t*>(b.data()), b.size()}, profile);
}

TEST(SignText, WorkedExampleIsOneHoldSegmentOfOneLine) {
  const SignText t = read("1B '0b' 1C '1' 07 '0' 1A '3' 17 'HI'", 1, "364");
  ASSERT_EQ(t.segments.size(), 1u);
  const SignSegment& s = t.segments[0];
  EXPECT_EQ(s.mode, kHoldMode);
  EXPECT_EQ(s.speed, 3);
  ASSERT_EQ(s.lines.size(), 1u);
  ASSERT_EQ(s.lines[0].characters.size(), 2u);
  const SignCharacter& h = s.lines[0].characters[0];
  EXPECT_EQ(h.code, 'H');
  EXPECT_EQ(h.colour, 0);
  EXPECT_EQ(h.slot, 1);
  EXPECT_FALSE(h.flash);
}

TEST(SignText, ModeSequencesOpenSegmentsAndBreaksOpenLines) {
  // Scroll "AB" / "CD", then Slide (two-byte code) "EF", whose speed 5 is
  // written at its end.
  const SignText t = read("1B '0m' 1C '1' 1A '3' 17 'AB' 0D 'CD' 1B '0n5' 'EF' 15");
  ASSERT_EQ(t.segments.size(), 2u);
  EXPECT_EQ(t.segments[0].mode, 12);
  EXPECT_EQ(t.segments[0].lines.size(), 2u);
  EXPECT_EQ(t.segments[0].speed, 3);
  EXPECT_EQ(t.segments[1].mode, 13);
  EXPECT_EQ(t.segments[1].speed, 5);
}

TEST(SignText, AnimationIsASegmentOfItsOwnAndTheTextGoesOnInTheSameMode) {
  const SignText t = read("1B '0e' 1C '1' 1A '3' 17 'A' 1B '0nS' 'B'");
  ASSERT_EQ(t.segments.size(), 3u);
  EXPECT_EQ(t.segments[1].animation, 'S');
  EXPECT_EQ(t.segments[2].mode, 6);
  EXPECT_EQ(t.segments[2].lines[0].characters[0].code, 'B');
}

TEST(SignText, HeaderLinesAreKeptApartFromTheSegments) {
  const SignText t = read("1B 22 'b' 1C '1' 1A '3' 17 'T' 1B '&e' 'X'");
  ASSERT_EQ(t.header.size(), 1u);
  EXPECT_EQ(t.header[0].characters[0].code, 'T');
  ASSERT_EQ(t.segments.size(), 1u);
  EXPECT_EQ(t.segments[0].mode, 6);
}

struct FontRow {
  const char* name;
  int protocol;
  const char* signature;
  const char* codes;
  int slot, aspect;
};

const FontRow kFontRows[] = {
    {"ProtocolZeroWideOfSlotZero", 0, "364", "1A '2'", 0, 1},
    {"ProtocolZeroShadowOfSlotTwo", 0, "364", "1A ':'", 2, 4},
    {"ShortTableGivesSlotFiveForSlotTwosCode", 1, "364", "1A '6'", 5, 1},
    {"ShortTableShadowKeepsTheSlot", 1, "364", "1A '3' 1A '7'", 1, 4},
    {"SeparateAspectWideAndDoubleWide", 1, "2416", "1A '6' 1D '0' '1' 1D '1' '1'", 2, 3},
    {"SeparateAspect24RowFaceOfSlotSeven", 1, "2416", "1A '8' 1D '2' '1'", 7, 0},
};

struct FontCodes : ::testing::TestWithParam<FontRow> {};

TEST_P(FontCodes, ReadBackAsTheSlotAndAspectTheyWereWrittenFor) {
  const FontRow& row = GetParam();
  const SignText t = read(std::string("1B '0b' ") + row.codes + " 'A'", row.protocol, row.signature);
  ASSERT_EQ(t.segments.size(), 1u);
  const SignCharacter& c = t.segments[0].lines.at(0).characters.at(0);
  EXPECT_EQ(c.slot, row.slot);
  EXPECT_EQ(c.aspect, row.aspect);
}

INSTANTIATE_TEST_SUITE_P(Tables, FontCodes, ::testing::ValuesIn(kFontRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SignText, ColoursFlashFieldsAndExtendedCharacters) {
  const SignText t = read("1B '0b' 1C 'C' 07 '1' 13 0B '7' 08 '!' 1C '8' 'x'");
  const std::vector<SignCharacter>& c = t.segments.at(0).lines.at(0).characters;
  ASSERT_EQ(c.size(), 4u);
  EXPECT_EQ(c[0].field, Field::time);
  EXPECT_EQ(c[0].colour, 11);
  EXPECT_TRUE(c[0].flash);
  EXPECT_EQ(c[1].field, Field::date);
  EXPECT_TRUE(c[1].dateNumeric);
  EXPECT_EQ(c[2].code, 0x81);
  EXPECT_EQ(c[3].colour, 4);
}

TEST(SignText, EightLineSignsReadTheirOwnModeTable) {
  EXPECT_EQ(read("1B '0i' 'A'", 2, "2080").segments.at(0).mode, 3);  // Interlock
  EXPECT_EQ(read("1B '0i' 'A'", 1).segments.at(0).mode, 20);         // Wipe up
}

TEST(SignText, ACutOffSequenceEndsTheTextWithoutReadingPastIt) {
  for (const char* cut : {"1B", "1B '0'", "1B '0n'", "1B '0b' 1C", "1B '0b' 1D '0'", "1B '0b' 08"}) {
    const SignText t = read(cut);
    for (const SignSegment& s : t.segments)
      for (const SignLine& l : s.lines) EXPECT_TRUE(l.characters.empty()) << cut;
  }
}

}  // namespace
}  // namespace player
