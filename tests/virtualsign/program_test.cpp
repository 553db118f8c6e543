// The virtualsign program on a real pseudo-terminal: the test plays the
// editor's part on the slave device.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "tests/virtualsign/sign_examples.h"
#include "tests/virtualsign/sign_process.h"

namespace virtualsign {
namespace {

namespace fs = std::filesystem;
using namespace examples;
using testing::openLine;
using testing::readUntilEot;
using testing::SignProcess;
using testing::writeBytes;

std::string fileText(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "virtualsign-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder = pattern;
  }
  void TearDown() override { fs::remove_all(folder); }

  std::string path(const char* name) const { return (folder / name).string(); }
  nlohmann::json state() const { return nlohmann::json::parse(fileText(folder / "state.json")); }

  // Sends bytes the way the editor's link does: open the device, NUL bytes,
  // the packet, close.
  void transmit(const ByteString& packet) {
    int line = openLine(path("COM1"));
    ASSERT_GE(line, 0);
    writeBytes(line, join({kLeadingNuls, packet}));
    close(line);
  }

  fs::path folder;
};

TEST_F(ProgramTest, AnswersTheQueryAndKeepsThePreviewWhileTheDeviceIsOpenedAgain) {
  SignProcess sign(
      {"--signature", "1840", "--link", path("COM1"), "--transcript", path("transcript.txt"),
       "--state", path("state.json"), "--raw", path("raw.bin"), "--packets", "2"},
      path("stderr.txt"));
  ASSERT_FALSE(sign.devicePath().empty());
  EXPECT_EQ(fs::read_symlink(path("COM1")), sign.devicePath());

  int line = openLine(path("COM1"));
  ASSERT_GE(line, 0);
  writeBytes(line, join({kLeadingNuls, kSignatureQuery}));
  ByteString answer = readUntilEot(line, 5000);
  close(line);
  std::string text(answer.begin(), answer.end());
  std::size_t e = text.find('E');
  ASSERT_NE(e, std::string::npos) << text;
  EXPECT_EQ(text.substr(e + 4, 4), "1840");

  transmit(kPreviewPacket);
  ASSERT_EQ(sign.waitForExit(10000), 0);

  EXPECT_FALSE(fs::exists(fs::symlink_status(path("COM1"))));
  ByteString expectedRaw = join({kLeadingNuls, kSignatureQuery, kLeadingNuls, kPreviewPacket});
  EXPECT_EQ(fileText(path("raw.bin")), std::string(expectedRaw.begin(), expectedRaw.end()));

  std::string transcript = fileText(path("transcript.txt"));
  EXPECT_NE(transcript.find("packet 1: accepted, signature query, 8 bytes\n"), std::string::npos)
      << transcript;
  EXPECT_NE(transcript.find("  answer: 01 30 30 30 02 45 22 30 30 31 38 34 30 03"),
            std::string::npos);
  EXPECT_NE(transcript.find("packet 2: accepted, preview, 47 bytes, sync prefix\n"),
            std::string::npos);
  // The raw bytes, and what they say in the user's words, the label with its
  // place in the run sequence.
  EXPECT_NE(transcript.find("text file ?, shown 1st, 12 bytes: <1B>0b<1C>1<07>0<1A>3<17>HI\n"
                            "    reads: <position 0> <mode Hold> <colour Red> <flash off> "
                            "<font 3> <speed 3> HI\n"),
            std::string::npos)
      << transcript;

  nlohmann::json held = state();
  EXPECT_EQ(held["packets"]["received"], 2);
  EXPECT_EQ(held["packets"]["signatureQueries"], 1);
  EXPECT_EQ(held["textFiles"]["?"]["hex"], "1B30621C3107301A33174849");
  EXPECT_EQ(held["textFiles"]["?"]["reads"],
            "<position 0> <mode Hold> <colour Red> <flash off> <font 3> <speed 3> HI");
  EXPECT_EQ(held["memoryConfiguration"][0]["size"], 0x79);
  EXPECT_NE(sign.restOfOutput().find("packet 2: accepted, preview"), std::string::npos);
}

TEST_F(ProgramTest, ReportsARejectedPacketAndGoesOnListeningSilently) {
  SignProcess sign({"--silent", "--link", path("COM1"), "--transcript", path("transcript.txt"),
                    "--state", path("state.json"), "--packets", "3"},
                   path("stderr.txt"));
  ASSERT_FALSE(sign.devicePath().empty());

  transmit(replaced(kSendAllPacket, 77, 1, fromText("E")));
  transmit(kSendAllPacket);
  int line = openLine(path("COM1"));
  ASSERT_GE(line, 0);
  writeBytes(line, join({kLeadingNuls, kSignatureQuery}));
  // The query is the third packet, so the sign ends right after it and the
  // line hangs up; a read then gives no bytes, as it does while nobody answers.
  EXPECT_TRUE(readUntilEot(line, 500).empty()) << "a silent sign answered";
  close(line);
  ASSERT_EQ(sign.waitForExit(10000), 0);

  EXPECT_NE(fileText(path("stderr.txt"))
                .find("packet 1 rejected: block 5 (text file) at byte 58: checksum 02AE differs"),
            std::string::npos);
  std::string transcript = fileText(path("transcript.txt"));
  EXPECT_NE(transcript.find("packet 1: rejected, 90 bytes\n  reason: block 5"), std::string::npos)
      << transcript;
  EXPECT_NE(transcript.find("packet 2: accepted, send-all, 90 bytes, checksums\n"),
            std::string::npos);
  EXPECT_NE(transcript.find("answer: none"), std::string::npos);

  nlohmann::json held = state();
  EXPECT_EQ(held["packets"]["rejected"], 1);
  EXPECT_EQ(held["packets"]["accepted"], 2);
  EXPECT_EQ(held["textFiles"]["A"]["hex"], "1B30621C3107301A33174849");
  EXPECT_EQ(held["clock"]["time"]["minute"], 30);
}

TEST_F(ProgramTest, ReportsAPacketCutOffByQuietAndStopsOnSigterm) {
  SignProcess sign({"--link", path("COM1"), "--state", path("state.json"), "--quiet-ms", "200"},
                   path("stderr.txt"));
  ASSERT_FALSE(sign.devicePath().empty());
  transmit(ByteString(kSendAllPacket.begin(), kSendAllPacket.begin() + 20));

  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (state()["packets"]["rejected"] != 1 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  nlohmann::json held = state();
  ASSERT_EQ(held["packets"]["rejected"], 1);
  EXPECT_EQ(held["lastPacket"]["reason"],
            "cut off after 20 bytes: nothing more arrived before EOT");

  sign.signal(SIGTERM);
  EXPECT_EQ(sign.waitForExit(10000), 0);
  EXPECT_FALSE(fs::exists(fs::symlink_status(path("COM1"))));
}

struct CommandLineRow {
  std::vector<std::string> args;
  int status;
  const char* output;  // part of standard output or standard error
};

TEST_F(ProgramTest, CommandLineFaultsEndBeforeATerminalIsOpened) {
  const CommandLineRow rows[] = {
      {{"--help"}, 0, "Usage: virtualsign"},
      {{"--signature", "18400"}, 2, "--signature wants 1 to 4 printable characters"},
      {{"--signature", "1840", "--silent"}, 2, "choose one of"},
      {{"--answer-hex", "0G"}, 2, "--answer-hex wants pairs"},
      {{"--packets", "0"}, 2, "--packets wants a whole number of 1 or more"},
      {{"--bogus", "x"}, 2, "unknown option --bogus"},
  };
  for (const CommandLineRow& row : rows) {
    SCOPED_TRACE(row.args[0]);
    SignProcess sign(row.args, path("stderr.txt"));
    EXPECT_EQ(sign.waitForExit(10000), row.status);
    std::string said = sign.restOfOutput() + fileText(path("stderr.txt"));
    EXPECT_NE(said.find(row.output), std::string::npos) << said;
    EXPECT_TRUE(sign.devicePath().empty());
  }
}

// Without an answer option the sign answers as the display type of its
// folder, so that trying the programs needs no --signature.
TEST_F(ProgramTest, WithoutASignatureAnswersAsTheFoldersDisplayType) {
  fs::copy_file(ORVEX_SOURCE_DIR "/data/OV3224.ini", folder / "OV3224.ini");
  std::ofstream(folder / "Editor.ini") << "[RoravoZe]\nDisplay=OV3224\nCOM=1\n";
  SignProcess sign({"--folder", folder.string(), "--link", path("COM1"), "--packets", "1"},
                   path("stderr.txt"));
  ASSERT_FALSE(sign.devicePath().empty()) << fileText(path("stderr.txt"));
  int line = openLine(path("COM1"));
  ASSERT_GE(line, 0);
  writeBytes(line, join({kLeadingNuls, kSignatureQuery}));
  const ByteString answer = readUntilEot(line, 5000);
  close(line);
  const std::string text(answer.begin(), answer.end());
  ASSERT_NE(text.find('E'), std::string::npos) << text;
  EXPECT_EQ(text.substr(text.find('E') + 4, 4), "3224");
  EXPECT_EQ(sign.waitForExit(10000), 0);
}

TEST_F(ProgramTest, AnswersWithGivenRawBytes) {
  SignProcess sign(
      {"--answer-hex", "45 31 32 33 00 41 42", "--link", path("COM1"), "--packets", "1"},
      path("stderr.txt"));
  ASSERT_FALSE(sign.devicePath().empty());
  int line = openLine(path("COM1"));
  ASSERT_GE(line, 0);
  writeBytes(line, join({kLeadingNuls, kSignatureQuery}));
  pollfd watched{line, POLLIN, 0};
  ByteString answer;
  while (answer.size() < 7 && poll(&watched, 1, 5000) > 0) {
    std::uint8_t byte;
    if (read(line, &byte, 1) != 1) break;
    answer.push_back(byte);
  }
  close(line);
  EXPECT_EQ(answer, fromHex("45 31 32 33 00 41 42"));
  EXPECT_EQ(sign.waitForExit(10000), 0);
}

}  // namespace
}  // namespace virtualsign
