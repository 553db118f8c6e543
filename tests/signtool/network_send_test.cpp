// signtool through a COM port on the network: against Debian's ser2net
// relaying to virtualsign on a pseudo-terminal (skipped, with the reason,
// only where ser2net cannot start), and against servers played by the test
// that fail in each way a device server can.
#include <gtest/gtest.h>
#include <linux/tcp.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>

#include <chrono>
#include <memory>
#include <string>

#include "editor/store/message_files.h"
#include "platform/ini_profile.h"
#include "tests/serialport/fake_server.h"
#include "tests/serialport/ser2net_relay.h"
#include "tests/support/editor_fixture.h"
#include "tests/support/run_command.h"

namespace {

using serialport_test::FakeServer;
using serialport_test::Ser2netRelay;
using testing_support::CommandRun;
using testing_support::readFile;

const std::string kQuery = std::string(5, '\0') + "\x01Z00\x02" "F\"\x04";

bool holds(const std::string& output, const std::string& part) {
  return output.find(part) != std::string::npos;
}

int count(const std::string& output, const std::string& part) {
  int n = 0;
  for (std::size_t at = output.find(part); at != std::string::npos; at = output.find(part, at + 1))
    ++n;
  return n;
}

// The CPU time of the programs that ended while `run` ran, and its wall time.
struct Measured {
  CommandRun run;
  double wallSeconds = 0;
  double cpuSeconds = 0;
};

double childCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

struct NetworkSendTest : ::testing::Test {
  testing_support::EditorFixture f;
  const std::string folder = f.folder.path().string();

  NetworkSendTest() {
    testing_support::copyShippedData();
    f.configureSign(1, 16);
    save(0, "HELLO", true);
    save(1, "NOT SENT", false);
    save(2, "WORLD", true);
  }
  void useCom1(const std::string& device) {
    ASSERT_TRUE(platform::writeProfileString("Ports", "COM1", device.c_str(), "Editor.ini"));
  }
  void save(int n, const std::string& text, bool on) { ASSERT_TRUE(f.saveMessage(n, text, on)); }
  Measured signtool(const std::string& arguments) {
    Measured measured;
    const double cpuBefore = childCpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    measured.run = testing_support::runCommand(std::string(SIGNTOOL_PATH) + " --folder " + folder +
                                               " " + arguments);
    measured.wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    measured.cpuSeconds = childCpuSeconds() - cpuBefore;
    return measured;
  }
};

#define START_RELAY(relay, ...)                                        \
  Ser2netRelay relay(folder, {__VA_ARGS__});                           \
  if (!relay.ok()) GTEST_SKIP() << "ser2net cannot start here: " << relay.failure()

struct ThroughSer2net : NetworkSendTest, ::testing::WithParamInterface<bool> {};

// The sign gets exactly what a local port would have carried: the query,
// five NUL bytes and the packet of out.txt. Over RFC 2217 the line the sign
// sees is the one the client set (ser2net starts it at 19200 baud, 1 stop
// bit); over a raw socket it is ser2net's own.
TEST_P(ThroughSer2net, SendAllReachesTheSignByteForByteAsOverALocalPort) {
  const bool rfc2217 = GetParam();
  START_RELAY(relay, "--signature", "2416", "--packets", "2");
  useCom1(rfc2217 ? relay.rfc2217Url() : relay.socketUrl());
  const Measured send = signtool("send all");
  EXPECT_EQ(send.run.status, 0) << send.run.output;
  EXPECT_FALSE(holds(send.run.output, "Error #")) << send.run.output;
  EXPECT_TRUE(holds(send.run.output, "signtool: 1 packet sent to COM 1")) << send.run.output;
  ASSERT_EQ(relay.sign().waitForExit(5000), 0);
  EXPECT_TRUE(holds(relay.sign().restOfOutput(), "packet 2: accepted, send-all"));
  const std::string packet = readFile("out.txt");
  EXPECT_TRUE(holds(packet, "HELLO") && holds(packet, "WORLD") && !holds(packet, "NOT SENT"));
  EXPECT_EQ(readFile(folder + "/raw.bin"), kQuery + std::string(5, '\0') + packet);
  const std::string transcript = readFile(folder + "/sign.txt");
  EXPECT_EQ(count(transcript, "line: 9600 baud, 8 data bits, parity none, 2 stop bits\n"), 1)
      << transcript;
  EXPECT_FALSE(holds(transcript, "19200")) << transcript;
}

INSTANTIATE_TEST_SUITE_P(Urls, ThroughSer2net, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "Rfc2217" : "RawSocket");
                         });

TEST_F(NetworkSendTest, QueryAndPreviewThroughSer2netAsOverALocalPort) {
  // The query, then the preview's query, its packet and, answered Yes, the
  // send-all of the other messages.
  START_RELAY(relay, "--signature", "2416", "--packets", "4");
  useCom1(relay.rfc2217Url());
  const Measured query = signtool("query");
  EXPECT_EQ(query.run.status, 0) << query.run.output;
  EXPECT_TRUE(holds(query.run.output, "COM 1: the sign answered as a OV2416 (signature 2416)"))
      << query.run.output;
  const Measured preview = signtool("send preview 3 --yes");
  EXPECT_EQ(preview.run.status, 0) << preview.run.output;
  ASSERT_EQ(relay.sign().waitForExit(5000), 0);
  const std::string raw = readFile(folder + "/raw.bin");
  const std::string packet = readFile("out.txt");
  ASSERT_GE(raw.size(), packet.size());
  EXPECT_EQ(raw.substr(raw.size() - packet.size() - 5), std::string(5, '\0') + packet);
  EXPECT_EQ(count(raw, "WORLD"), 2) << readFile(folder + "/sign.txt");  // preview, send-all
}

// A device server paces its line itself, so the link hands it each run of
// bytes between two pauses at once: the NUL bytes and every hundred bytes
// of the packet arrive as one TCP segment each, not one per byte, and the
// close still delivers the last run.
TEST_F(NetworkSendTest, SendAllReachesADeviceServerInOneSegmentPerBurst) {
  for (int n = 3; n < 12; ++n) save(n, "MESSAGE " + std::to_string(n) + " OF THE MORNING", true);
  std::string heard;
  unsigned segmentsIn = 0;
  FakeServer server([&](int fd, FakeServer&) {
    const serialport_test::Bytes got = FakeServer::receive(fd, SIZE_MAX, 8000);  // to the end
    heard.assign(got.begin(), got.end());
    tcp_info info{};
    socklen_t size = sizeof info;
    if (getsockopt(fd, IPPROTO_TCP, TCP_INFO, &info, &size) == 0) segmentsIn = info.tcpi_segs_in;
  });
  useCom1("socket://127.0.0.1:" + std::to_string(server.port()));
  const Measured send = signtool("send all --no-query");
  ASSERT_EQ(send.run.status, 0) << send.run.output;
  server.finish();
  const std::string packet = readFile("out.txt");
  ASSERT_GT(packet.size(), 500u);
  EXPECT_EQ(heard, std::string(5, '\0') + packet);
  // Besides the bursts: the last step of the handshake and the end of the
  // connection with its acknowledgement, and room for a few more. One
  // segment a byte would be hundreds.
  const std::size_t bursts = 1 + (packet.size() + 99) / 100;
  EXPECT_LE(segmentsIn, bursts + 6) << bursts << " bursts";
}

struct FaultRow {
  const char* name;
  const char* scheme;
  void (*server)(int, FakeServer&);  // none: nothing listens
  const char* options;
  const char* reason;
};
void PrintTo(const FaultRow& row, std::ostream* out) { *out << row.name; }

struct ServerFault : NetworkSendTest, ::testing::WithParamInterface<FaultRow> {};

// Each fault ends well within the 10 s a user waits, with one port box that
// says why, a failing status, and the program asleep while it waits (a busy
// wait would take a whole core).
TEST_P(ServerFault, EndsInTimeWithItsReasonOnceAndWithoutBusyWaiting) {
  const FaultRow& row = GetParam();
  std::unique_ptr<FakeServer> server;
  if (row.server) server = std::make_unique<FakeServer>(row.server);
  const int port = server ? server->port() : serialport_test::unusedPort();
  useCom1(std::string(row.scheme) + "://127.0.0.1:" + std::to_string(port));
  const Measured send = signtool(std::string("send all ") + row.options);
  EXPECT_EQ(send.run.status, 3) << send.run.output;
  EXPECT_EQ(count(send.run.output, "Error # 4: Check communication port"), 1) << send.run.output;
  EXPECT_TRUE(holds(send.run.output, row.reason)) << send.run.output;
  EXPECT_FALSE(holds(send.run.output, "All active messages have been sent")) << send.run.output;
  EXPECT_LT(send.wallSeconds, 10.0);
  EXPECT_LT(send.cpuSeconds, 0.25 * send.wallSeconds + 0.3)
      << send.cpuSeconds << " s of CPU in " << send.wallSeconds << " s";
}

void readsAHundredBytesAndHangsUp(int fd, FakeServer&) {
  FakeServer::receive(fd, 100, 5000);
  shutdown(fd, SHUT_RDWR);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ServerFault,
    ::testing::Values(
        FaultRow{"NothingListens", "rfc2217", nullptr, "", "connection refused"},
        FaultRow{"AcceptsAndNeverAnswers", "rfc2217", serialport_test::stayQuiet, "",
                 "no answer from the device server within 3 s"},
        FaultRow{"SendsTelnetGarbage", "rfc2217", serialport_test::sendTelnetGarbage, "",
                 "no answer from the device server within 3 s"},
        FaultRow{"DropsTheConnectionMidSend", "socket", readsAHundredBytesAndHangsUp,
                 "--no-query", "the device server closed the connection"}),
    [](const ::testing::TestParamInfo<FaultRow>& info) { return std::string(info.param.name); });

}  // namespace
