// The sign link over the real serial layer (liborvex-serialport.so, loaded as the
// editor loads it) and a pseudo-terminal that plays the sign. Time is
// virtual: it moves only when the link sleeps, so the query's 20 seconds and
// the pacing pauses take no time, and a sleep can let the sign act.
#include "editor/protocol/sign_link.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "editor/protocol/packets.h"
#include "editor/protocol/serial_library.h"
#include "editor/protocol/sign_startup.h"
#include "editor/app/editor.h"
#include "platform/headless/headless_message_boxes.h"
#include "tests/serialport/pty_pair.h"
#include "tests/support/headless_view.h"
#include "tests/support/test_folder.h"

namespace orvex {
namespace {

using testing_support::readFile;
using testing_support::writeFile;

class StepClock final : public platform::Clock {
 public:
  std::int64_t steadyMilliseconds() override { return now; }
  void sleepMilliseconds(int milliseconds) override {
    sleeps.push_back(milliseconds);
    now += milliseconds;
    if (onSleep) onSleep(static_cast<int>(sleeps.size()));
  }
  std::tm localTime() override { return {}; }

  std::int64_t now = 0;
  std::vector<int> sleeps;
  std::function<void(int sleepNumber)> onSleep;  // the sign's turn
};

const std::string kSync(5, '\0');
const std::string kQuery = kSync +
                           "\x01Z00\x02"
                           "F\"\x04";

// An answer laid out as a sign sends it: the signature 4 bytes after "E".
std::string answerWith(const std::string& signature) {
  return "\x01"
         "000\x02"
         "E\"00" +
         signature +
         "\x03"
         "0000\x04";
}

// An editor in a temporary folder whose COM1 is the pseudo-terminal, with
// the serial layer bound.
struct LinkRig {
  explicit LinkRig(platform::Clock& clock)
      : editor(std::make_unique<Editor>(boxes, process, clock)) {
    EXPECT_TRUE(sign.ok());
    EXPECT_TRUE(loadSerialLibrary(library)) << library.failure;
    useCom1(sign.devicePath());
    std::snprintf(editor->edit.settings.displayName, sizeof editor->edit.settings.displayName,
                  "OV2416");
    std::snprintf(editor->edit.profile.signature, sizeof editor->edit.profile.signature, "2416");
    editor->edit.profile.protocol = 1;
    editor->edit.settings.comPort = 1;
  }
  // Editor.ini names the device of COM1; the link reads it when it connects.
  void useCom1(const std::string& device) {
    writeFile("Editor.ini", "[Ports]\nCOM1=" + device + "\n");
    readPortDevices(platform::ProfileFile(kSettingsPath), editor->edit.settings);
    link().connect(library, editor->edit.settings);
  }
  SignLink& link() { return editor->sign.signLink; }
  void transmit(const std::string& packet) {
    link().transmit(reinterpret_cast<const std::uint8_t*>(packet.data()),
                    static_cast<int>(packet.size()));
  }
  std::string received(std::size_t atMost) {
    std::string bytes(atMost, '\0');
    bytes.resize(sign.receive(bytes.data(), atMost));
    return bytes;
  }
  // Every box as "caption: text".
  std::vector<std::string> shown() const {
    std::vector<std::string> all;
    for (const platform::LoggedBox& box : boxes.log()) all.push_back(box.caption + ": " + box.text);
    return all;
  }

  ~LinkRig() {
    if (otherProgram >= 0) close(otherProgram);
  }

  testing_support::TestFolder folder;
  platform::HeadlessMessageBoxes boxes;
  platform::HeadlessProcess process;
  std::unique_ptr<Editor> editor;
  serialport_test::PtyPair sign;
  SerialLibrary library;
  int otherProgram = -1;  // another program's hold on the device
};

struct SignLinkTest : ::testing::Test {
  StepClock clock;
  LinkRig rig{clock};
  SignLink& link = rig.link();
};

// 250 bytes led by the ones a terminal likes to translate or swallow: NUL,
// line feed, carriage return, XON, XOFF, end of file, DEL and 0xFF.
std::string packetOf250Bytes() {
  std::string packet("\x00\x0A\x0D\x11\x13\x1A\x7F\xFF", 8);
  for (int i = 0; packet.size() < 250; ++i) packet += static_cast<char>(i * 7);
  return packet;
}

TEST_F(SignLinkTest, TransmitWritesFiveNulsThenEveryByteUnchangedWithAPausePerHundred) {
  const std::string packet = packetOf250Bytes();
  link.selectedPort = 1;
  rig.transmit(packet);
  EXPECT_EQ(rig.received(kSync.size() + packet.size()), kSync + packet);
  EXPECT_EQ(readFile(kPacketCopyPath), packet);
  // After bytes 100 and 200; nothing else waits on a line that takes every byte.
  EXPECT_EQ(clock.sleeps, (std::vector<int>{100, 100}));
  EXPECT_TRUE(rig.shown().empty());
  EXPECT_EQ(link.port, nullptr);
  EXPECT_EQ(link.completedTransmissions, 1);
  // No port is held between transmissions: another program may open it.
  SerialPort* other = rig.library.openPort(0, 9600, 'E', 7, 2);
  EXPECT_EQ(other->status, 0) << other->systemErrorText;
  other->operations.close(other);
}

TEST_F(SignLinkTest, LastByteOfEveryTransmissionReachesTheSign) {
  // Closing the port right after the last byte must not discard it.
  const std::string packet =
      "\x01Z00\x02"
      "E'S\x04";
  link.selectedPort = 1;
  for (int i = 0; i < 50; ++i) {
    rig.transmit(packet);
    ASSERT_EQ(rig.received(kSync.size() + packet.size()), kSync + packet) << "transmission " << i;
  }
}

TEST_F(SignLinkTest, CopyThatCannotBeCreatedLeavesTheTransmissionGoingWithoutABox) {
  const std::string packet = packetOf250Bytes();
  std::filesystem::create_directory(kPacketCopyPath);
  link.selectedPort = 1;
  rig.transmit(packet);
  EXPECT_EQ(rig.received(kSync.size() + packet.size()), kSync + packet);
  EXPECT_TRUE(rig.shown().empty());
  EXPECT_EQ(link.completedTransmissions, 1);
}

// A link under the copy's name (to a file outside the folder) is replaced
// by the copy; the file it points to is left as it was.
TEST_F(SignLinkTest, TheCopyNeverWritesThroughALink) {
  const std::string elsewhere =
      (std::filesystem::temp_directory_path() / ("elsewhere-" + std::to_string(getpid()))).string();
  writeFile(elsewhere, "someone else's file");
  std::filesystem::create_symlink(elsewhere, kPacketCopyPath);
  const std::string packet = packetOf250Bytes();
  link.selectedPort = 1;
  rig.transmit(packet);
  EXPECT_EQ(readFile(elsewhere), "someone else's file");
  EXPECT_FALSE(std::filesystem::is_symlink(kPacketCopyPath));
  EXPECT_EQ(readFile(kPacketCopyPath), packet);
  EXPECT_EQ(link.completedTransmissions, 1);
  std::filesystem::remove(elsewhere);
}

TEST(SignLinkPacing, PausesOfA250BytePacketTake200MillisecondsOnTheSteadyClock) {
  platform::SystemClock clock;
  LinkRig rig(clock);
  rig.link().selectedPort = 1;
  const auto start = std::chrono::steady_clock::now();
  rig.transmit(packetOf250Bytes());
  const auto elapsed = std::chrono::steady_clock::now() - start;
  EXPECT_GE(elapsed, std::chrono::milliseconds(200));
  EXPECT_LT(elapsed, std::chrono::milliseconds(2000));
  EXPECT_EQ(rig.received(300).size(), 255u);
}

// A sign that answers at once is heard at once: the query is over in well
// under a second instead of the two it always waited, and it sleeps while
// it waits, using little of the processor.
TEST(SignLinkQueryTime, ASignThatAnswersAtOnceEndsTheQueryWellUnderASecond) {
  platform::SystemClock clock;
  LinkRig rig(clock);
  std::thread sign([&rig] {
    if (rig.received(kQuery.size()) != kQuery) return;
    const std::string answer = answerWith("2416");
    rig.sign.send(answer.data(), answer.size());
  });
  std::uint8_t buffer[kAnswerCapacity + 1];
  const auto start = std::chrono::steady_clock::now();
  const std::clock_t processorStart = std::clock();
  const int n = rig.link().querySign(1, buffer, kAnswerCapacity - 1);
  const double processorSeconds = double(std::clock() - processorStart) / CLOCKS_PER_SEC;
  const auto elapsed = std::chrono::steady_clock::now() - start;
  sign.join();
  EXPECT_EQ(std::string(buffer, buffer + n), answerWith("2416"));
  EXPECT_LT(elapsed, std::chrono::milliseconds(500));
  EXPECT_LT(processorSeconds, 0.25);
}

// The query sleeps while it waits: a sign that sends bytes without end, or
// garbage with no ETX, ends the query (at once, or at the two-second mark)
// with little of the processor used against the time on the wall.
TEST(SignLinkQueryTime, EndlessOrEndlessGarbageAnswersEndTheQuerySleeping) {
  const struct {
    const char* name;
    std::string chunk;
    bool endless;
    int atLeastMs, atMostMs;
    int length;
  } rows[] = {
      {"StreamsWithoutEnd", std::string(64, 'x'), true, 0, 500, kAnswerCapacity},
      {"GarbageWithoutAnEtx", "\xfe\xfd garbage \x80", false, 1900, 2500, 12},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    platform::SystemClock clock;
    LinkRig rig(clock);
    std::atomic<bool> done{false};
    std::thread sign([&rig, &row, &done] {
      if (rig.received(kQuery.size()) != kQuery) return;
      for (;;) {
        rig.sign.send(row.chunk.data(), row.chunk.size());
        if (!row.endless || done) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
    });
    std::uint8_t buffer[kAnswerCapacity + 1];
    const auto start = std::chrono::steady_clock::now();
    const std::clock_t processorStart = std::clock();
    const int n = rig.link().querySign(1, buffer, kAnswerCapacity - 1);
    const double processorSeconds = double(std::clock() - processorStart) / CLOCKS_PER_SEC;
    const double wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    done = true;
    sign.join();
    EXPECT_EQ(n, row.length);
    EXPECT_GE(wallSeconds * 1000, row.atLeastMs);
    EXPECT_LE(wallSeconds * 1000, row.atMostMs);
    EXPECT_LT(processorSeconds, 0.1 + 0.1 * wallSeconds);
    EXPECT_EQ(rig.link().port, nullptr);
  }
}

// A pseudo-terminal keeps 8 data bits and no parity whatever it is asked;
// the rest of the line shows.
TEST_F(SignLinkTest, WhileThePortIsOpenTheLineIs9600Baud2StopBitsRaw) {
  ASSERT_EQ(link.openLink(1), 0);
  const std::string report = rig.sign.sttyReport();
  link.closeLink();
  EXPECT_NE(report.find("speed 9600 baud"), std::string::npos) << report;
  for (const char* word : {"cstopb", "-icanon", "-isig", "-iexten", "-echo", "-opost", "-ixon",
                           "-ixoff", "-icrnl", "-inlcr", "-igncr", "-istrip", "min = 0"})
    EXPECT_TRUE(serialport_test::hasWord(report, word)) << word << " in\n" << report;
}

// --- What the user sees when the port is not there to use ---

struct PortProblem {
  const char* name;
  int selection;
  // Makes the problem; returns the device the reason box names.
  std::function<std::string(LinkRig&)> arrange;
  std::string portName;
  const char* reason;  // part of the reason box after the device path
};
void PrintTo(const PortProblem& row, std::ostream* out) { *out << row.name; }

struct PortProblems : SignLinkTest, ::testing::WithParamInterface<PortProblem> {};

TEST_P(PortProblems, ShowBox4WithThePortNameThenTheDeviceAndWhyAndSendNothing) {
  const PortProblem& row = GetParam();
  const std::string device = row.arrange(rig);
  writeFile(kPacketCopyPath, "the last packet");
  link.selectedPort = row.selection;
  rig.transmit(
      "\x01Z00\x02"
      "E'S\x04");

  // One box for the one fault: box 4, the port, the device and why.
  const std::vector<std::string> shown = rig.shown();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].rfind("Error # 4: Check communication port\n" + row.portName + "\n" + device +
                               ": ",
                           0),
            0u)
      << shown[0];
  EXPECT_NE(shown[0].find(row.reason), std::string::npos) << shown[0];
  EXPECT_EQ(link.selectedPort, 0);
  EXPECT_EQ(link.port, nullptr);
  EXPECT_EQ(link.failedTransmissions, 1);
  EXPECT_EQ(readFile(kPacketCopyPath), "the last packet");

  // From now on every transmission only says that no port is usable.
  rig.boxes.clearLog();
  rig.transmit("\x01Z00\x04");
  EXPECT_EQ(rig.shown(),
            (std::vector<std::string>{
                "Info # 9: Communication to display failure\nCheck your connection\n "}));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PortProblems,
    ::testing::Values(PortProblem{"MissingDevice", 1,
                                  [](LinkRig& rig) {
                                    const std::string device =
                                        (rig.folder.path() / "ttyGone").string();
                                    rig.useCom1(device);
                                    return device;
                                  },
                                  "COM 1", "No such file or directory"},
                      PortProblem{"HeldByAnotherProgram", 1,
                                  [](LinkRig& rig) {
                                    rig.otherProgram =
                                        open(rig.sign.devicePath(), O_RDWR | O_NOCTTY | O_CLOEXEC);
                                    EXPECT_EQ(flock(rig.otherProgram, LOCK_EX | LOCK_NB), 0);
                                    return std::string(rig.sign.devicePath());
                                  },
                                  "COM 1", "busy"},
                      PortProblem{"SelectionOutside1To4OpensCom1NamedComQuestionMark", 7,
                                  [](LinkRig& rig) {
                                    const std::string device =
                                        (rig.folder.path() / "ttyGone").string();
                                    rig.useCom1(device);
                                    return device;
                                  },
                                  "COM ?", "No such file or directory"}),
    [](const ::testing::TestParamInfo<PortProblem>& info) { return std::string(info.param.name); });

TEST_F(SignLinkTest, NoConfiguredPortShowsInformation9AndLeavesTheCopyAlone) {
  writeFile(kPacketCopyPath, "the last packet");
  rig.transmit("\x01Z00\x04");
  EXPECT_EQ(rig.shown(),
            (std::vector<std::string>{
                "Info # 9: Communication to display failure\nCheck your connection\n "}));
  EXPECT_EQ(readFile(kPacketCopyPath), "the last packet");
  EXPECT_EQ(link.failedTransmissions, 1);
}

TEST_F(SignLinkTest, WaitCursorShowsWhileTheLinkBlocksAndTheArrowComesBackOnEveryWayOut) {
  testing_support::HeadlessView view;
  view.attach(rig.editor->edit, 640, 480, 517, 220);
  link.windows = &view.windows;
  link.selectedPort = 1;
  rig.transmit("\x01Z00\x04");  // sent
  link.selectedPort = 0;
  rig.transmit("\x01Z00\x04");  // no port: box 9
  std::uint8_t answer[100];
  EXPECT_EQ(link.querySign(1, answer, 98), 0);  // nobody answers
  EXPECT_EQ(view.windows.busyCursorShows(), 3);
  EXPECT_EQ(view.windows.cursor(), platform::Cursor::Arrow);
}

TEST_F(SignLinkTest, SelectionOutside1To4UsesTheDeviceOfCom1) {
  ASSERT_EQ(link.openLink(7), 0);
  EXPECT_EQ(link.selectedPort, 7);
  EXPECT_TRUE(link.sendByte('S'));
  link.closeLink();
  EXPECT_EQ(rig.received(2), "S");
}

// --- A device that fails while bytes are on their way ---

// One report, the port closed at once, no further byte tried.
void expectOneReportAndTheRest(LinkRig& rig, const std::string& reason) {
  const std::vector<std::string> shown = rig.shown();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].rfind("Error # 4: Check communication port\nCOM 1\n" +
                               std::string(rig.sign.devicePath()) + ": ",
                           0),
            0u)
      << shown[0];
  EXPECT_NE(shown[0].find(reason), std::string::npos) << shown[0];
  EXPECT_EQ(rig.link().port, nullptr);
  // The port did open: the next transmission tries it again.
  EXPECT_EQ(rig.link().selectedPort, 1);
  EXPECT_EQ(rig.link().failedTransmissions, 1);
  EXPECT_EQ(rig.link().completedTransmissions, 0);
}

TEST_F(SignLinkTest, SignThatGoesAwayMidTransmissionIsReportedOnceAndThePortClosed) {
  clock.onSleep = [&](int sleepNumber) {
    if (sleepNumber == 1) rig.sign.hangUp();  // during the pause after byte 100
  };
  link.selectedPort = 1;
  rig.transmit(packetOf250Bytes());
  expectOneReportAndTheRest(rig, "Input/output error");
  EXPECT_EQ(clock.sleeps, (std::vector<int>{100}));
  // The copy holds what was sent, up to the byte that could not go.
  EXPECT_EQ(readFile(kPacketCopyPath), packetOf250Bytes().substr(0, 101));
}

TEST_F(SignLinkTest, SignThatStopsReadingEndsTheTransmissionInsteadOfHangingIt) {
  // The sign never reads: the terminal's buffers fill and take no more.
  link.selectedPort = 1;
  rig.transmit(std::string(60000, 'x'));
  expectOneReportAndTheRest(rig, "takes no more data");
}

// A layer whose transmit queue never empties (a line held by a peer, a
// stalled adapter): what a pseudo-terminal cannot show.
struct StuckLayer {
  static SerialPort record;
  static int closes;
  static int isTxEmpty(SerialPort*) { return 0; }
  static SerialPort* open(int, int, char, int, int) {
    record = {};
    record.operations.writeChar = [](SerialPort*, int) { return 0; };
    record.operations.close = [](SerialPort*) { return ++closes, 0; };
    return &record;
  }
  static int setDevice(int, const char*) { return 0; }
};
SerialPort StuckLayer::record;
int StuckLayer::closes = 0;

TEST_F(SignLinkTest, QueueThatNeverDrainsClosesThePortAfterASecond) {
  SerialLibrary stuck;
  stuck.openPort = StuckLayer::open;
  stuck.isTxEmpty = StuckLayer::isTxEmpty;
  stuck.setPortDevice = StuckLayer::setDevice;
  link.connect(stuck, rig.editor->edit.settings);
  StuckLayer::closes = 0;
  link.selectedPort = 1;
  rig.transmit("\x01Z00\x04");
  expectOneReportAndTheRest(rig, "has not drained");
  EXPECT_EQ(StuckLayer::closes, 1);
  // The first NUL byte waited about a second, in sleeps, and nothing followed.
  EXPECT_GE(clock.now, 1000);
  EXPECT_LE(clock.now, 1002);
  EXPECT_FALSE(testing_support::fileExists(kPacketCopyPath));
}

// A layer whose port takes bursts, as a device server's does: it keeps the
// bytes and, in `log`, each block write ("w" and its length) and each
// single byte ("c"); it takes at most `accepts` bytes a write.
struct BurstLayer {
  static SerialPort record;
  static std::string log, bytes;
  static int accepts;
  static SerialPort* open(int, int, char, int, int) {
    record = {};
    record.takesBursts = 1;
    record.operations.writeChar = [](SerialPort*, int c) {
      log += "c ";
      bytes += static_cast<char>(c);
      return 0;
    };
    record.operations.writeBuffer = [](SerialPort* port, const void* data, int n) {
      log += "w" + std::to_string(n) + " ";
      port->lastCount = std::min(n, accepts);
      bytes.append(static_cast<const char*>(data), static_cast<std::size_t>(port->lastCount));
      return port->lastCount < n ? SERIALPORT_ERROR_WRITE : 0;
    };
    record.operations.close = [](SerialPort*) { return log += "close", 0; };
    return &record;
  }
  static int isTxEmpty(SerialPort*) { return 1; }
  static int setDevice(int, const char*) { return 0; }
};
SerialPort BurstLayer::record;
std::string BurstLayer::log, BurstLayer::bytes;
int BurstLayer::accepts = 0;

// Shows in BurstLayer's log where the link reported progress ("d" and the
// bytes done) and slept ("s" and the milliseconds).
struct LoggedProgress final : LinkProgress {
  void sending(int done, int) override { BurstLayer::log += "d" + std::to_string(done) + " "; }
  void awaitingAnswer(int) override {}
  bool stopRequested() override { return false; }
};

struct BurstLinkTest : SignLinkTest {
  BurstLinkTest() {
    layer.openPort = BurstLayer::open;
    layer.isTxEmpty = BurstLayer::isTxEmpty;
    layer.setPortDevice = BurstLayer::setDevice;
    link.connect(layer, rig.editor->edit.settings);
    link.progress = &progress;
    link.selectedPort = 1;
    clock.onSleep = [this](int) { BurstLayer::log += "s" + std::to_string(clock.sleeps.back()) + " "; };
    BurstLayer::log.clear();
    BurstLayer::bytes.clear();
    BurstLayer::accepts = 1 << 20;
  }
  SerialLibrary layer;
  LoggedProgress progress;
};

// The bytes between two pauses go as one write, with the pauses and the
// copy as on a local line.
TEST_F(BurstLinkTest, EachRunBetweenTwoPausesIsOneWrite) {
  const std::string packet = packetOf250Bytes();
  rig.transmit(packet);
  EXPECT_EQ(BurstLayer::log, "w5 w100 d100 s100 w100 d200 s100 w50 d250 close");
  EXPECT_EQ(BurstLayer::bytes, kSync + packet);
  EXPECT_EQ(readFile(kPacketCopyPath), packet);
  EXPECT_EQ(link.completedTransmissions, 1);
  EXPECT_TRUE(rig.shown().empty());
}

TEST_F(BurstLinkTest, AWriteThatTakesPartOfABurstEndsTheTransmissionWithOneBox) {
  BurstLayer::accepts = 60;
  rig.transmit(packetOf250Bytes());
  EXPECT_EQ(BurstLayer::log, "w5 w100 close");
  expectOneReportAndTheRest(rig, "takes no more data");
}

// --- The signature query and the start-up check ---

// The start-up's one box for a sign that does not answer: its code and
// text, the port, why, and that the work goes on.
const std::string kNoAnswer =
    "Error # 1: Display not connected\nCOM  1\nThe sign did not answer within 20 seconds: is it "
    "switched on, and is its cable plugged in?\n\nMessages can still be written, and sent once "
    "the sign is switched on and connected.";

// The sign puts `answer` on the line during the link's first wait.
void answerDuringTheFirstWait(StepClock& clock, LinkRig& rig, const std::string& answer) {
  clock.onSleep = [&clock, &rig, answer](int sleepNumber) {
    if (sleepNumber != 1 || answer.empty()) return;
    rig.sign.send(answer.data(), answer.size());
    // The terminal hands the bytes over a moment after they were written.
    ASSERT_TRUE(serialport_test::waitForReceived(rig.link().port, static_cast<int>(answer.size())));
  };
}

TEST_F(SignLinkTest, UnansweredQueryGivesUpAfterTenWaitsOfTwoSecondsAndShowsBox1) {
  EXPECT_FALSE(startSignProtocol(rig.editor->sign, rig.library));
  EXPECT_EQ(rig.received(kQuery.size()), kQuery);
  // Twenty seconds in sleeps of 10 ms between looks, and no spinning.
  EXPECT_EQ(clock.now, 20000);
  EXPECT_EQ(clock.sleeps, std::vector<int>(2000, 10));
  EXPECT_EQ(rig.shown(), (std::vector<std::string>{kNoAnswer}));
  // The port opened, so later packets go out.
  EXPECT_EQ(link.selectedPort, 1);
  EXPECT_EQ(link.port, nullptr);
  EXPECT_EQ(rig.editor->sign.protocol.transmitter, &link);
}

// The query ends as soon as the answer's ETX is in: the editor's start-up
// with a sign attached waits for the sign, not for two seconds.
TEST_F(SignLinkTest, AnswerIsReadAsSoonAsItsEtxHasArrived) {
  const std::string answer = answerWith("2416");
  answerDuringTheFirstWait(clock, rig, answer);
  std::uint8_t buffer[kAnswerCapacity + 1];
  const int n = link.querySign(1, buffer, kAnswerCapacity - 1);
  ASSERT_EQ(n, static_cast<int>(answer.size()));  // with the checksum and EOT that came along
  EXPECT_EQ(std::string(buffer, buffer + n), answer);
  EXPECT_EQ(buffer[n], 0);
  EXPECT_EQ(clock.sleeps, (std::vector<int>{10}));
  EXPECT_EQ(rig.received(kQuery.size()), kQuery);
  EXPECT_EQ(link.port, nullptr);
}

TEST_F(SignLinkTest, AnswerWithoutAnEtxIsTakenAsItStandsAtTheTwoSecondMark) {
  const std::string answer =
      "\x01"
      "000\x02"
      "E\"002416";
  answerDuringTheFirstWait(clock, rig, answer);
  std::uint8_t buffer[kAnswerCapacity + 1];
  const int n = link.querySign(1, buffer, kAnswerCapacity - 1);
  EXPECT_EQ(std::string(buffer, buffer + n), answer);
  EXPECT_EQ(clock.now, 2000);
  EXPECT_EQ(link.port, nullptr);
}

// An answer whose ETX comes in a later piece is read on until it arrives.
TEST_F(SignLinkTest, AnswerInTwoPiecesEndsWithItsEtx) {
  const std::string answer = answerWith("2416");
  const std::size_t split = answer.find('\x03');
  clock.onSleep = [this, &answer, split](int sleepNumber) {
    const std::string piece = sleepNumber == 1    ? answer.substr(0, split)
                              : sleepNumber == 30 ? answer.substr(split)
                                                  : std::string();
    if (piece.empty()) return;
    rig.sign.send(piece.data(), piece.size());
    ASSERT_TRUE(serialport_test::waitForReceived(rig.link().port, static_cast<int>(piece.size())));
  };
  std::uint8_t buffer[kAnswerCapacity + 1];
  const int n = link.querySign(1, buffer, kAnswerCapacity - 1);
  EXPECT_EQ(std::string(buffer, buffer + n), answer);
  EXPECT_EQ(clock.now, 300);
}

// Faults on the line during the query: each ends with its boxes once, the
// port closed, and within the query's 20 seconds.
TEST_F(SignLinkTest, SignThatGoesAwayDuringTheQueryIsReportedOnceAndThePortClosed) {
  clock.onSleep = [&](int sleepNumber) {
    if (sleepNumber == 1) rig.sign.hangUp();
  };
  EXPECT_FALSE(startSignProtocol(rig.editor->sign, rig.library));
  // The port's fault once, with the device and the reason, and no "no
  // answer" after it: one box for the one fault.
  EXPECT_EQ(rig.shown(), (std::vector<std::string>{
                             "Error # 4: Check communication port\nCOM 1\n" +
                             std::string(rig.sign.devicePath()) +
                             ": receive queue count: Input/output error\n\nMessages can still be "
                             "written, and sent once the sign is switched on and connected."}));
  EXPECT_EQ(link.port, nullptr);
  EXPECT_LE(clock.now, 20);
}

TEST_F(SignLinkTest, AnswerLongerThanTheBufferKeeps99BytesAndTheTerminator) {
  answerDuringTheFirstWait(clock, rig, std::string(200, 'E'));
  struct {
    std::uint8_t buffer[kAnswerCapacity + 1];
    std::uint8_t after[16];
  } guarded;
  std::memset(&guarded, 0xA5, sizeof guarded);
  EXPECT_EQ(link.querySign(1, guarded.buffer, kAnswerCapacity - 1), kAnswerCapacity);
  EXPECT_EQ(guarded.buffer[kAnswerCapacity - 1], 'E');
  EXPECT_EQ(guarded.buffer[kAnswerCapacity], 0);
  for (std::uint8_t byte : guarded.after) EXPECT_EQ(byte, 0xA5);
}

struct SignatureRow {
  const char* name;
  const char* profileSignature;
  std::string answer;
  bool accepted;
  std::vector<std::string> boxes;
};
void PrintTo(const SignatureRow& row, std::ostream* out) { *out << row.name; }

const std::string kWrongType = "Error # 2: Incorrect display type selected\nOV2416";
const std::string kNoTypeInAnswer = "Error # 2: Incorrect display type selected\nCOM  1";

struct SignatureCheck : SignLinkTest, ::testing::WithParamInterface<SignatureRow> {};

TEST_P(SignatureCheck, StartUpComparesTheAnswerWithTheProfile) {
  const SignatureRow& row = GetParam();
  std::snprintf(rig.editor->edit.profile.signature, sizeof rig.editor->edit.profile.signature, "%s",
                row.profileSignature);
  answerDuringTheFirstWait(clock, rig, row.answer);
  EXPECT_EQ(startSignProtocol(rig.editor->sign, rig.library), row.accepted);
  EXPECT_EQ(rig.shown(), row.boxes);
  // Whatever the answer, the port opened: the editor sends as usual.
  EXPECT_EQ(link.selectedPort, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SignatureCheck,
    ::testing::Values(
        SignatureRow{"SameSignature", "2416", answerWith("2416"), true, {}},
        SignatureRow{"LowerCaseOnEitherSide", "ab12", answerWith("Ab12"), true, {}},
        SignatureRow{
            "ShortSignaturePaddedWithNul", "364", answerWith(std::string("364\0", 4)), true, {}},
        SignatureRow{"Family1840Accepts1840", "1840", answerWith("1840"), true, {}},
        SignatureRow{"Family1840Accepts1842", "1840", answerWith("1842"), true, {}},
        SignatureRow{"Family1840Rejects1841", "1840", answerWith("1841"), false, {kWrongType}},
        SignatureRow{"FamilyNeedsAFourthCharacter",
                     "1840",
                     "\x01"
                     "000\x02"
                     "E\"00184",
                     false,
                     {kWrongType}},
        SignatureRow{"OtherSignature", "2416", answerWith("3224"), false, {kWrongType}},
        SignatureRow{"EAtTheVeryEndGivesAnEmptySignature",
                     "2416",
                     "\x01"
                     "000E",
                     false,
                     {kWrongType}},
        SignatureRow{"AnswerWithoutE",
                     "2416",
                     "\x01"
                     "000\x02"
                     "X\"002416\x03",
                     false,
                     {kNoTypeInAnswer}},
        SignatureRow{"NulBytesOnly", "2416", std::string(20, '\0'), false, {kNoTypeInAnswer}},
        SignatureRow{
            "OneByteIsNoAnswer", "2416", "E", false, {kNoAnswer}}),
    [](const ::testing::TestParamInfo<SignatureRow>& info) {
      return std::string(info.param.name);
    });

TEST_F(SignLinkTest, StartUpUpperCasesTheProfileSignatureForTheRestOfTheRun) {
  std::snprintf(rig.editor->edit.profile.signature, sizeof rig.editor->edit.profile.signature,
                "ab12");
  answerDuringTheFirstWait(clock, rig, answerWith("AB12"));
  EXPECT_TRUE(startSignProtocol(rig.editor->sign, rig.library));
  EXPECT_STREQ(rig.editor->edit.profile.signature, "AB12");
}

TEST_F(SignLinkTest, PortThatDoesNotOpenAtStartUpShowsOneBox4WithTheReason) {
  rig.useCom1((rig.folder.path() / "ttyGone").string());
  EXPECT_FALSE(startSignProtocol(rig.editor->sign, rig.library));
  const std::vector<std::string> shown = rig.shown();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].rfind("Error # 4: Check communication port\nCOM 1\n", 0), 0u) << shown[0];
  EXPECT_NE(shown[0].find("ttyGone: open: No such file or directory"), std::string::npos);
  // The port stays closed to this run: the box says what the user can do.
  EXPECT_NE(shown[0].find("connect the sign and start again"), std::string::npos) << shown[0];
  EXPECT_TRUE(link.portFailedAtStart);
  EXPECT_EQ(link.selectedPort, 0);
  EXPECT_TRUE(clock.sleeps.empty());
}

struct NoQueryRow {
  const char* name;
  std::int32_t protocol;
  std::int32_t comValue;
};
void PrintTo(const NoQueryRow& row, std::ostream* out) { *out << row.name; }

struct NoQuery : SignLinkTest, ::testing::WithParamInterface<NoQueryRow> {};

TEST_P(NoQuery, StartUpAsksNothingAndNoPacketEverReachesThePort) {
  rig.editor->edit.profile.protocol = GetParam().protocol;
  rig.editor->edit.settings.comPort = GetParam().comValue;
  EXPECT_FALSE(startSignProtocol(rig.editor->sign, rig.library));
  EXPECT_TRUE(rig.shown().empty());
  sendTimeFormat(rig.editor->sign);
  EXPECT_EQ(rig.shown(),
            (std::vector<std::string>{
                "Info # 9: Communication to display failure\nCheck your connection\n "}));
  EXPECT_TRUE(clock.sleeps.empty());
  EXPECT_EQ(link.completedTransmissions, 0);
}

INSTANTIATE_TEST_SUITE_P(Rows, NoQuery,
                         ::testing::Values(NoQueryRow{"UnknownProtocol5", 5, 1},
                                           NoQueryRow{"NoComPort", 1, 0}),
                         [](const ::testing::TestParamInfo<NoQueryRow>& info) {
                           return std::string(info.param.name);
                         });

// --- extractSignature on whatever the sign sent ---

struct ExtractRow {
  const char* name;
  std::string answer;
  int result;
  std::string signature;  // "????" when out is left alone
};
void PrintTo(const ExtractRow& row, std::ostream* out) { *out << row.name; }

struct ExtractSignature : ::testing::TestWithParam<ExtractRow> {};

TEST_P(ExtractSignature, ReadsOnlyTheAnswerItIsGiven) {
  const ExtractRow& row = GetParam();
  // An "E" and letters on both sides: a read outside the answer changes the result.
  const std::string around = "EWXYZ";
  const std::string guarded = around + row.answer + around;
  struct {
    char out[kSignatureLength + 1];
    char after[8];
  } target;
  std::memcpy(target.out, "????", kSignatureLength + 1);
  std::memset(target.after, '#', sizeof target.after);
  const auto* answer = reinterpret_cast<const std::uint8_t*>(guarded.data()) + around.size();
  EXPECT_EQ(extractSignature(answer, static_cast<int>(row.answer.size()), target.out), row.result);
  EXPECT_EQ(std::string(target.out), row.signature);
  for (char c : target.after) EXPECT_EQ(c, '#');
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ExtractSignature,
    ::testing::Values(ExtractRow{"FourBytesFourAfterTheE", answerWith("1840"), 1, "1840"},
                      ExtractRow{"FirstEWins", "E\"00ABCDE\"00WXYZ", 1, "ABCD"},
                      ExtractRow{"NoE",
                                 "\x01"
                                 "000\x02"
                                 "X\"001840\x03",
                                 0, "????"},
                      ExtractRow{"EmptyAnswer", "", 0, "????"},
                      ExtractRow{"LowerCaseEIsNoE", "e\"001840", 0, "????"},
                      ExtractRow{"EAtTheVeryEnd",
                                 "\x01"
                                 "000E",
                                 1, ""},
                      ExtractRow{"FewerThanSevenAfterTheE", "E\"00AB", 1, "AB"},
                      ExtractRow{"NulBytesBeforeAndAfterTheE",
                                 std::string("\0\0E\0\0\0"
                                             "2416\0",
                                             11),
                                 1, "2416"},
                      ExtractRow{"HighBytesOnly", std::string("\x80\xC5\xFF\xFE\x9A", 5), 0,
                                 "????"},
                      ExtractRow{"FullBufferOfE", std::string(kAnswerCapacity, 'E'), 1, "EEEE"}),
    [](const ::testing::TestParamInfo<ExtractRow>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orvex
