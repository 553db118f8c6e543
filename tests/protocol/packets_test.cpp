#include "editor/protocol/packets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "editor/protocol/memory_and_run.h"
#include "editor/protocol/sign_clock.h"
#include "editor/protocol/text_encoder.h"
#include "editor/store/message_files.h"
#include "tests/protocol/protocol_fixture.h"

namespace orvex {
namespace {

using protocol_testing::bytes;
using protocol_testing::hex;
using protocol_testing::Segment;
using protocol_testing::text;
using protocol_testing::TextFileImage;
using protocol_testing::writeMessage;

constexpr const char* kPreviewOfHI =
    "01 01 01 01 01 01 5A 30 30 02 45 24 3F 41 55 30 30 37 39 46 46 30 30 03 02 41 3F 1B 30 62 1C "
    "31 07 30 1A 33 17 48 49 03 02 45 2E 54 55 3F 04";
constexpr const char* kSendAllOfHI =
    "01 5A 30 30 02 45 24 41 41 55 30 30 37 39 46 46 30 30 03 30 33 30 31 02 45 20 31 32 33 30 03 "
    "30 31 33 30 02 45 27 53 03 30 30 43 34 02 45 3B 30 36 31 35 39 39 03 30 31 43 33 02 41 41 1B "
    "30 62 1C 31 07 30 1A 33 17 48 49 03 30 32 41 44 02 45 2E 54 55 41 03 30 31 36 32 04";

// The blocks of a send-all packet, each checked against the checksum that
// follows it: the text between STX and ETX.
std::vector<std::string> sendAllBlocks(const std::string& packet) {
  std::vector<std::string> blocks;
  EXPECT_EQ(packet.substr(0, 4), "\x01Z00");
  std::size_t at = 4;
  while (at < packet.size() && packet[at] == '\x02') {
    const std::size_t end = packet.find('\x03', at);
    if (end == std::string::npos || end + 5 > packet.size()) break;
    int sum = 0;
    for (std::size_t i = at; i <= end; ++i) sum += static_cast<signed char>(packet[i]);
    char digits[8];
    std::snprintf(digits, sizeof digits, "%04X", sum & 0xFFFF);
    EXPECT_EQ(packet.substr(end + 1, 4), digits) << "block " << blocks.size();
    blocks.push_back(packet.substr(at + 1, end - at - 1));
    at = end + 5;
  }
  EXPECT_EQ(packet.substr(at), "\x04");
  return blocks;
}

struct PacketTest : protocol_testing::ProtocolFixture {
  PacketTest() {
    f.clock.local.tm_hour = 12;
    f.clock.local.tm_min = 30;
    f.clock.local.tm_mday = 15;
    f.clock.local.tm_mon = 5;
    f.clock.local.tm_year = 99;
  }
  // Saves message n through the editor's own files.
  void save(int n, const std::vector<Segment>& message, bool on = true) {
    clearBuffers(e.edit, true);
    writeMessage(s, message);
    s.lineJustifyRecord[kOnOffSlot] = on ? 0 : kMessageOff;
    ASSERT_TRUE(saveMessageText(e.edit, n));
  }
  void saveHI(int n, bool on = true) { save(n, {{"HI"}}, on); }
  // The text-file block content of message n as the send-all carries it.
  std::string encodedMessage(int n) {
    resetEncoder(p);
    encodeMessage(e.sign, n);
    return encoded();
  }
};

// "HI" as message 0, written by the editor or laid out byte by byte.
enum class Route { savedByTheEditor, laidOutByHand };

struct WorkedExamples : PacketTest, ::testing::WithParamInterface<Route> {
  void writeHI(bool on = true) {
    if (GetParam() == Route::savedByTheEditor) {
      saveHI(0, on);
    } else {
      TextFileImage m;
      m.modeRecord[0] = 2;  // Hold
      m.speedRecord[0] = 3;
      m.justifyRecord[kOnOffSlot] = on ? 0 : kMessageOff;
      m.count = "002";
      m.text[0] = 'H';
      m.text[1] = 'I';
      for (int i = 0; i < kSlots; ++i) {
        m.font[i] = 1;
        // Leftover colour 10 behind the text: on disk every one is 13 10.
        if (i >= 2) m.colorFlash[i] = 10;
      }
      testing_support::writeFile("msg0", protocol_testing::layOutTextFile(m));
    }
    clearBuffers(e.edit, true);
    s.currentMessage = 0;
  }
};

TEST_P(WorkedExamples, PreviewPacketOf47Bytes) {
  writeHI();
  EXPECT_TRUE(sendPreview(e.sign));
  ASSERT_EQ(link.count(), 1);
  EXPECT_EQ(hex(text(link.last())), kPreviewOfHI);
  EXPECT_EQ(link.last().size(), 47u);
  EXPECT_TRUE(boxes().empty());

  // The on/off flag plays no part in a preview.
  writeHI(false);
  EXPECT_TRUE(sendPreview(e.sign));
  ASSERT_EQ(link.count(), 2);
  EXPECT_EQ(hex(text(link.last())), kPreviewOfHI);
}

TEST_P(WorkedExamples, SendAllPacketOf90BytesAt1230On15June1999) {
  e.edit.settings.timeFormat = 0;  // the 12-hour clock: "E'S"
  writeHI();
  sendActiveMessages(e.sign);
  ASSERT_EQ(link.count(), 1);
  EXPECT_EQ(hex(text(link.last())), kSendAllOfHI);
  EXPECT_EQ(link.last().size(), 90u);
  EXPECT_TRUE(boxes().empty());
}

TEST_P(WorkedExamples, SendAllSetsTheClockFormatOfTheSettings) {
  // The 24-hour clock: "E'M" and its checksum 00BE (0x02 + 0x45 + 0x27 +
  // 0x4D + 0x03) in place of "E'S" and 00C4; every other byte as before.
  std::string expected = kSendAllOfHI;
  const std::string twelveHour = "02 45 27 53 03 30 30 43 34";
  const std::size_t at = expected.find(twelveHour);
  ASSERT_NE(at, std::string::npos);
  expected.replace(at, twelveHour.size(), "02 45 27 4D 03 30 30 42 45");
  for (const int format : {1, 0, 2}) {
    e.edit.settings.timeFormat = format;
    writeHI();
    sendActiveMessages(e.sign);
    EXPECT_EQ(hex(text(link.last())), format == 1 ? expected : std::string(kSendAllOfHI)) << format;
  }
}

INSTANTIATE_TEST_SUITE_P(Routes, WorkedExamples,
                         ::testing::Values(Route::savedByTheEditor, Route::laidOutByHand),
                         [](const auto& info) {
                           return info.param == Route::savedByTheEditor ? "SavedByTheEditor"
                                                                        : "LaidOutByHand";
                         });

TEST_F(PacketTest, ValuesTheEditorNeverWritesAreEncodedByTheTables) {
  configure(1, "2416");
  TextFileImage m;
  m.modeRecord[0] = 40;    // no such mode
  m.speedRecord[0] = 200;  // no such speed
  m.count = "007";
  const std::string chars = "AZ1234C";
  for (int i = 0; i < kSlots; ++i) m.font[i] = 1;
  for (std::size_t i = 0; i < chars.size(); ++i) m.text[i] = static_cast<std::uint8_t>(chars[i]);
  m.font[0] = 12;                   // slot 2
  m.aspect[0] = 7;                  // double wide
  m.colorFlash[0] = 15;             // no code: colour 0
  m.fieldMark[1] = kTimeFieldMark;  // a time mark without its field
  testing_support::writeFile("msg0", protocol_testing::layOutTextFile(m));
  s.currentMessage = 0;
  const int length = buildTextFileBlock(e.sign, 0);
  EXPECT_EQ(length, 3 + p.encodedText.size() + 1);
  EXPECT_EQ(hex(encoded()), hex(bytes("1B '0o' 1C '1' 07 '0' 1A '6' 1D '00' 1D '11' 17 'A' 1A '3' "
                                      "1D '00' 1D '10' 13 'C'")));
}

TEST_F(PacketTest, HeaderAndBodyOfAMessageFormOneTextFileBlock) {
  clearBuffers(e.edit, true);
  writeMessage(s, {{"T"}});
  ASSERT_TRUE(saveMessageHeader(e.edit, 4));
  saveHI(4);
  s.currentMessage = 4;
  p.packetBuffer.clear();
  const int length = buildTextFileBlock(e.sign, 2);
  const std::string block = bytes(
      "02 'AC' 1B 22 'b' 1C '1' 07 '0' 1A '3' 17 'T' 1B '&b' 1C '1' 07 '0' 1A '3' 17 'HI' 03");
  EXPECT_EQ(length, static_cast<int>(block.size()));
  EXPECT_EQ(hex(packet().substr(0, block.size())), hex(block));
  EXPECT_EQ(packet().size(), block.size() + 4);
  // The buffers hold the message's text afterwards.
  EXPECT_EQ(text(s.text, s.length), "HI");
}

TEST_F(PacketTest, LabelBeyondTheLastBuildsNothing) {
  saveHI(0);
  s.currentMessage = 0;
  EXPECT_EQ(buildTextFileBlock(e.sign, kFileLabelCount), 0);
  EXPECT_EQ(p.packetBuffer.size(), 0);
  EXPECT_EQ(buildTextFileBlock(e.sign, kFileLabelCount - 1), 16);
  EXPECT_EQ(packet()[2], '}');
}

TEST_F(PacketTest, MemorySizeEntryAtTheLimitOfAFile) {
  struct Row {
    const char* name;
    int characters;  // behind the 10 opening bytes; the block adds 4
    const char* entry;
    bool box;
  };
  for (const Row& row : {Row{"Block674", 660, "AU03E6FF00", false},
                         Row{"Block675FitsExactly", 661, "AU03E8FF00", false},
                         Row{"Block676IsReportedAndCut", 662, "AU03E8FF00", true}}) {
    f.boxes.clearLog();
    save(7, {{std::string(row.characters, 'A')}});
    char entry[kMemoryEntryLength + 1];
    memorySizeEntry(e.sign, 7, entry);
    EXPECT_STREQ(entry, row.entry) << row.name;
    ASSERT_EQ(boxes().size(), row.box ? 1u : 0u) << row.name;
    if (row.box) {
      EXPECT_EQ(boxes()[0].caption, "Error # 5");
      EXPECT_EQ(boxes()[0].text, "Too many characters in message  7");
    }
  }
}

TEST_F(PacketTest, OnlyActiveMessagesAreSentInAscendingOrder) {
  saveHI(0);
  save(1, {{"OFF"}}, false);
  save(2, {{std::string(30, 'B')}});
  save(3, {{std::string(60, 'C')}});
  // Only the flag 0 is on: a flag of 1, neither on nor off as the editor
  // writes them, is no active message.
  clearBuffers(e.edit, true);
  writeMessage(s, {{"ODD"}});
  s.lineJustifyRecord[kOnOffSlot] = 1;
  ASSERT_TRUE(saveMessageText(e.edit, 4));
  const std::string encoded0 = encodedMessage(0), encoded2 = encodedMessage(2),
                    encoded3 = encodedMessage(3);
  sendActiveMessages(e.sign);
  ASSERT_EQ(link.count(), 1);
  const std::vector<std::string> blocks = sendAllBlocks(text(link.last()));
  ASSERT_EQ(blocks.size(), 8u);
  // Sizes (4 x L) / 3 + 100 for blocks of 16, 44 and 74 bytes.
  EXPECT_EQ(blocks[0], "E$AAU0079FF00BAU009EFF00CAU00C6FF00");
  EXPECT_EQ(blocks[4], "AA" + encoded0);
  EXPECT_EQ(blocks[5], "AB" + encoded2);
  EXPECT_EQ(blocks[6], "AC" + encoded3);
  EXPECT_EQ(blocks[7], "E.TUABC");
  EXPECT_TRUE(boxes().empty());
}

// A send of many long messages tells each problem once, naming the
// messages, instead of a box (or two) per message.
struct LongMessages {
  const char* name;
  std::vector<int> longOnes;  // of messages 0 to 9, 900 characters each
  int textLength;
  std::vector<std::string> boxes;
};
void PrintTo(const LongMessages& row, std::ostream* out) { *out << row.name; }

struct BoxFlood : PacketTest, ::testing::WithParamInterface<LongMessages> {};

TEST_P(BoxFlood, SendAllShowsOneBoxForManyMessages) {
  const LongMessages& row = GetParam();
  for (int n = 0; n < 10; ++n) saveHI(n);
  for (int n : row.longOnes)
    save(n, {{std::string(static_cast<std::size_t>(row.textLength), 'L')}});
  sendActiveMessages(e.sign);
  std::vector<std::string> shown;
  for (const platform::LoggedBox& box : boxes()) shown.push_back(box.caption + ": " + box.text);
  EXPECT_EQ(shown, row.boxes);
  ASSERT_EQ(link.count(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, BoxFlood,
    ::testing::Values(
        LongMessages{"OneTooLargeKeepsItsNumberedBox",
                     {4},
                     900,
                     {"Error # 5: Too many characters in message  4"}},
        LongMessages{"SeveralTooLargeAreNamedInOneBox",
                     {0, 1, 2, 3, 7, 9},
                     900,
                     {"Error # 5: Too many characters in message \nMessages 0\x96"
                      "3, 7, 9"}},
        LongMessages{"OverTheWorkingBufferOnceEachNotTwice",
                     {2, 3},
                     1200,
                     {"Error # 5: Too many characters in message \nWorking buffer, messages 2\x96"
                      "3",
                      "Error # 5: Too many characters in message \nMessages 2\x96"
                      "3"}}),
    [](const ::testing::TestParamInfo<LongMessages>& info) {
      return std::string(info.param.name);
    });

TEST_F(PacketTest, PreviewOfAMessageOverTheWorkingBufferTellsEachProblemOnce) {
  save(6, {{std::string(1200, 'L')}});
  s.currentMessage = 6;
  sendPreview(e.sign);
  std::vector<std::string> shown;
  for (const platform::LoggedBox& box : boxes()) shown.push_back(box.caption + ": " + box.text);
  EXPECT_EQ(shown, (std::vector<std::string>{
                       "Error # 5: Too many characters in message \nWorking buffer 1010",
                       "Error # 5: Too many characters in message  6"}));
}

TEST_F(PacketTest, MoreActiveMessagesThanTheSignHoldsAreStillSent) {
  e.edit.profile.messageCount = 2;
  for (int n = 0; n < 3; ++n) saveHI(n);
  sendActiveMessages(e.sign);
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0].caption, "Error # 3");
  EXPECT_EQ(boxes()[0].text, "Too many messages 2");
  ASSERT_EQ(link.count(), 1);
  const std::vector<std::string> blocks = sendAllBlocks(text(link.last()));
  ASSERT_EQ(blocks.size(), 8u);
  EXPECT_EQ(blocks[0], "E$AAU0079FF00BAU0079FF00");
  EXPECT_EQ(blocks[4].substr(0, 2), "AA");
  EXPECT_EQ(blocks[6].substr(0, 2), "AC");
  EXPECT_EQ(blocks[7], "E.TUAB");
}

TEST_F(PacketTest, MessagesBehindTheLastLabelHaveNoBlock) {
  e.edit.profile.messageCount = 200;
  for (int n = 0; n < kFileLabelCount + 1; ++n) saveHI(n);
  sendActiveMessages(e.sign);
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0].text, "Too many messages 86");
  ASSERT_EQ(link.count(), 1);
  const std::vector<std::string> blocks = sendAllBlocks(text(link.last()));
  ASSERT_EQ(blocks.size(), 4u + kFileLabelCount + 1);
  EXPECT_EQ(blocks[4 + kFileLabelCount - 1].substr(0, 2), "A}");
  EXPECT_EQ(blocks.back(), std::string("E.TU") + fileLabels);
}

TEST_F(PacketTest, EveryMessageOffSendsOneEmptyTextUnderLabelA) {
  save(0, {{"X"}}, false);
  save(1, {{"Y"}}, false);
  sendActiveMessages(e.sign);
  ASSERT_EQ(link.count(), 1);
  const std::vector<std::string> blocks = sendAllBlocks(text(link.last()));
  ASSERT_EQ(blocks.size(), 6u);
  EXPECT_EQ(blocks[0], "E$");
  EXPECT_EQ(blocks[1], "E 1230");
  EXPECT_EQ(blocks[2], "E'M");  // the shipped settings' 24-hour clock
  EXPECT_EQ(blocks[3], "E;061599");
  EXPECT_EQ(hex(blocks[4]), hex("AA" + bytes("1B '0o' 1C '1' 07 '0' 1A '3' 17")));
  EXPECT_EQ(blocks[5], "E.TU");
  EXPECT_EQ(s.currentMessage, 2);
}

TEST_F(PacketTest, ClockBlocksCarryTwoDigitsEach) {
  EXPECT_EQ(text(p.timeBlock, kTimeBlockLength), bytes("02 'E 0000' 03"));
  EXPECT_EQ(text(p.dateBlock, kDateBlockLength), bytes("02 'E;010197' 03"));
  f.clock.local = {};
  f.clock.local.tm_hour = 9;
  f.clock.local.tm_min = 5;
  f.clock.local.tm_mday = 7;
  f.clock.local.tm_mon = 2;
  f.clock.local.tm_year = 100;
  setClock(p, e.sign.clock);
  EXPECT_EQ(text(p.timeBlock, kTimeBlockLength), bytes("02 'E 0905' 03"));
  EXPECT_EQ(text(p.dateBlock, kDateBlockLength), bytes("02 'E;030700' 03"));
}

TEST_F(PacketTest, WithoutAConfiguredPortNothingIsSent) {
  saveHI(0);
  e.edit.settings.comPort = 0;
  s.currentMessage = 0;
  EXPECT_FALSE(sendPreview(e.sign));
  sendActiveMessages(e.sign);
  EXPECT_EQ(link.count(), 0);
  ASSERT_EQ(boxes().size(), 2u);
  for (const platform::LoggedBox& box : boxes()) {
    EXPECT_EQ(box.caption, "Info # 9");
    EXPECT_EQ(box.text, "Communication to display failure\nCheck your connection");
    EXPECT_EQ(box.buttons, platform::BoxButtons::Ok);
  }
}

TEST_F(PacketTest, SendAllPacketOfAtMost65535Bytes) {
  // With no entries, the run block, its checksum and EOT are 11 bytes.
  for (const int filled : {kPacketCapacity - 11, kPacketCapacity - 10}) {
    buildMemoryAndRunFrames(e.sign, 0, nullptr);
    for (int i = 0; i < filled; ++i) p.packetBuffer.append('x');
    f.boxes.clearLog();
    const int sentBefore = link.count();
    finishSendAll(e.sign);
    if (filled + 11 <= kPacketCapacity) {
      ASSERT_EQ(link.count(), sentBefore + 1);
      EXPECT_EQ(link.last().size(), static_cast<std::size_t>(kPacketCapacity));
      EXPECT_TRUE(boxes().empty());
    } else {
      EXPECT_EQ(link.count(), sentBefore);
      ASSERT_EQ(boxes().size(), 1u);
      EXPECT_EQ(boxes()[0].caption, "Error # 6");
      EXPECT_EQ(boxes()[0].text, "Too much data to send to display 65536");
    }
  }
}

TEST_F(PacketTest, TimeFormatPacketFollowsTheSetting) {
  for (const int format : {1, 0, 2}) {
    e.edit.settings.timeFormat = format;
    sendTimeFormat(e.sign);
    EXPECT_EQ(hex(text(link.last())), hex(bytes(std::string("01 01 01 01 01 01 'Z00' 02 'E' 27 ") +
                                                (format == 1 ? "'M'" : "'S'") + " 04")));
  }
}

}  // namespace
}  // namespace orvex
