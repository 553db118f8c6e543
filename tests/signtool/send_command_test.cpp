// signtool send and query as a user runs them, against virtualsign on a
// pseudo-terminal that the folder's Editor.ini names as COM1. Each run that
// reaches the sign waits the two seconds the sign has to answer its query.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "editor/store/message_files.h"
#include "platform/ini_profile.h"
#include "tests/support/editor_fixture.h"
#include "tests/support/run_command.h"
#include "tests/virtualsign/sign_process.h"

namespace {

using testing_support::CommandRun;
using testing_support::readFile;

const std::string kQuery = std::string(5, '\0') +
                           "\x01Z00\x02"
                           "F\"\x04";

CommandRun runSignTool(const std::string& arguments) {
  return testing_support::runCommand(std::string(SIGNTOOL_PATH) + " " + arguments);
}

// "01 5A 30 30 ..." on the first line of `packet` output, as bytes.
std::string packetBytes(const CommandRun& run) {
  EXPECT_EQ(run.status, 0) << run.output;
  std::string bytes;
  const std::string line = run.output.substr(0, run.output.find('\n'));
  for (std::size_t at = 0; at + 1 < line.size(); at += 3)
    bytes += static_cast<char>(std::stoi(line.substr(at, 2), nullptr, 16));
  return bytes;
}

bool holds(const std::string& output, const std::string& part) {
  return output.find(part) != std::string::npos;
}

// The last line a run printed, without its line break.
std::string lastLine(const std::string& output) {
  std::string text = output;
  if (!text.empty() && text.back() == '\n') text.pop_back();
  return text.substr(text.rfind('\n') + 1);
}

// The shipped data with COM1 at `device`, and messages saved by the editor.
struct SendCommandTest : ::testing::Test {
  testing_support::EditorFixture f;
  const std::string folder = f.folder.path().string();
  const std::string link = folder + "/sign";

  SendCommandTest() {
    testing_support::copyShippedData();
    f.configureSign(1, 16);
    useCom1(link);
  }
  void useCom1(const std::string& device) {
    ASSERT_TRUE(platform::writeProfileString("Ports", "COM1", device.c_str(), "Editor.ini"));
  }
  void save(int n, const std::string& text, bool on) { ASSERT_TRUE(f.saveMessage(n, text, on)); }
  // virtualsign on a new pseudo-terminal behind `link`; it stops after `packets`.
  // A signature of "" makes a sign that does not answer the query.
  std::unique_ptr<virtualsign::testing::SignProcess> startSign(const char* signature, int packets) {
    std::vector<std::string> args{
        "--link", link, "--raw", folder + "/raw.bin", "--packets", std::to_string(packets)};
    if (*signature) {
      args.insert(args.end(), {"--signature", signature});
    } else {
      args.push_back("--silent");
    }
    auto sign = std::make_unique<virtualsign::testing::SignProcess>(args, folder + "/sign.err");
    EXPECT_FALSE(sign->devicePath().empty()) << readFile(folder + "/sign.err");
    return sign;
  }
};

TEST_F(SendCommandTest, SendAllDeliversFiveNulsAndExactlyThePacketOfPacketSendAll) {
  save(0, "HELLO", true);
  save(1, "NOT SENT", false);
  save(2, "WORLD", true);
  auto sign = startSign("2416", 2);

  // The clock blocks carry the minute: one of the two prints matches.
  const std::string before = packetBytes(runSignTool("--folder " + folder + " packet send-all"));
  const CommandRun run = runSignTool("--folder " + folder + " send all");
  const std::string after = packetBytes(runSignTool("--folder " + folder + " packet send-all"));

  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_FALSE(holds(run.output, "Error #")) << run.output;  // the signature matched
  EXPECT_TRUE(holds(run.output, ": All active messages have been sent to your sign.\n"))
      << run.output;
  EXPECT_EQ(lastLine(run.output), "signtool: 1 packet sent to COM 1") << run.output;
  ASSERT_EQ(sign->waitForExit(5000), 0);
  EXPECT_TRUE(holds(sign->restOfOutput(), "packet 2: accepted, send-all"))
      << readFile(folder + "/sign.err");

  const std::string packet = readFile("out.txt");
  EXPECT_TRUE(packet == before || packet == after);
  EXPECT_TRUE(holds(packet, "HELLO") && holds(packet, "WORLD") && !holds(packet, "NOT SENT"));
  // Standard error is no terminal here: plain progress lines, the time left
  // from the pacing, and a last one for the whole packet.
  const std::string size = std::to_string(packet.size());
  EXPECT_TRUE(holds(run.output, "sending: 1 of " + size + " bytes sent, about 1 s left\n"))
      << run.output;
  EXPECT_TRUE(holds(run.output, "sending: " + size + " of " + size + " bytes sent\n"))
      << run.output;
  EXPECT_EQ(readFile(folder + "/raw.bin"), kQuery + std::string(5, '\0') + packet);
}

struct QueryRow {
  const char* name;
  const char* profileSignature;
  const char* signSignature;
  int status;
  const char* output;
};
void PrintTo(const QueryRow& row, std::ostream* out) { *out << row.name; }

struct Query : SendCommandTest, ::testing::WithParamInterface<QueryRow> {};

TEST_P(Query, ChecksTheSignTypeAsTheEditorDoesAtStart) {
  const QueryRow& row = GetParam();
  ASSERT_TRUE(
      platform::writeProfileString("Display", "Signature", row.profileSignature, "OV2416.ini"));
  auto sign = startSign(row.signSignature, 1);
  const CommandRun run = runSignTool("--folder " + folder + " query");
  EXPECT_EQ(run.status, row.status) << run.output;
  EXPECT_TRUE(holds(run.output, row.output)) << run.output;
  EXPECT_EQ(sign->waitForExit(5000), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, Query,
    ::testing::Values(QueryRow{"Family1840Accepts1842", "1840", "1842", 0,
                               "COM 1: the sign answered as a OV2416 (signature 1840)\n"},
                      QueryRow{"OtherSignatureShowsBox2WithTheDisplayName", "2416", "3224", 3,
                               "Error # 2: Incorrect display type selected\nOV2416\n"
                               "signtool: the sign on COM 1 was not recognised\n"}),
    [](const ::testing::TestParamInfo<QueryRow>& info) { return std::string(info.param.name); });

// Each way the sign can fail to get the messages: the exit status and the
// last line must say so, and the notice of success must not appear.
enum class Line { sign, missing, held };
struct FailureRow {
  const char* name;
  const char* signature;  // of the sign on the line; "" answers nothing
  Line line;
  const char* options;
  int status;
  std::string lastLine;
};
void PrintTo(const FailureRow& row, std::ostream* out) { *out << row.name; }

struct SendFailure : SendCommandTest, ::testing::WithParamInterface<FailureRow> {};

TEST_P(SendFailure, ExitStatusAndLastLineSayWhatHappened) {
  const FailureRow& row = GetParam();
  save(0, "HELLO", true);
  std::unique_ptr<virtualsign::testing::SignProcess> sign;
  if (row.line != Line::missing) sign = startSign(row.signature, 2);
  int holder = -1;
  if (row.line == Line::held) {
    // Another program has the port: it holds the lock every open takes.
    holder = open(link.c_str(), O_RDWR | O_NOCTTY);
    ASSERT_EQ(flock(holder, LOCK_EX | LOCK_NB), 0);
  }
  const CommandRun run = runSignTool("--folder " + folder + " send all " + row.options);
  if (holder >= 0) close(holder);
  EXPECT_EQ(run.status, row.status) << run.output;
  EXPECT_EQ(lastLine(run.output), row.lastLine) << run.output;
  EXPECT_FALSE(holds(run.output, "All active messages have been sent")) << run.output;
  if (row.line == Line::missing) {
    EXPECT_FALSE(testing_support::fileExists("out.txt"));
  }
}

// The last line when the query before the send failed with box `box`.
std::string checkFailed(const char* box) {
  return std::string(
             "signtool: nothing sent: the sign on COM 1 did not pass the start-up check "
             "(Error # ") +
         box + " above); --no-query sends without it";
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SendFailure,
    ::testing::Values(
        FailureRow{"SilentSignIsNotSentTo", "", Line::sign, "", 3, checkFailed("1")},
        FailureRow{"WrongTypeIsNotSentTo", "3224", Line::sign, "", 3, checkFailed("2")},
        FailureRow{"MissingDeviceSendsNothing", "", Line::missing, "", 3, checkFailed("4")},
        FailureRow{"MissingDeviceWithoutQuerySendsNothing", "", Line::missing, "--no-query", 3,
                   "signtool: nothing sent (Error # 4 above)"},
        FailureRow{"HeldPortSendsNothing", "2416", Line::held, "", 3, checkFailed("4")},
        FailureRow{"HeldPortWithoutQuerySendsNothing", "2416", Line::held, "--no-query", 3,
                   "signtool: nothing sent (Error # 4 above)"}),
    [](const ::testing::TestParamInfo<FailureRow>& info) { return std::string(info.param.name); });

TEST_F(SendCommandTest, NoQuerySendsToASignThatDoesNotAnswerIt) {
  save(0, "HELLO", true);
  auto sign = startSign("", 1);
  const CommandRun run = runSignTool("--folder " + folder + " send all --no-query");
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(lastLine(run.output), "signtool: 1 packet sent to COM 1") << run.output;
  ASSERT_EQ(sign->waitForExit(5000), 0);
  // No query went out: the first bytes are the five NULs of the packet.
  EXPECT_EQ(readFile(folder + "/raw.bin"), std::string(5, '\0') + readFile("out.txt"));
}

TEST_F(SendCommandTest, CtrlCStopsASendCleanlyAndSaysHowManyBytesWentOut) {
  // Enough text for several seconds of the link's pacing.
  for (int n = 0; n < 40; ++n) save(n, std::string(200, static_cast<char>('A' + n % 26)), true);
  auto sign = startSign("2416", 1);
  const CommandRun run =
      testing_support::runCommand("(" + std::string(SIGNTOOL_PATH) + " --folder " + folder +
                                  " send all --no-query & sleep 2; kill -INT $!; wait $!)");
  EXPECT_EQ(run.status, 130) << run.output;
  const std::string last = lastLine(run.output);
  int sent = 0, total = 0;
  ASSERT_EQ(
      std::sscanf(last.c_str(), "signtool: stopped by Ctrl-C after %d of %d bytes", &sent, &total),
      2)
      << run.output;
  EXPECT_GT(sent, 0);
  EXPECT_LT(sent, total);
  EXPECT_FALSE(holds(run.output, "All active messages have been sent")) << run.output;
  // The port is free again: another program can take it.
  const int other = open(link.c_str(), O_RDWR | O_NOCTTY);
  ASSERT_GE(other, 0);
  EXPECT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
  close(other);
  // The sign got the NULs and just those bytes, and no more.
  ASSERT_EQ(sign->waitForExit(5000), 0);
  EXPECT_EQ(readFile(folder + "/raw.bin").size(), static_cast<std::size_t>(5 + sent));
}

TEST_F(SendCommandTest, CtrlCDuringTheQueryStopsItWithoutABox) {
  save(0, "HELLO", true);
  auto sign = startSign("", 2);  // silent: the query would wait 20 seconds
  const CommandRun run =
      testing_support::runCommand("(" + std::string(SIGNTOOL_PATH) + " --folder " + folder +
                                  " send all & sleep 1; kill -INT $!; wait $!)");
  EXPECT_EQ(run.status, 130) << run.output;
  EXPECT_EQ(lastLine(run.output), "signtool: stopped by Ctrl-C during the query; nothing was sent")
      << run.output;
  EXPECT_FALSE(holds(run.output, "Error #")) << run.output;
  EXPECT_FALSE(testing_support::fileExists("out.txt"));
}

TEST_F(SendCommandTest, MissingDeviceShowsOneBox4WithTheDeviceAndWhy) {
  useCom1(folder + "/ttyGone");
  const CommandRun run = runSignTool("--folder " + folder + " query");
  EXPECT_EQ(run.status, 3);
  EXPECT_TRUE(holds(run.output, "Error # 4: Check communication port\nCOM 1\n" + folder +
                                    "/ttyGone: open: No such file or directory\n\n"
                                    "Messages can still be written and saved. To send them, "
                                    "connect the sign and start again.\n"))
      << run.output;
  EXPECT_FALSE(holds(run.output, "Display not connected")) << run.output;
}

TEST_F(SendCommandTest, NoConfiguredPortSendsNothingAndSaysSo) {
  ASSERT_TRUE(platform::writeProfileString("RoravoZe", "COM", "0", "Editor.ini"));
  save(0, "HELLO", true);
  const CommandRun run = runSignTool("--folder " + folder + " send all");
  EXPECT_EQ(run.status, 3);
  EXPECT_TRUE(
      holds(run.output, "Info # 9: Communication to display failure\nCheck your connection\n"))
      << run.output;
  EXPECT_FALSE(testing_support::fileExists("out.txt"));
}

TEST_F(SendCommandTest, WithoutTheSerialLibrarySignToolNamesItAndStops) {
  // A copy of signtool in a folder of its own, where no liborvex-serialport.so
  // is. The library on the search path is not taken either: a library of
  // that name elsewhere on the system is not the program's own.
  const std::string alone = folder + "/alone";
  const std::string elsewhere = folder + "/elsewhere";
  std::filesystem::create_directory(alone);
  std::filesystem::create_directory(elsewhere);
  std::filesystem::copy_file(SIGNTOOL_PATH, alone + "/signtool");
  std::filesystem::copy_file(std::filesystem::path(SIGNTOOL_PATH).parent_path() /
                                 "liborvex-serialport.so",
                             elsewhere + "/liborvex-serialport.so");
  const CommandRun run = testing_support::runCommand(
      "LD_LIBRARY_PATH=" + elsewhere + " " + alone + "/signtool --folder " + folder + " send all");
  EXPECT_EQ(run.status, 4);
  EXPECT_TRUE(holds(run.output,
                    "signtool: cannot load the serial port library: liborvex-serialport.so is "
                    "neither in "))
      << run.output;
  EXPECT_TRUE(holds(run.output, "/alone nor in ")) << run.output;
}

}  // namespace
