#include "editor/protocol/text_encoder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "tests/protocol/protocol_fixture.h"

namespace orvex {
namespace {

using protocol_testing::Attr;
using protocol_testing::bytes;
using protocol_testing::hex;
using protocol_testing::Segment;
using protocol_testing::writeMessage;

// The opening of a body on a fresh record: Hold, colour 0, flash off, font 1
// normal (short font table), speed 3.
constexpr const char* kOpening = "1B '0b' 1C '1' 07 '0' 1A '3' 17";

struct EncodeRow {
  EncodeRow(const char* n, std::vector<Segment> m, std::string x, int kind = 1,
            const char* sig = "364", int lines = 1, int date = 1)
      : name(n),
        message(std::move(m)),
        expected(std::move(x)),
        protocol(kind),
        signature(sig),
        lineCount(lines),
        dateFormat(date) {}
  const char* name;
  std::vector<Segment> message;
  std::string expected;  // in the notation of protocol_testing::bytes
  int protocol;
  const char* signature;
  int lineCount;
  int dateFormat;
};

std::string withOpening(const std::string& rest) { return std::string(kOpening) + " " + rest; }

const EncodeRow kBodyRows[] = {
    {"WorkedExampleHI", {{"HI"}}, withOpening("'HI'")},
    {"EmptyBodyStillSendsItsOpeningCodes", {}, "1B '0o' 1C '1' 07 '0' 1A '3' 17"},
    {"BreakInsideOneModeIsSentAsTheBreakByte", {{"AB\rCD"}}, withOpening("'AB' 0D 'CD'")},
    {"BreakIsPrecededByTheColourChangeOfItsOwnCharacter",
     {{"AB"}, {"\r", {.color = 2}}, {"CD", {.color = 2}}},
     withOpening("'AB' 1C '2' 0D 'CD'")},
    {"PageBreakIntoAnotherModeSendsAModeSequenceInsteadOfTheBreak",
     {{"AB\r"}, {"CD", {.mode = 12}}},
     withOpening("'AB' 1B '0m' 'CD'")},
    {"ModeWithATwoByteCode", {{"AB\r"}, {"CD", {.mode = 13}}}, withOpening("'AB' 1B '0n5' 'CD'")},
    {"RotateModeTurnsABreakIntoABlank",
     {{"AB\rCD", {.mode = 4}}},
     "1B '0a' 1C '1' 07 '0' 1A '3' 17 'AB CD'"},
    {"SecondRotateModeTurnsASoftBreakIntoABlank",
     {{"AB\fCD", {.mode = 5}}},
     "1B '0t' 1C '1' 07 '0' 1A '3' 17 'AB CD'"},
    {"NoholdAfterNoholdStillSendsItsCode",
     {{"AB\rCD", {.speed = 0}}},
     "1B '0b' 1C '1' 07 '0' 1A '3' 09 'AB' 0D 'CD' 09"},
    {"SpeedOfALaterPageIsWrittenAtTheEndOfThatPage",
     {{"AB\r"}, {"CD\r", {.speed = 5}}, {"EF", {.speed = 1}}},
     withOpening("'AB' 0D 'CD' 15 0D 'EF' 19")},
    {"TimeFieldIsOneCodeForItsWholeSample",
     {{"A"}, {"23:30", {.mark = kTimeFieldMark}}, {"B"}},
     withOpening("'A' 13 'B'")},
    {"TimeMarkWithoutItsFieldStillConsumesTheSampleLength",
     {{"A"}, {"2", {.mark = kTimeFieldMark}}, {"3:30B"}},
     withOpening("'A' 13 'B'")},
    {"NumericDateField",
     {{"A"}, {"14 12 98", {.mark = kDateFieldMark}}, {"B"}},
     withOpening("'A' 0B '7' 'B'")},
    {"MonthNameDateField",
     {{"A"}, {"DEC. 14, 1998", {.mark = kDateFieldMark}}, {"B"}},
     withOpening("'A' 0B '8' 'B'"),
     1,
     "364",
     1,
     2},
    {"ExtendedCharactersEndAt0xC1", {{"\x80\xC1\xC2"}}, withOpening("08 20 08 61 C2")},
    {"AnimationStandsForTheBreaksAroundIt",
     {{"A"},
      {"\r", {.mark = kBreakBeforeAnimation}},
      {"\xFE", {.mark = kAnimationMark, .anim = 'c'}},
      {"\r", {.mark = kBreakAfterAnimation}},
      {"B"}},
     withOpening("'A' 1B '0nc' 'B'")},
    {"FlashChangeInsideTheText", {{"A"}, {"B", {.flash = true}}}, withOpening("'A' 07 '1' 'B'")},
    {"KindZeroSendsNoFlashCodes", {{"AB"}}, "1B '0b' 1C '1' 1A '3' 17 'AB'", 0},
    {"KindZeroFontSlotWithoutACodeSendsTheLeadAlone",
     {{"A", {.font = 2, .aspect = 3}}, {"B", {.font = 0, .aspect = 4}}, {"C", {.font = 6}}},
     "1B '0b' 1C '1' 1A '8' 17 'A' 1A 'B' 1A 'C'",
     0},
    {"ShortFontTableShadowFacesSendTwoFontCodes",
     {{"A", {.aspect = 4}}, {"B", {.font = 5, .aspect = 4}}, {"C", {.font = 7}}},
     "1B '0b' 1C '1' 07 '0' 1A '3' 1A '7' 17 'A' 1A '5' 1A ':' 'B' 1A '1' 'C'"},
    {"FullFontTableSetsFaceAndAspectIndependently",
     {{"A"},
      {"B", {.aspect = 1}},
      {"C", {.font = 4, .aspect = 1}},
      {"D", {.font = 4, .aspect = 4}}},
     "1B '0b' 1C '1' 07 '0' 1A '3' 1D '00' 1D '10' 17 'A' 1D '01' 1D '10' 'B' 1A '9' 1D '21' 'C' "
     "'D'",
     1,
     "2416"},
    {"SignatureMustMatchTheShortTableExactly",
     {{"A"}},
     "1B '0b' 1C '1' 07 '0' 1A '3' 1D '00' 1D '10' 17 'A'",
     1,
     "3640"},
    {"KindTwoOpensWithJustificationAndNoFlash",
     {{"AB\r"}, {"CD", {.mode = 0, .justify = 1}}},
     "1B '0b' 1C '1' 1A '3' 1D '40' 1E '0' 17 'AB' 1B '0o' 1D '41' 1E '1' 'CD'",
     2},
    {"KindTwoModeWithoutACodeIsSentAsAutomode",
     {{"AB", {.mode = 9}}},
     "1B '0o' 1C '1' 1A '3' 1D '40' 1E '0' 17 'AB'",
     2},
    {"SixteenRowFaceOnATwoLineSignTakesABlankPosition",
     {{"A", {.font = 3}}},
     "1B ' b' 1C '1' 07 '0' 1A '1' 17 'A'",
     1,
     "364",
     2},
    {"KindTwoBreakInsideAModeKeepsTheJustificationOfTheLineItEnds",
     {{"AB\r"}, {"CD", {.justify = 1}}},
     "1B '0b' 1C '1' 1A '3' 1D '40' 1E '0' 17 'AB' 0D 'CD' 1D '41' 1E '1'",
     2},
    {"KindTwoRotateBreakTakesTheJustificationOfTheNextLine",
     {{"AB\r", {.mode = 5}}, {"CD", {.mode = 5, .justify = 1}}},
     "1B '0k' 1C '1' 1A '3' 1D '40' 1E '0' 17 'AB ' 1D '41' 1E '1' 'CD'",
     2},
    {"KindThreeSendsFlashCodesAndTheFullTable",
     {{"AB\r"}, {"C", {.flash = true, .mode = 19}}},
     "1B '0b' 1C '1' 07 '0' 1A '3' 1D '00' 1D '10' 17 'AB' 1B '0n0' 07 '1' 'C'",
     3,
     "2416"},
    {"ModeSequenceAfterASixteenRowStartUsesThePositionChar",
     {{"A\r", {.font = 6}}, {"B", {.font = 6, .mode = 1}}},
     "1B ' b' 1C '1' 07 '0' 1A '1' 17 'A' 1B '0c' 'B'",
     1,
     "364",
     2},
    // Values the editor never stores: the tables' own rules, never a read
    // outside a table.
    {"FontAndAspectBeyondTheirTablesWrapAround",
     {{"A", {.font = 12, .aspect = 7}}},
     "1B '0b' 1C '1' 07 '0' 1A '6' 1D '00' 1D '11' 17 'A'",
     1,
     "2416"},
    {"ColourWithoutACodeIsSentAsColourZero",
     {{"A", {.color = 5}}, {"B", {.color = 15}}},
     "1B '0b' 1C '3' 07 '0' 1A '3' 17 'A' 1C '1' 'B'"},
    {"ModeBeyondTheTableIsSentAsAutomode",
     {{"A\rB", {.mode = 40}}},
     "1B '0o' 1C '1' 07 '0' 1A '3' 17 'A' 0D 'B'"},
    {"SpeedBeyondTheListIsSentAsTheDefaultSpeed",
     {{"A\rB", {.speed = 26}}},
     withOpening("'A' 0D 'B' 17")},
    {"AnimationWithoutACodeSendsNothing",
     {{"A"}, {"\xFE\r", {.mark = kAnimationMark}}, {"B"}},
     withOpening("'A' 'B'")},
};

struct BodyEncoding : protocol_testing::ProtocolFixture,
                      ::testing::WithParamInterface<EncodeRow> {};

TEST_P(BodyEncoding, Bytes) {
  const EncodeRow& row = GetParam();
  configure(row.protocol, row.signature, row.lineCount);
  e.edit.settings.dateFormat = row.dateFormat;
  buildTimeDateSamples(e.edit.settings);
  writeMessage(s, row.message);
  encodeBody(e.sign);
  EXPECT_EQ(hex(encoded()), hex(bytes(row.expected)));
  EXPECT_TRUE(boxes().empty());
}

INSTANTIATE_TEST_SUITE_P(Rows, BodyEncoding, ::testing::ValuesIn(kBodyRows),
                         [](const auto& info) { return std::string(info.param.name); });

using TextEncoder = protocol_testing::ProtocolFixture;

TEST_F(TextEncoder, HeaderOpensWithAQuoteAndLeavesTheBodyBehindAnAmpersand) {
  writeMessage(s, {{"T"}, {"\r", {.mark = kBreakBeforeAnimation}}, {"U", {.mode = 12}}});
  encodeHeader(e.sign);
  // In a header the mode stays: the break into another mode is dropped, and
  // the animation breaks are not stepped over.
  EXPECT_EQ(hex(encoded()), hex(bytes("1B 22 'b' 1C '1' 07 '0' 1A '3' 17 'TU'")));
  EXPECT_EQ(p.positionChar, '&');
  writeMessage(s, {{"HI"}});
  encodeBody(e.sign);
  EXPECT_EQ(
      hex(encoded()),
      hex(bytes("1B 22 'b' 1C '1' 07 '0' 1A '3' 17 'TU' 1B '&b' 1C '1' 07 '0' 1A '3' 17 'HI'")));
}

TEST_F(TextEncoder, EmptyHeaderOnlyChoosesThePositionByte) {
  struct Row {
    std::uint32_t lastFont;
    int yres;
    std::uint8_t position;
  };
  for (const Row row : {Row{1, 7, '0'}, Row{5, 7, '0'}, Row{3, 7, ' '}, Row{3, 16, ' '},
                        Row{3, 17, '0'}, Row{9, 32, '0'}}) {
    e.edit.profile.yres = row.yres;
    p.lastFont = row.lastFont;
    p.positionChar = 'x';
    p.encodedText.append('x');
    encodeHeader(e.sign);
    EXPECT_EQ(p.encodedText.size(), 0);
    EXPECT_EQ(p.positionChar, row.position)
        << "last font " << row.lastFont << ", yres " << row.yres;
  }
}

TEST_F(TextEncoder, KindTwoFlashStateCarriesOverFromTheEncodingBefore) {
  configure(2, "364");
  const std::string opening = "1B '0b' 1C '1' 1A '3' 1D '40' 1E '0' 17";
  writeMessage(s, {{"C"}, {"D", {.flash = true}}});
  encodeBody(e.sign);
  EXPECT_EQ(hex(encoded()), hex(bytes(opening + " 'C' 07 '1' 'D'")));

  // The flash code of the first character is never forced out, so a steady
  // "D" now has to switch flashing off, and a flashing one sends nothing.
  resetEncoder(p);
  writeMessage(s, {{"C"}, {"D"}});
  encodeBody(e.sign);
  EXPECT_EQ(hex(encoded()), hex(bytes(opening + " 'C' 07 '0' 'D'")));
  resetEncoder(p);
  writeMessage(s, {{"C"}, {"D", {.flash = true}}});
  encodeBody(e.sign);
  EXPECT_EQ(hex(encoded()), hex(bytes(opening + " 'C' 07 '1' 'D'")));
  resetEncoder(p);
  encodeBody(e.sign);
  EXPECT_EQ(hex(encoded()), hex(bytes(opening + " 'C' 'D'")));
}

TEST_F(TextEncoder, BodyStopsAt1010BytesAndReportsTheWritePosition) {
  writeMessage(s, {{std::string(1200, 'A'), {.speed = 3}}, {"\r", {}}, {"B", {.speed = 5}}});
  encodeBody(e.sign);
  EXPECT_EQ(p.encodedText.size(), kEncodeLimit);
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0].caption, "Error # 5");
  EXPECT_EQ(boxes()[0].text, "Too many characters in message \nWorking buffer 1010");
}

TEST_F(TextEncoder, HeaderAtTheLimitLeavesTheBodyOnlyItsOpeningAndClosingCodes) {
  // Alternating colour and flash make five bytes of every header character.
  std::vector<Segment> header;
  for (int i = 0; i < 250; ++i)
    header.push_back({"A", {.color = static_cast<std::uint8_t>(i % 2), .flash = i % 2 == 1}});
  writeMessage(s, header);
  encodeHeader(e.sign);
  const int headerSize = p.encodedText.size();
  EXPECT_GE(headerSize, kEncodeLimit);
  EXPECT_LT(headerSize, kEncodeLimit + 8);

  writeMessage(s, {{"HI\r"}, {"JK", {.speed = 5}}});
  encodeBody(e.sign);
  EXPECT_EQ(hex(encoded().substr(headerSize)), hex(bytes("1B '&b' 1C '1' 07 '0' 1A '3' 17")));
  ASSERT_EQ(boxes().size(), 2u);
  EXPECT_EQ(boxes()[0].text,
            "Too many characters in message \nWorking buffer " + std::to_string(headerSize));
  EXPECT_EQ(boxes()[1].text,
            "Too many characters in message \nWorking buffer " + std::to_string(headerSize + 10));
  EXPECT_LE(p.encodedText.size(), kEncodedTextCapacity);
}

TEST_F(TextEncoder, FieldRunningIntoTheEndOfTheTextStopsThere) {
  writeMessage(s, {{"A"}, {"2", {.mark = kTimeFieldMark}}});
  // Leftovers behind the terminating 0 are not part of the message.
  s.text[3] = 'X';
  s.text[4] = 'Y';
  encodeBody(e.sign);
  EXPECT_EQ(hex(encoded()), hex(bytes(withOpening("'A' 13"))));
}

TEST_F(TextEncoder, TextWithoutATerminatorEndsAtTheLastSlot) {
  // A damaged file can fill all 1500 slots. The arrays lie side by side, so
  // a read behind the text would meet colorFlash[0], here the letter X.
  for (int i = 0; i < kSlots; ++i)
    protocol_testing::setSlot(s, i, '2', {.color = 'X', .mark = kTimeFieldMark});  // colour 8: "9"
  e.edit.settings.timeFormat = 0;
  buildTimeDateSamples(e.edit.settings);  // "10:30 PM": 8 characters
  encodeBody(e.sign);
  std::string expected = "1B '0b' 1C '9' 07 '0' 1A '3' 17";
  for (int i = 0; i < 188; ++i) expected += " 13";  // 1500 / 8, the last one cut short
  EXPECT_EQ(hex(encoded()), hex(bytes(expected)));
}

// Every code of the tables, written at position 0 where a code is always
// sent, against the bytes the sign expects.
using CodeTables = protocol_testing::ProtocolFixture;

TEST_F(CodeTables, ModeCodesOfEveryMode) {
  const char* const kModes[] = {"o",  "c",  "b", "n3", "a",  "t",  "e",  "f",  "g",
                                "h",  "p",  "q", "m",  "n5", "n2", "n1", "n6", "n7",
                                "n4", "n0", "i", "j",  "k",  "l",  "r",  "s"};
  static_assert(std::size(kModes) == kModeCount);
  for (const int kind : {0, 1, 3}) {
    p.protocolKind = static_cast<std::uint32_t>(kind);
    for (int m = 0; m < kModeCount; ++m) {
      p.encodedText.clear();
      EXPECT_EQ(modeCode(p, m), static_cast<int>(std::strlen(kModes[m])));
      EXPECT_EQ(encoded(), kModes[m]) << "kind " << kind << ", mode " << m;
    }
  }
  p.protocolKind = 2;
  for (int m = 0; m < 8; ++m) {
    p.encodedText.clear();
    EXPECT_EQ(modeCode(p, m), 1);
    EXPECT_EQ(encoded(), std::string(1, "ocbijkrs"[m])) << "kind 2, mode " << m;
  }
}

TEST_F(CodeTables, ColourCodesOfEveryColour) {
  for (int v = 0; v < 12; ++v) {
    p.encodedText.clear();
    s.colorFlash[0] = static_cast<std::uint8_t>(v | kFlashBit);
    EXPECT_EQ(colorCode(e.sign.protocol, e.edit.store, 0), 2);
    EXPECT_EQ(hex(encoded()), hex(std::string("\x1C") + "142583769ABC"[v])) << "colour " << v;
    EXPECT_EQ(p.lastColor, static_cast<std::uint32_t>(v));
  }
}

// The font codes of slots 0 to 9 in aspects 0 to 4, in the notation of
// protocol_testing::bytes, for one table variant.
struct FontTable {
  const char* name;
  int kind;
  const char* signature;
  std::string codes[kFontSlotCount][kFontAspectCount];
};

std::vector<FontTable> fontTables() {
  std::vector<FontTable> tables = {
      {"VariantA",
       0,
       "364",
       {{"1A '1'", "1A '2'", "1A ';'", "1A '>'", "1A"},
        {"1A '3'", "1A '4'", "1A '<'", "1A '9'", "1A '7'"},
        {"1A '5'", "1A '6'", "1A '='", "1A '8'", "1A ':'"},
        {"1A", "1A", "1A", "1A", "1A"},
        {"1A", "1A", "1A", "1A", "1A"},
        {"1A", "1A", "1A", "1A", "1A"},
        {"1A", "1A", "1A", "1A", "1A"},
        {"1A", "1A", "1A", "1A", "1A"},
        {"1A", "1A", "1A", "1A", "1A"},
        {"1A", "1A", "1A", "1A", "1A"}}},
      {"VariantB",
       3,
       "145",
       {{"1A '1'", "1A '2'", "1A ';'", "1A '>'", "1A '1'"},
        {"1A '3'", "1A '4'", "1A '<'", "1A '9'", "1A '3' 1A '7'"},
        {"1A '1'", "1A '1'", "1A '1'", "1A '1'", "1A '1'"},
        {"1A '1'", "1A '1'", "1A '1'", "1A '1'", "1A '1'"},
        {"1A '1'", "1A '1'", "1A '1'", "1A '1'", "1A '1'"},
        {"1A '5'", "1A '6'", "1A '='", "1A '8'", "1A '5' 1A ':'"},
        {"1A '1'", "1A '1'", "1A '1'", "1A '1'", "1A '1'"},
        {"1A '1'", "1A '1'", "1A '1'", "1A '1'", "1A '1'"},
        {"1A '1'", "1A '1'", "1A '1'", "1A '1'", "1A '1'"},
        {"1A '1'", "1A '1'", "1A '1'", "1A '1'", "1A '1'"}}},
  };
  // Variant C: the face, then the aspect part.
  const char* const kFaces[kFontSlotCount] = {
      "1A '1'", "1A '3'", "1A '6'",         "1A '9'", "1A '9' 1D '21'",
      "1A '5'", "1A '8'", "1A '8' 1D '21'", "1A '9'", "1A '8'"};
  const char* const kAspects[kFontAspectCount] = {"1D '00' 1D '10'", "1D '01' 1D '10'",
                                                  "1D '00' 1D '11'", "1D '01' 1D '11'", ""};
  for (const int kind : {1, 2, 3}) {
    FontTable c{"VariantC", kind, "144 ", {}};
    for (int slot = 0; slot < kFontSlotCount; ++slot)
      for (int aspect = 0; aspect < kFontAspectCount; ++aspect)
        c.codes[slot][aspect] = std::string(kFaces[slot]) + " " + kAspects[aspect];
    tables.push_back(c);
  }
  return tables;
}

TEST_F(CodeTables, FontCodesOfEverySlotAndAspect) {
  for (const FontTable& table : fontTables()) {
    configure(table.kind, table.signature);
    for (int slot = 0; slot < kFontSlotCount; ++slot)
      for (int aspect = 0; aspect < kFontAspectCount; ++aspect) {
        p.encodedText.clear();
        s.font[0] = static_cast<std::uint8_t>(slot);
        s.aspect[0] = static_cast<std::uint8_t>(aspect);
        fontCode(e.sign.protocol, e.edit.store, e.edit.profile, 0);
        EXPECT_EQ(hex(encoded()), hex(bytes(table.codes[slot][aspect])))
            << table.name << " (kind " << table.kind << "), slot " << slot << ", aspect " << aspect;
      }
  }
}

}  // namespace
}  // namespace orvex
