// The reader of a network port's server bytes: telnet's escaping, the
// options it takes and refuses, the COM port answers, and input cut at any
// byte.
#include <gtest/gtest.h>

#include "serialport/telnet_reader.h"

namespace {

using serialport::Bytes;
using serialport::OptionState;
using serialport::TelnetReader;

constexpr std::uint8_t kIac = 255, kSb = 250, kSe = 240, kWill = 251, kWont = 252, kDo = 253,
                       kDont = 254;

struct Heard {
  Bytes data, replies;
};

// Feeds the bytes one at a time, so that every state meets the end of input.
Heard feed(TelnetReader& reader, const Bytes& bytes) {
  Heard heard;
  for (std::uint8_t b : bytes) reader.take(&b, 1, heard.data, heard.replies);
  return heard;
}

TEST(TelnetReader, DoubledIacIsOneDataByteAndCommandsAreNotData) {
  TelnetReader reader(true);
  const Heard heard = feed(reader, {'A', kIac, kIac, 'B', kIac, 241 /* NOP */, 'C', kIac, kSb, 44,
                                    106, 0x10, kIac, kSe, 'D'});
  EXPECT_EQ(heard.data, (Bytes{'A', 0xFF, 'B', 'C', 'D'}));
  EXPECT_TRUE(heard.replies.empty());
}

TEST(TelnetReader, RawSocketTakesEveryByteAsData) {
  TelnetReader reader(false);
  const Bytes wire{kIac, kDo, 24, kIac, kIac};
  EXPECT_EQ(feed(reader, wire).data, wire);
}

struct OptionRow {
  const char* name;
  Bytes request;
  Bytes reply;
};
void PrintTo(const OptionRow& row, std::ostream* out) { *out << row.name; }
struct Option : ::testing::TestWithParam<OptionRow> {};

// After start (WILL COM-PORT, WILL BINARY, DO BINARY have gone out).
TEST_P(Option, IsAnsweredOnlyWhereItsStateChanges) {
  TelnetReader reader(true);
  Bytes opening;
  reader.start(opening);
  EXPECT_EQ(opening, (Bytes{kIac, kWill, 44, kIac, kWill, 0, kIac, kDo, 0}));
  EXPECT_EQ(feed(reader, GetParam().request).replies, GetParam().reply);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, Option,
    ::testing::Values(
        OptionRow{"OtherOptionAskedOfUsIsRefused", {kIac, kDo, 24}, {kIac, kWont, 24}},
        OptionRow{"OtherOptionOfferedIsRefused", {kIac, kWill, 1}, {kIac, kDont, 1}},
        OptionRow{"RefusalIsNotAnswered", {kIac, kWont, 1}, {}},
        OptionRow{"AnswerToOurRequestIsNotAnswered", {kIac, kDo, 44, kIac, kWill, 0}, {}},
        OptionRow{"SuppressGoAheadIsTaken", {kIac, kWill, 3}, {kIac, kDo, 3}},
        OptionRow{"RepeatedRequestGetsOneAnswer",
                  {kIac, kWill, 3, kIac, kWill, 3}, {kIac, kDo, 3}},
        OptionRow{"SwitchingOffWhatIsOnIsConfirmed",
                  {kIac, kDo, 44, kIac, kDont, 44}, {kIac, kWont, 44}},
        OptionRow{"SignatureRequestGetsOurs",
                  {kIac, kSb, 44, 100, kIac, kSe},
                  {kIac, kSb, 44, 0, 'O', 'r', 'v', 'e', 'x', ' ', 's', 'e', 'r', 'i', 'a', 'l', ' ',
                   'p', 'o', 'r', 't', ' ', 'l', 'a', 'y', 'e', 'r', kIac, kSe}}),
    [](const ::testing::TestParamInfo<OptionRow>& info) { return std::string(info.param.name); });

TEST(TelnetReader, ComPortOptionStateFollowsTheServer) {
  TelnetReader accepted(true), refused(true);
  Bytes ignored;
  accepted.start(ignored);
  refused.start(ignored);
  EXPECT_EQ(accepted.comPort(), OptionState::asked);
  feed(accepted, {kIac, kDo, 44});
  feed(refused, {kIac, kDont, 44});
  EXPECT_EQ(accepted.comPort(), OptionState::on);
  EXPECT_EQ(refused.comPort(), OptionState::off);
}

TEST(TelnetReader, AnswersToTheLineSettingsAreKeptWithEscapedValues) {
  TelnetReader reader(true);
  feed(reader, {kIac, kSb, 44, 101, 0x00, 0x00, kIac, kIac, 0x80, kIac, kSe,  // 65408 baud
                kIac, kSb, 44, 102, 8, kIac, kSe, kIac, kSb, 44, 103, 1, kIac, kSe,
                kIac, kSb, 44, 104, 2, kIac, kSe, kIac, kSb, 44, 105, 1, kIac, kSe});
  const serialport::LineAnswers& answers = reader.answers();
  EXPECT_TRUE(answers.baudRate && answers.dataSize && answers.parity && answers.stopSize &&
              answers.control);
  EXPECT_EQ(answers.baudRateValue, 0xFF80u);
  EXPECT_EQ(answers.dataSizeValue, 8);
  EXPECT_EQ(answers.parityValue, 1);
  EXPECT_EQ(answers.stopSizeValue, 2);
}

TEST(TelnetReader, MalformedSubnegotiationsAreDropped) {
  TelnetReader reader(true);
  Bytes tooLong{kIac, kSb, 44, 102};
  tooLong.insert(tooLong.end(), 100, 7);
  tooLong.insert(tooLong.end(), {kIac, kSe});
  const Heard heard = feed(reader, tooLong);
  // A baud answer of the wrong length, and one cut off by another command.
  feed(reader, {kIac, kSb, 44, 101, 0x25, 0x80, kIac, kSe, kIac, kSb, 44, 104, 2, kIac, kWill});
  EXPECT_FALSE(reader.answers().dataSize);
  EXPECT_FALSE(reader.answers().baudRate);
  EXPECT_FALSE(reader.answers().stopSize);
  EXPECT_TRUE(heard.data.empty());
}

TEST(TelnetReader, EscapingDoublesIacInDataAndCommandValues) {
  Bytes out;
  const std::uint8_t data[] = {1, 0xFF, 2};
  serialport::appendEscaped(out, data, 3);
  EXPECT_EQ(out, (Bytes{1, 0xFF, 0xFF, 2}));
  out.clear();
  serialport::appendComPortCommand(out, 1, data, 3);
  EXPECT_EQ(out, (Bytes{kIac, kSb, 44, 1, 1, 0xFF, 0xFF, 2, kIac, kSe}));
}

}  // namespace
