// The sign's account of a text in the user's words: each control code the
// encoder writes, spelled as the user chose it.
#include "tools/virtualsign/spelled_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace virtualsign {
namespace {

std::string spell(const std::string& bytes) {
  const std::vector<std::uint8_t> text(bytes.begin(), bytes.end());
  return spelledText(text);
}

TEST(SpelledText, EachCodeIsNamedAsTheUserChoseIt) {
  const struct {
    const char* name;
    std::string bytes;
    const char* reads;
  } rows[] = {
      {"TwoByteModeIsNotTakenForAnAnimation",
       "\x1b"
       "0n5AB",
       "<position 0> <mode Slide> AB"},
      {"AnimationAfterNIsNotAMode",
       "\x1b"
       "0nF",
       "<position 0> <animation F>"},
      {"HeaderAndTextPositions",
       "\x1b\"b"
       "X\x1b&c",
       "<header> <mode Hold> X <text> <mode Flash>"},
      {"ColourTableIsNotTheIndex",
       "\x1c"
       "8\x1c"
       "6\x1c"
       "C",
       "<colour Yellow> <colour Amber> <colour White>"},
      {"FlashOnAndOff",
       "\x07"
       "1A\x07"
       "0",
       "<flash on> A <flash off>"},
      {"SpeedsAndNoHold", "\x19\x15\x09", "<speed 1> <speed 5> <speed No hold>"},
      {"FieldsAndBreaks",
       "\x13\x0b"
       "7\x0b"
       "8\r\x0c",
       "<time> <date numeric> <date> <hard break> <soft break>"},
      {"BlanksOfTheTextDoNotDoubleTheSeparation", "TIME \x13 \rX", "TIME <time> <hard break> X"},
      {"ExtendedCharacterIsItsOwnCode", "\x08\x22", "<character 82>"},
      {"WideAndJustification",
       "\x1d"
       "01\x1d"
       "10\x1d"
       "41\x1e"
       "1Z",
       "<wide on> <double wide off> <justify left> Z"},
      {"UnknownBytesAndTheAngleStayReadable", "<\x7f", "<3C> <7F>"},
      // Found by fuzzing: raw bytes in a tag made the JSON state invalid
      // UTF-8, and writing it ended virtualsign.
      {"ABytePositionOrAnimationIsShownAsHex",
       "\x1b\xff"
       "n\xfe",
       "<position <FF>> <animation <FE>>"},
  };
  for (const auto& row : rows) EXPECT_EQ(spell(row.bytes), row.reads) << row.name;
}

TEST(SpelledText, OrdinalsReadAsWords) {
  EXPECT_EQ(ordinal(1), "1st");
  EXPECT_EQ(ordinal(2), "2nd");
  EXPECT_EQ(ordinal(3), "3rd");
  EXPECT_EQ(ordinal(4), "4th");
  EXPECT_EQ(ordinal(11), "11th");
  EXPECT_EQ(ordinal(12), "12th");
  EXPECT_EQ(ordinal(22), "22nd");
}

}  // namespace
}  // namespace virtualsign
