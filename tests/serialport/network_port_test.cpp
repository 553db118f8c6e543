// The serial layer's network driver against device servers played by the
// test on loopback: the RFC 2217 negotiation and telnet's escaping, reads and
// writes with the contracts of the termios driver, and every way a server
// can fail, each ending within the driver's time limits with its reason.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <string>

#include "serialport/serialport.h"
#include "tests/serialport/fake_server.h"

namespace {

using serialport_test::Bytes;
using serialport_test::EchoingComPortServer;
using serialport_test::FakeServer;
using serialport_test::sendTelnetGarbage;
using serialport_test::stayQuiet;

SerialPort* openUrl(const std::string& url) {
  EXPECT_EQ(SetPortDevice(0, url.c_str()), 0);
  return PortOpenMSWin32(0, 9600, 'E', 7, 2);
}

std::string url(const char* scheme, int port) {
  return std::string(scheme) + "://127.0.0.1:" + std::to_string(port);
}

bool contains(const Bytes& haystack, const Bytes& needle) {
  return std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end()) != haystack.end();
}

// Polls the port for up to a second until `n` bytes can be read.
Bytes readAll(SerialPort* port, std::size_t n) {
  Bytes got;
  for (int i = 0; i < 1000 && got.size() < n; ++i) {
    const int c = port->operations.readChar(port);
    if (c >= 0) {
      got.push_back(static_cast<std::uint8_t>(c));
    } else {
      usleep(1000);
    }
  }
  return got;
}

std::string dump(SerialPort* port) {
  static std::string text;
  text.clear();
  port->operations.dump(port, [](const char* line) { text += std::string(line) + "\n"; });
  return text;
}

TEST(NetworkPort, Rfc2217SetsTheLineEscapesIacBothWaysAndRefusesOtherOptions) {
  EchoingComPortServer script;
  FakeServer server([&](int fd, FakeServer& s) { script(fd, s); });
  SerialPort* port = openUrl(url("rfc2217", server.port()));
  ASSERT_EQ(port->status, 0) << port->systemErrorText;
  EXPECT_EQ(port->driverKind, SERIALPORT_DRIVER_NETWORK);
  EXPECT_EQ(port->takesBursts, 1);
  // Nothing has arrived: a read answers at once.
  EXPECT_EQ(port->operations.readChar(port), SERIALPORT_ERROR_READ);
  EXPECT_EQ(IsRXEmpty(port), 1);

  const std::uint8_t out[] = {0x41, 0xFF, 0x0D, 0x00, 0x13};
  ASSERT_EQ(port->operations.writeBuffer(port, out, sizeof out), 0);
  EXPECT_EQ(port->lastCount, 5);
  // The echo comes back doubled on the wire and single in the port.
  EXPECT_EQ(readAll(port, 5), Bytes(out, out + sizeof out));
  EXPECT_EQ(IsTXEmpty(port), 1);
  EXPECT_NE(dump(port).find("Server has: 9600 baud, parity even, 7 data bits, stop size 2"),
            std::string::npos)
      << dump(port);
  EXPECT_EQ(port->operations.close(port), 0);
  server.finish();

  const std::uint8_t kIac = 255, kSb = 250, kSe = 240;
  EXPECT_TRUE(contains(script.heard, {kIac, 251, 44}));  // WILL COM-PORT-OPTION
  EXPECT_TRUE(contains(script.heard, {kIac, kSb, 44, 1, 0x00, 0x00, 0x25, 0x80, kIac, kSe}));
  EXPECT_TRUE(contains(script.heard, {kIac, kSb, 44, 2, 7, kIac, kSe}));
  EXPECT_TRUE(contains(script.heard, {kIac, kSb, 44, 3, 3, kIac, kSe}));  // even
  EXPECT_TRUE(contains(script.heard, {kIac, kSb, 44, 4, 2, kIac, kSe}));  // 2 stop bits
  EXPECT_TRUE(contains(script.heard, {kIac, kSb, 44, 5, 1, kIac, kSe}));  // no flow control
  EXPECT_TRUE(contains(script.heard, {kIac, 252, 24}));  // WONT TERMINAL-TYPE
  EXPECT_TRUE(contains(script.heard, {kIac, 254, 1}));   // DONT ECHO
  EXPECT_TRUE(contains(script.heard, {0x41, kIac, kIac, 0x0D, 0x00, 0x13}));
  EXPECT_EQ(script.data, Bytes(out, out + sizeof out));
}

TEST(NetworkPort, RawSocketNegotiatesNothingAndPassesEveryByte) {
  Bytes heard;
  FakeServer server([&](int fd, FakeServer&) {
    heard = FakeServer::receive(fd, 3, 2000);
    FakeServer::send(fd, {0xFF, 0xFB, 0x2C});
    FakeServer::receive(fd, 1, 2000);  // until the client closes
  });
  SerialPort* port = openUrl(url("socket", server.port()));
  ASSERT_EQ(port->status, 0) << port->systemErrorText;
  const std::uint8_t out[] = {0xFF, 0x00, 0x0A};
  ASSERT_EQ(port->operations.writeBuffer(port, out, 3), 0);
  EXPECT_EQ(readAll(port, 3), (Bytes{0xFF, 0xFB, 0x2C}));
  port->operations.close(port);
  server.finish();
  EXPECT_EQ(heard, Bytes(out, out + 3));
}

// The close leaves the server a moment with the last bytes before the end
// of the connection follows them: ser2net can lose bytes that reach it just
// before the end.
TEST(NetworkPort, TheEndOfTheConnectionFollowsTheLastBytesAfterAMoment) {
  using Clock = std::chrono::steady_clock;
  bool byteBeforeEnd = false;
  FakeServer server([&](int fd, FakeServer&) {
    byteBeforeEnd = !FakeServer::receive(fd, 1, 2000).empty();
    while (!FakeServer::receive(fd, 1, 2000).empty()) {
    }
  });
  SerialPort* port = openUrl(url("socket", server.port()));
  ASSERT_EQ(port->status, 0) << port->systemErrorText;
  // Measured on our side: a busy machine can only make the close longer,
  // while the server may see the byte late and the end on time.
  const Clock::time_point written = Clock::now();
  ASSERT_EQ(port->operations.writeChar(port, 'A'), 0);
  port->operations.close(port);
  const Clock::time_point closed = Clock::now();
  server.finish();
  EXPECT_TRUE(byteBeforeEnd);
  EXPECT_GE(closed - written, std::chrono::milliseconds(9));
}

// The line settings of the open are checked before the network is touched,
// with the codes of the termios driver.
TEST(NetworkPort, IllegalLineSettingsKeepTheirCodes) {
  FakeServer server([](int fd, FakeServer& s) {
    while (!s.stopping() && !FakeServer::receive(fd, 1, 50).empty()) {
    }
  });
  ASSERT_EQ(SetPortDevice(0, url("socket", server.port()).c_str()), 0);
  SerialPort* port = PortOpenMSWin32(0, 9600, 'X', 7, 2);
  EXPECT_EQ(port->status, SERIALPORT_ERROR_PARITY);
  EXPECT_EQ(port->operations.setLine(port, 70000, 'E', 7, 2), SERIALPORT_ERROR_BAUD);
  EXPECT_EQ(port->operations.setLine(port, 9600, 'e', 7, 3), SERIALPORT_ERROR_STOP_BITS);
  port->operations.close(port);
}

struct FaultRow {
  const char* name;
  const char* scheme;
  // The server's whole conduct; none: nothing listens.
  std::function<void(int, FakeServer&)> server;
  const char* host;  // where the URL points, "" for the fake server
  int status;
  const char* reason;
};
void PrintTo(const FaultRow& row, std::ostream* out) { *out << row.name; }

struct OpenFault : ::testing::TestWithParam<FaultRow> {};

// Each fault ends the open within the 3 s of one step (and a little), with
// a negative status and the reason that tells it from the others.
TEST_P(OpenFault, EndsTheOpenInTimeWithItsReason) {
  const FaultRow& row = GetParam();
  std::unique_ptr<FakeServer> server;
  if (row.server) server = std::make_unique<FakeServer>(row.server);
  const int port = server ? server->port() : serialport_test::unusedPort();
  const std::string device = *row.host ? std::string(row.scheme) + "://" + row.host
                                       : url(row.scheme, port);
  const auto start = std::chrono::steady_clock::now();
  SerialPort* record = openUrl(device);
  const auto took = std::chrono::steady_clock::now() - start;
  EXPECT_EQ(record->status, row.status) << record->systemErrorText;
  EXPECT_NE(std::strstr(record->systemErrorText, row.reason), nullptr) << record->systemErrorText;
  EXPECT_NE(std::strstr(record->systemErrorText, device.c_str()), nullptr);
  EXPECT_LT(took, std::chrono::milliseconds(4500));
  // A failed open keeps no connection and answers "not supported".
  EXPECT_EQ(record->operations.writeChar(record, 'A'), SERIALPORT_ERROR_UNSUPPORTED);
  record->operations.close(record);
}

void refusesComPort(int fd, FakeServer& server) {
  FakeServer::send(fd, {0xFF, 0xFE, 44});  // DONT COM-PORT-OPTION
  stayQuiet(fd, server);
}
void takesOptionThenGoesQuiet(int fd, FakeServer& server) {
  FakeServer::send(fd, {0xFF, 0xFD, 44});  // DO COM-PORT-OPTION, then no answers
  stayQuiet(fd, server);
}
void hangsUp(int, FakeServer&) {}

INSTANTIATE_TEST_SUITE_P(
    Rows, OpenFault,
    ::testing::Values(
        FaultRow{"NothingListens", "rfc2217", nullptr, "", SERIALPORT_ERROR_NO_PORT,
                 "connection refused"},
        FaultRow{"UnknownHost", "socket", nullptr, "no-such-host.invalid:4001",
                 SERIALPORT_ERROR_NO_PORT, "unknown host no-such-host.invalid"},
        FaultRow{"MalformedUrl", "socket", nullptr, "sign server:4001", SERIALPORT_ERROR_NO_PORT,
                 "no host name has"},
        FaultRow{"AcceptsAndNeverAnswers", "rfc2217", stayQuiet, "", SERIALPORT_ERROR_SYSTEM,
                 "no answer from the device server within 3 s"},
        FaultRow{"LeavesTheLineSettingsUnanswered", "rfc2217", takesOptionThenGoesQuiet, "",
                 SERIALPORT_ERROR_SYSTEM, "within 3 s (the line settings)"},
        FaultRow{"RefusesTheComPortOption", "rfc2217", refusesComPort, "",
                 SERIALPORT_ERROR_UNSUPPORTED, "refused RFC 2217"},
        FaultRow{"HangsUpAtOnce", "rfc2217", hangsUp, "", SERIALPORT_ERROR_SYSTEM,
                 "closed the connection"},
        FaultRow{"SendsTelnetGarbage", "rfc2217", sendTelnetGarbage, "", SERIALPORT_ERROR_SYSTEM,
                 "no answer from the device server"}),
    [](const ::testing::TestParamInfo<FaultRow>& info) { return std::string(info.param.name); });

TEST(NetworkPort, ServerThatDropsTheConnectionMidSendFailsTheNextWriteWithTheReason) {
  FakeServer server([](int fd, FakeServer&) { FakeServer::receive(fd, 10, 2000); });
  SerialPort* port = openUrl(url("socket", server.port()));
  ASSERT_EQ(port->status, 0) << port->systemErrorText;
  int result = 0;
  int written = 0;
  for (; written < 2000 && result == 0; ++written) {
    result = port->operations.writeChar(port, 'A');
    usleep(1000);
  }
  EXPECT_EQ(result, SERIALPORT_ERROR_WRITE);
  EXPECT_LT(written, 2000);
  EXPECT_TRUE(std::strstr(port->systemErrorText, "closed the connection") != nullptr ||
              std::strstr(port->systemErrorText, "reset") != nullptr)
      << port->systemErrorText;
  EXPECT_LT(IsTXEmpty(port), 0);
  port->operations.close(port);
}

// Bytes that the server does not take have not left: the transmit queue
// stays full and a write takes only what fits, as on a held serial line.
TEST(NetworkPort, ServerThatStopsReadingFillsTheTransmitQueue) {
  FakeServer server(stayQuiet, 2048);
  SerialPort* port = openUrl(url("socket", server.port()));
  ASSERT_EQ(port->status, 0) << port->systemErrorText;
  const Bytes block(SERIALPORT_QUEUE_SIZE, 'A');
  int full = 0;
  for (int round = 0; round < 2000 && full == 0; ++round) {
    if (port->operations.writeBuffer(port, block.data(), static_cast<int>(block.size())) < 0)
      full = round;
  }
  EXPECT_GT(full, 0);
  EXPECT_EQ(IsTXEmpty(port), 0);
  EXPECT_EQ(port->operations.txSpace(port), 0);
  const auto start = std::chrono::steady_clock::now();
  port->operations.close(port);  // gives up on the held bytes after its wait
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(2500));
}

}  // namespace
