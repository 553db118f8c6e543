// The sign's decoder against the protocol's worked examples, and against
// packets that each carry one fault.
#include <gtest/gtest.h>

#include "tests/virtualsign/sign_examples.h"
#include "signmodel/packet_decoder.h"

namespace virtualsign {
namespace {

using namespace examples;

TEST(WorkedExamples, ArePacketsOfTheStatedLengths) {
  EXPECT_EQ(kEncodedHI.size(), 12u);
  EXPECT_EQ(kPreviewPacket.size(), 47u);
  EXPECT_EQ(kSendAllPacket.size(), 90u);
}

struct ChecksumRow {
  const char* name;
  ByteString block;
  std::uint16_t sum;
  const char* digits;
};

TEST(BlockChecksum, SumsBytesAsSignedValuesModulo65536) {
  const ChecksumRow rows[] = {
      {"time format block of the send-all", join({{kStx}, fromText("E'S"), {kEtx}}), 0x00C4, "00C4"},
      {"byte above 0x7F counts below zero", fromHex("02 41 41 C2 03"), 0x0049, "0049"},
      {"sum below zero wraps to 65536", fromHex("02 80 80 80 03"), 0xFE85, "FE85"},
      {"byte 0x7F still counts above zero", fromHex("02 7F 03"), 0x0084, "0084"},
  };
  for (const ChecksumRow& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(blockChecksum(row.block), row.sum);
    EXPECT_EQ(fourHexDigits(row.sum), row.digits);
  }
}

TEST(WorkedExamples, TextFileBlockHoldsTheTwelveByteEncodingOfHI) {
  Block block;
  ASSERT_EQ(decodeBlockBody(join({fromText("AA"), kEncodedHI}), 0, block), "");
  EXPECT_EQ(block.kind, BlockKind::textFile);
  EXPECT_EQ(block.label, 'A');
  EXPECT_EQ(block.text, kEncodedHI);
}

// Decodes packet and checks how it was framed.
DecodedPacket decodeFramed(const ByteString& bytes, PacketKind kind, bool syncPrefix,
                           bool checksums, std::size_t blockCount) {
  DecodedPacket packet = decodePacket(bytes);
  EXPECT_TRUE(packet.accepted) << packet.reason;
  EXPECT_EQ(packet.kind, kind);
  EXPECT_EQ(packet.syncPrefix, syncPrefix);
  EXPECT_EQ(packet.checksums, checksums);
  EXPECT_EQ(packet.blocks.size(), blockCount);
  if (packet.blocks.size() != blockCount) packet.blocks.clear();
  return packet;
}

TEST(WorkedExamples, PreviewPacketOf47Bytes) {
  DecodedPacket packet = decodeFramed(kPreviewPacket, PacketKind::preview, true, false, 3);
  ASSERT_FALSE(packet.blocks.empty());

  const Block& memory = packet.blocks[0];
  EXPECT_EQ(memory.offset, 9u);
  ASSERT_EQ(memory.entries.size(), 1u);
  EXPECT_EQ(memory.entries[0].label, '?');
  EXPECT_EQ(memory.entries[0].size, 0x79);

  const Block& text = packet.blocks[1];
  EXPECT_EQ(text.offset, 24u);
  EXPECT_EQ(text.label, '?');
  EXPECT_EQ(text.text, kEncodedHI);

  const Block& run = packet.blocks[2];
  EXPECT_EQ(run.kind, BlockKind::runSequence);
  EXPECT_EQ(run.labels, "?");
  for (const Block& block : packet.blocks) EXPECT_FALSE(block.hasChecksum);
}

TEST(WorkedExamples, SendAllPacketAt1230On15June1999) {
  DecodedPacket packet = decodeFramed(kSendAllPacket, PacketKind::sendAll, false, true, 6);
  ASSERT_FALSE(packet.blocks.empty());

  const BlockKind kinds[] = {BlockKind::memoryConfiguration, BlockKind::time, BlockKind::timeFormat,
                             BlockKind::date, BlockKind::textFile, BlockKind::runSequence};
  const std::size_t offsets[] = {4, 23, 35, 44, 58, 78};
  const std::uint16_t checksums[] = {0x0301, 0x0130, 0x00C4, 0x01C3, 0x02AD, 0x0162};
  for (std::size_t i = 0; i < 6; ++i) {
    SCOPED_TRACE(blockKindName(kinds[i]));
    EXPECT_EQ(packet.blocks[i].kind, kinds[i]);
    EXPECT_EQ(packet.blocks[i].offset, offsets[i]);
    EXPECT_TRUE(packet.blocks[i].hasChecksum);
    EXPECT_EQ(packet.blocks[i].checksum, checksums[i]);
  }
  ASSERT_EQ(packet.blocks[0].entries.size(), 1u);
  EXPECT_EQ(packet.blocks[0].entries[0].label, 'A');
  EXPECT_EQ(packet.blocks[0].entries[0].size, 121);
  EXPECT_EQ(packet.blocks[1].hour, 12);
  EXPECT_EQ(packet.blocks[1].minute, 30);
  EXPECT_EQ(packet.blocks[2].timeFormat, 'S');
  EXPECT_EQ(packet.blocks[3].month, 6);
  EXPECT_EQ(packet.blocks[3].day, 15);
  EXPECT_EQ(packet.blocks[3].year, 99);
  EXPECT_EQ(packet.blocks[4].label, 'A');
  EXPECT_EQ(packet.blocks[4].text, kEncodedHI);
  EXPECT_EQ(packet.blocks[5].labels, "A");
}

TEST(WorkedExamples, SignatureQueryAndStartUpTimeFormat) {
  decodeFramed(kSignatureQuery, PacketKind::signatureQuery, false, false, 1);
  DecodedPacket timeFormat = decodeFramed(syncPacket("E'M"), PacketKind::timeFormat, true, false, 1);
  ASSERT_FALSE(timeFormat.blocks.empty());
  EXPECT_EQ(timeFormat.blocks[0].timeFormat, 'M');
}

TEST(PacketKinds, WellFormedPacketsOfAnotherShapeAreAcceptedAsOther) {
  // The preview's blocks under checksums, and the send-all without its date.
  decodeFramed(checksumPacket({fromText("E$?AU0079FF00"), fromText("A?HI"), fromText("E.TU?")}),
               PacketKind::other, false, true, 3);
  decodeFramed(checksumPacket({fromText("E$"), fromText("E 1230"), fromText("E'S"),
                               fromText("AAHI"), fromText("E.TU")}),
               PacketKind::other, false, true, 5);
}

struct AcceptedBody {
  const char* name;
  std::string_view body;
};

TEST(BlockBodies, ValuesAtTheirLimitsAreAccepted) {
  const AcceptedBody rows[] = {
      {"midnight", "E 0000"},
      {"last minute of the day", "E 2359"},
      {"first of January 2000", "E;010100"},
      {"last of December", "E;123199"},
      {"empty memory configuration", "E$"},
      {"empty run sequence", "E.TU"},
      {"24-hour time format", "E'M"},
      {"text with bytes above 0x7F", "AA\xC2\xFF"},
      {"backslash and brace labels", "E.TU\\}"},
      {"empty text", "AA"},
  };
  for (const AcceptedBody& row : rows) {
    DecodedPacket packet = decodePacket(syncPacket(row.body));
    EXPECT_TRUE(packet.accepted) << row.name << ": " << packet.reason;
  }
}

struct FaultRow {
  const char* name;
  ByteString packet;
  const char* reason;  // a part of the reason that names the fault
};

TEST(Rejection, EachFaultRejectsThePacketWholeAndSaysWhere) {
  const FaultRow rows[] = {
      {"checksum of the text file off by one", replaced(kSendAllPacket, 77, 1, fromText("E")),
       "block 5 (text file) at byte 58: checksum 02AE differs from the block's sum 02AD"},
      {"text byte changed under its checksum", replaced(kSendAllPacket, 71, 1, fromText("J")),
       "checksum 02AD differs from the block's sum 02AF"},
      {"checksum digit in lower case", replaced(kSendAllPacket, 42, 1, fromText("c")),
       "block 3 (time format) at byte 35: checksum \"00c4\" at byte 40 is not four upper-case"},
      {"one block without its checksum", replaced(kSendAllPacket, 31, 4, {}),
       "block 2 (time) at byte 23: checksum"},
      {"send-all whose last block ends at EOT", replaced(kSendAllPacket, 84, 5, {}),
       "block 6 (run sequence) at byte 78 ends at EOT without ETX"},
      {"preview whose last block ends with ETX", replaced(kPreviewPacket, 46, 0, {kEtx}),
       "block 3 (run sequence) at byte 40 ends with ETX before EOT"},
      {"checksum in a preview", replaced(kPreviewPacket, 40, 0, fromText("0000")),
       "block 2 (text file) at byte 24: '0' follows ETX, but this packet has no checksums"},
      {"address Z01", replaced(kSendAllPacket, 3, 1, fromText("1")), "address \"Z01\""},
      {"three sync bytes", replaced(kPreviewPacket, 0, 6, fromHex("01 01 01 01")),
       "begins with 4 bytes 0x01"},
      {"garbage", join({fromText("hello sign"), {kEot}}), "does not begin with SOH"},
      {"no block", join({{kSoh}, fromText("Z00"), {kEot}}), "block 1 at byte 4 is 0x04, not STX"},
      {"bytes after EOT", join({kSendAllPacket, fromText("xx")}), "2 bytes follow EOT at byte 89"},
      {"cut off inside a block", ByteString(kSendAllPacket.begin(), kSendAllPacket.begin() + 60),
       "block 5 at byte 58 has no end"},
      {"cut off between blocks", ByteString(kSendAllPacket.begin(), kSendAllPacket.begin() + 58),
       "packet ends before block 5"},
      {"hour 24", syncPacket("E 2430"), "time \"2430\""},
      {"minute 60", syncPacket("E 1260"), "time \"1260\""},
      {"time of three digits", syncPacket("E 123"), "time block holds 3 digits"},
      {"month 13", syncPacket("E;131599"), "date \"131599\""},
      {"day 00", syncPacket("E;060099"), "date \"060099\""},
      {"date with a letter", syncPacket("E;06159X"), "date \"06159X\""},
      {"time format X", syncPacket("E'X"), "time format \"X\""},
      {"run sequence without TU", syncPacket("E.A"), "does not begin with \"TU\""},
      {"run label outside the table", syncPacket("E.TUA@"), "byte 15 ('@') is not a file label"},
      {"text file label outside the table", syncPacket("A@HI"), "byte 11 ('@') is not a file label"},
      {"text file without label", syncPacket("A"), "text file has no label"},
      {"memory size in lower case", syncPacket("E$AAU00a9FF00"), "memory entry at byte 12 \"AAU00a9FF00\" is not label"},
      {"memory entry not AU", syncPacket("E$AAX0079FF00"), "\"AAX0079FF00\" is not label"},
      {"memory entry not ending FF00", syncPacket("E$AAU0079FF01"), "\"AAU0079FF01\" is not label"},
      {"memory entry cut short", syncPacket("E$AAU0079FF0"), "not a whole number of 11-byte entries"},
      {"label configured twice", syncPacket("E$AAU0079FF00AAU0079FF00"), "label 'A' is configured twice"},
      {"unknown setting", syncPacket("E#"), "unknown setting \"E\" '#'"},
      {"unknown command", syncPacket("Q1"), "unknown command 'Q'"},
      {"unknown read request", syncPacket("F#"), "unknown read request \"F#\""},
      {"empty block", syncPacket(""), "empty block"},
      {"STX inside a block", syncPacket("AAH\x02I"), "0x02 at byte 13 before its end"},
      {"NUL inside a block", syncPacket(std::string_view("AAH\0I", 5)), "0x00 at byte 13 before its end"},
  };
  for (const FaultRow& row : rows) {
    SCOPED_TRACE(row.name);
    DecodedPacket packet = decodePacket(row.packet);
    EXPECT_FALSE(packet.accepted);
    EXPECT_TRUE(packet.blocks.empty());
    EXPECT_NE(packet.reason.find(row.reason), std::string::npos) << packet.reason;
  }
}

}  // namespace
}  // namespace virtualsign
