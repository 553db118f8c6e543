// What the sign keeps after the packets it was sent, and how it cuts the line
// into packets.
#include <gtest/gtest.h>

#include "tests/virtualsign/sign_examples.h"
#include "tools/virtualsign/sign_session.h"
#include "tools/virtualsign/state_json.h"

namespace virtualsign {
namespace {

using namespace examples;

std::vector<PacketReport> feed(SignSession& session, const ByteString& bytes) {
  std::vector<PacketReport> reports;
  for (std::uint8_t byte : bytes) {
    if (std::optional<PacketReport> report = session.receive(byte)) reports.push_back(*report);
  }
  return reports;
}

class SignStateTest : public ::testing::Test {
 protected:
  SignSession session{{}};
};

TEST_F(SignStateTest, SendAllSetsMemoryRunSequenceTextFileAndClock) {
  std::vector<PacketReport> reports = feed(session, join({kLeadingNuls, kSendAllPacket}));
  ASSERT_EQ(reports.size(), 1u);
  ASSERT_TRUE(reports[0].packet.accepted) << reports[0].packet.reason;

  const SignState& state = session.state();
  ASSERT_TRUE(state.memoryConfigured);
  ASSERT_EQ(state.memory.size(), 1u);
  EXPECT_EQ(state.memory[0].label, 'A');
  EXPECT_EQ(state.memory[0].size, 121);
  EXPECT_TRUE(state.runSequenceSet);
  EXPECT_EQ(state.runSequence, "A");
  EXPECT_TRUE(textFile(state, 'A').present);
  EXPECT_EQ(textFile(state, 'A').text, kEncodedHI);
  EXPECT_FALSE(textFile(state, 'B').present);
  EXPECT_TRUE(state.timeSet);
  EXPECT_EQ(state.hour, 12);
  EXPECT_EQ(state.minute, 30);
  EXPECT_TRUE(state.dateSet);
  EXPECT_EQ(state.month, 6);
  EXPECT_EQ(state.day, 15);
  EXPECT_EQ(state.year, 99);
  EXPECT_EQ(state.timeFormat, 'S');
  EXPECT_EQ(state.packetsAccepted, 1);
}

TEST_F(SignStateTest, StateAsJson) {
  nlohmann::json before = stateJson(session.state());
  EXPECT_TRUE(before["lastPacket"].is_null());
  EXPECT_TRUE(before["memoryConfiguration"].is_null());
  EXPECT_TRUE(before["runSequence"].is_null());
  EXPECT_TRUE(before["clock"]["time"].is_null());
  EXPECT_TRUE(before["textFiles"].empty());

  feed(session, kSendAllPacket);
  nlohmann::json after = stateJson(session.state());
  EXPECT_EQ(after["packets"]["accepted"], 1);
  EXPECT_EQ(after["lastPacket"]["kind"], "send-all");
  EXPECT_EQ(after["memoryConfiguration"][0]["label"], "A");
  EXPECT_EQ(after["memoryConfiguration"][0]["size"], 121);
  EXPECT_EQ(after["textFiles"]["A"]["hex"], "1B30621C3107301A33174849");
  EXPECT_EQ(after["textFiles"]["A"]["text"], "<1B>0b<1C>1<07>0<1A>3<17>HI");
  EXPECT_EQ(after["textFiles"]["A"]["configuredSize"], 121);
  EXPECT_EQ(after["runSequence"], nlohmann::json::array({"A"}));
  EXPECT_EQ(after["clock"]["time"]["hour"], 12);
  EXPECT_EQ(after["clock"]["date"]["day"], 15);
  EXPECT_EQ(after["clock"]["format"], "S");
}

TEST_F(SignStateTest, RejectedPacketLeavesTheStateAsItWas) {
  feed(session, join({kLeadingNuls, kPreviewPacket}));
  // A send-all whose last checksum is wrong: its first five blocks are sound,
  // yet none of them may reach the sign.
  std::vector<PacketReport> reports =
      feed(session, join({kLeadingNuls, replaced(kSendAllPacket, 88, 1, fromText("3"))}));
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_FALSE(reports[0].packet.accepted);

  const SignState& state = session.state();
  ASSERT_EQ(state.memory.size(), 1u);
  EXPECT_EQ(state.memory[0].label, '?');
  EXPECT_EQ(state.runSequence, "?");
  EXPECT_TRUE(textFile(state, '?').present);
  EXPECT_FALSE(textFile(state, 'A').present);
  EXPECT_FALSE(state.timeSet);
  EXPECT_FALSE(state.dateSet);
  EXPECT_EQ(state.timeFormat, 0);
  EXPECT_EQ(state.packetsReceived, 2);
  EXPECT_EQ(state.packetsAccepted, 1);
  EXPECT_EQ(state.packetsRejected, 1);
  EXPECT_FALSE(state.lastAccepted);
  EXPECT_NE(state.lastReason.find("block 6 (run sequence)"), std::string::npos) << state.lastReason;
}

TEST_F(SignStateTest, MemoryConfigurationEmptiesTheFilesOfTheOldDivision) {
  feed(session, join({kLeadingNuls, kPreviewPacket, kLeadingNuls, kSendAllPacket}));
  EXPECT_FALSE(textFile(session.state(), '?').present);
  EXPECT_TRUE(textFile(session.state(), 'A').present);
}

TEST_F(SignStateTest, SendAllWithoutActiveMessagesKeepsAFileNoEntryNames) {
  // An empty memory configuration and run sequence, and the text file "A" of
  // an empty message.
  ByteString packet = checksumPacket({fromText("E$"), fromText("E 0905"), fromText("E'S"),
                                      fromText("E;030700"), fromHex("41 41 1B 30 62 1A 33 17"),
                                      fromText("E.TU")});
  std::vector<PacketReport> reports = feed(session, packet);
  ASSERT_EQ(reports.size(), 1u);
  ASSERT_TRUE(reports[0].packet.accepted) << reports[0].packet.reason;
  EXPECT_EQ(reports[0].packet.kind, PacketKind::sendAll);

  const SignState& state = session.state();
  EXPECT_TRUE(state.memoryConfigured);
  EXPECT_TRUE(state.memory.empty());
  EXPECT_TRUE(state.runSequenceSet);
  EXPECT_TRUE(state.runSequence.empty());
  EXPECT_TRUE(textFile(state, 'A').present);
  EXPECT_EQ(state.hour, 9);
  EXPECT_EQ(state.minute, 5);
  EXPECT_EQ(state.year, 0);
  EXPECT_TRUE(stateJson(state)["textFiles"]["A"]["configuredSize"].is_null());
}

struct LineRow {
  const char* name;
  ByteString line;
  std::vector<bool> accepted;  // one per packet reported
  const char* firstReason;     // part of the first packet's reason, or ""
};

TEST_F(SignStateTest, LineIsCutIntoPacketsAtEotNulAndSoh) {
  ByteString firstPart(kSendAllPacket.begin(), kSendAllPacket.begin() + 30);
  const LineRow rows[] = {
      {"NUL bytes between packets are skipped",
       join({kLeadingNuls, kPreviewPacket, kLeadingNuls, kSendAllPacket}), {true, true}, ""},
      {"packet cut off by the next transmission's NUL bytes",
       join({kLeadingNuls, firstPart, kLeadingNuls, kPreviewPacket}), {false, true},
       "cut off after 30 bytes: a NUL arrived before EOT"},
      {"packet cut off by a new SOH", join({firstPart, kSendAllPacket}), {false, true},
       "cut off after 30 bytes: a new SOH arrived before EOT"},
      {"garbage then a packet", join({fromText("noise"), kSendAllPacket}), {false, true},
       "cut off after 5 bytes: a new SOH"},
      {"overlong line without EOT", ByteString(kMaxPacketLength + 1, 'x'), {false},
       "longer than any packet"},
  };
  for (const LineRow& row : rows) {
    SCOPED_TRACE(row.name);
    SignSession line{{}};
    std::vector<PacketReport> reports = feed(line, row.line);
    ASSERT_EQ(reports.size(), row.accepted.size());
    for (std::size_t i = 0; i < reports.size(); ++i) {
      EXPECT_EQ(reports[i].packet.accepted, row.accepted[i]) << reports[i].packet.reason;
      EXPECT_EQ(reports[i].number, static_cast<int>(i + 1));
    }
    EXPECT_NE(reports[0].packet.reason.find(row.firstReason), std::string::npos)
        << reports[0].packet.reason;
    EXPECT_FALSE(line.pending());
  }
}

TEST_F(SignStateTest, UnfinishedPacketIsReportedWhenTheLineGoesQuiet) {
  EXPECT_FALSE(session.finishPending());
  ByteString truncated(kSendAllPacket.begin(), kSendAllPacket.end() - 1);  // no EOT
  EXPECT_TRUE(feed(session, join({kLeadingNuls, truncated})).empty());
  EXPECT_TRUE(session.pending());

  std::optional<PacketReport> report = session.finishPending();
  ASSERT_TRUE(report);
  EXPECT_FALSE(report->packet.accepted);
  EXPECT_EQ(report->frame.bytes, truncated);
  EXPECT_NE(report->packet.reason.find("cut off after 89 bytes: nothing more arrived"),
            std::string::npos);
  EXPECT_FALSE(session.state().memoryConfigured);
  EXPECT_FALSE(session.pending());
}

}  // namespace
}  // namespace virtualsign
