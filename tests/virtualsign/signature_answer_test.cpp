// The sign's answer to the signature query, read the way the editor reads it:
// NUL bytes become "0", then the four characters 4 to 7 after the first "E".
#include <gtest/gtest.h>

#include <string>

#include "tests/virtualsign/sign_examples.h"
#include "tools/virtualsign/sign_session.h"
#include "tools/virtualsign/signature_answer.h"

namespace virtualsign {
namespace {

using namespace examples;

std::string signatureAsTheEditorReadsIt(ByteString answer) {
  for (std::uint8_t& byte : answer) {
    if (byte == 0) byte = '0';
  }
  std::string text(answer.begin(), answer.end());
  std::size_t e = text.find('E');
  if (e == std::string::npos || e + 8 > text.size()) return "";
  return text.substr(e + 4, 4);
}

struct SignatureRow {
  const char* signature;
  const char* read;  // what the editor takes from the answer
};

TEST(SignatureAnswer, CarriesTheSignatureFourBytesAfterTheFirstE) {
  const SignatureRow rows[] = {
      {"1840", "1840"},
      {"364", "3640"},  // padded with NUL, read as "0", compared over 3 characters
      {"A", "A000"},
      {"E1E2", "E1E2"},  // an "E" inside the signature comes after the first one
  };
  for (const SignatureRow& row : rows) {
    SCOPED_TRACE(row.signature);
    ByteString answer = signatureAnswer(row.signature);
    EXPECT_EQ(signatureAsTheEditorReadsIt(answer), row.read);
    // The editor takes fewer than 2 bytes as no answer and reads at most 99.
    EXPECT_GE(answer.size(), 2u);
    EXPECT_LT(answer.size(), 99u);
  }
}

TEST(SignatureAnswer, IsAFramedBlockWithItsChecksum) {
  EXPECT_EQ(signatureAnswer("1840"), join({fromHex("01 30 30 30 02 45 22 30 30 31 38 34 30 03"),
                                           fromText(fourHexDigits(blockChecksum(
                                               fromHex("02 45 22 30 30 31 38 34 30 03")))),
                                           {kEot}}));
}

TEST(SignatureAnswer, GivenOnlyForAnAcceptedQuery) {
  ByteString answer = signatureAnswer("1840");
  SignSession answering(answer);
  SignSession silent({});
  ByteString faultyQuery = fromHex("01 5A 30 30 02 46 23 04");  // asks for item '#'

  std::optional<PacketReport> report;
  for (std::uint8_t byte : kSignatureQuery) report = answering.receive(byte);
  ASSERT_TRUE(report);
  EXPECT_EQ(report->answer, answer);
  EXPECT_EQ(answering.state().signatureQueries, 1);

  for (std::uint8_t byte : faultyQuery) report = answering.receive(byte);
  ASSERT_TRUE(report);
  EXPECT_FALSE(report->packet.accepted);
  EXPECT_TRUE(report->answer.empty());

  for (std::uint8_t byte : kSendAllPacket) report = answering.receive(byte);
  EXPECT_TRUE(report->answer.empty());

  for (std::uint8_t byte : kSignatureQuery) report = silent.receive(byte);
  ASSERT_TRUE(report);
  EXPECT_TRUE(report->packet.accepted);
  EXPECT_TRUE(report->answer.empty());
  EXPECT_EQ(silent.state().signatureQueries, 1);
}

}  // namespace
}  // namespace virtualsign
