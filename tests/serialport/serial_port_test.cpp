// The serial port layer on pseudo-terminals.
#include <gtest/gtest.h>
#include <grp.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "serialport/port_list.h"
#include "serialport/serialport.h"
#include "tests/serialport/pty_pair.h"

namespace {

using serialport_test::exclusiveMode;
using serialport_test::hasWord;
using serialport_test::PtyPair;
using serialport_test::waitForReceived;

constexpr unsigned char kAwkwardBytes[] = {0x00, 0x0A, 0x0D, 0x11, 0x13, 0x1A, 0x7F, 0xFF};
constexpr int kAwkwardCount = sizeof kAwkwardBytes;

SerialPort* openSignLine(int portNumber = 0) { return PortOpenMSWin32(portNumber, 9600, 'E', 7, 2); }

// Names each row's test after the row.
struct {
  template <typename Row>
  std::string operator()(const ::testing::TestParamInfo<Row>& info) const {
    return info.param.name;
  }
} rowName;

bool isListed(const SerialPort* port) {
  for (SerialPort* each = serialport::openPorts(); each != nullptr; each = each->next) {
    if (each == port) return true;
  }
  return false;
}

// A port opened on COM1 with the sign's line settings, its device a pty.
class SerialPortTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(sign.ok());
    ASSERT_EQ(SetPortDevice(0, sign.devicePath()), 0);
    port = openSignLine();
    ASSERT_EQ(port->status, 0) << port->systemErrorText;
  }
  void TearDown() override {
    if (port != nullptr) port->operations.close(port);
  }
  int closePort() {
    int result = port->operations.close(port);
    port = nullptr;
    return result;
  }

  PtyPair sign;
  SerialPort* port = nullptr;
};

TEST_F(SerialPortTest, OpensTheConfiguredDeviceAsTheNewestListedRecord) {
  EXPECT_EQ(port->portNumber, 0);
  EXPECT_EQ(port->driverKind, SERIALPORT_DRIVER_SYSTEM);
  // A local line is paced byte by byte by its writer.
  EXPECT_EQ(port->takesBursts, 0);
  EXPECT_NE(port->driverData, nullptr);
  EXPECT_EQ(serialport::openPorts(), port);
  EXPECT_EQ(port->uartWord, 0u);
}

TEST_F(SerialPortTest, LineIsRawAt9600WithTwoStopBits) {
  std::string report = sign.sttyReport();
  ASSERT_FALSE(report.empty());
  EXPECT_NE(report.find("speed 9600 baud;"), std::string::npos) << report;
  for (const char* word : {"cstopb", "-echo", "-icanon", "-isig", "-iexten", "-ixon", "-ixoff",
                           "-crtscts", "-icrnl", "-inlcr", "-igncr", "-istrip", "-onlcr", "-opost",
                           "min = 0", "time = 0"}) {
    EXPECT_TRUE(hasWord(report, word)) << word << " missing in\n" << report;
  }
}

TEST_F(SerialPortTest, CloseClearsExclusiveModeAndUnlinksTheRecord) {
  EXPECT_EQ(exclusiveMode(sign.devicePath()), 1);
  SerialPort* closed = port;
  EXPECT_EQ(closePort(), 0);
  EXPECT_EQ(exclusiveMode(sign.devicePath()), 0);
  EXPECT_FALSE(isListed(closed));
}

struct LineRow {
  const char* name;
  int baud;
  char parity;
  int dataBits;
  int stopBits;
  int expected;
};

// The device is a pty, which keeps 8 data bits and no parity whatever is
// asked; the layer carries on there, so every legal row gives status 0.
void PrintTo(const LineRow& row, std::ostream* out) { *out << row.name; }

const LineRow kLineRows[] = {
    {"lower_case_even_parity", 9600, 'e', 7, 2, 0},
    {"odd_parity", 4800, 'O', 7, 1, 0},
    {"mark_parity", 9600, 'M', 7, 2, 0},
    {"lower_case_space_parity", 9600, 's', 7, 2, 0},
    {"no_parity_8_data_bits_one_stop_bit", 19200, 'N', 8, 1, 0},
    {"highest_legal_rate", 57600, 'E', 7, 2, 0},
    {"unknown_parity_letter", 9600, 'X', 7, 2, SERIALPORT_ERROR_PARITY},
    {"rate_above_57600", 115200, 'E', 7, 2, SERIALPORT_ERROR_BAUD},
    {"rate_128000_has_no_termios_speed", 128000, 'E', 7, 2, SERIALPORT_ERROR_BAUD},
    {"rate_termios_cannot_set", 14400, 'E', 7, 2, SERIALPORT_ERROR_BAUD},
    {"three_stop_bits", 9600, 'E', 7, 3, SERIALPORT_ERROR_STOP_BITS},
    {"zero_stop_bits", 9600, 'E', 7, 0, SERIALPORT_ERROR_STOP_BITS},
    {"nine_data_bits", 9600, 'E', 9, 2, SERIALPORT_ERROR_SYSTEM},
};

class SerialPortLineTest : public SerialPortTest, public ::testing::WithParamInterface<LineRow> {};

TEST_P(SerialPortLineTest, StoresTheResultAndKeepsThePortUsable) {
  const LineRow& row = GetParam();
  EXPECT_EQ(port->operations.setLine(port, row.baud, row.parity, row.dataBits, row.stopBits),
            row.expected);
  EXPECT_EQ(port->status, row.expected);
  std::string report = sign.sttyReport();
  if (row.expected == 0) {
    std::string speed = "speed " + std::to_string(row.baud) + " baud;";
    EXPECT_NE(report.find(speed), std::string::npos) << report;
    EXPECT_TRUE(hasWord(report, row.stopBits == 2 ? "cstopb" : "-cstopb")) << report;
  } else {
    // A refused line leaves the device as it was.
    EXPECT_NE(report.find("speed 9600 baud;"), std::string::npos) << report;
  }
  EXPECT_EQ(port->operations.writeChar(port, 'A'), 0);
  unsigned char got = 0;
  EXPECT_EQ(sign.receive(&got, 1), 1u);
  EXPECT_EQ(got, 'A');
}

INSTANTIATE_TEST_SUITE_P(Rows, SerialPortLineTest, ::testing::ValuesIn(kLineRows), rowName);

TEST(SerialPortOpenTest, IllegalParityStillOpensWithTheDriversOperations) {
  PtyPair sign;
  ASSERT_TRUE(sign.ok());
  ASSERT_EQ(SetPortDevice(0, sign.devicePath()), 0);
  SerialPort* port = PortOpenMSWin32(0, 9600, 'X', 7, 2);
  EXPECT_EQ(port->status, SERIALPORT_ERROR_PARITY);
  EXPECT_EQ(port->operations.rxCount(port), 0);  // not the default's -24
  // The raw line is set even though the line settings were refused.
  EXPECT_TRUE(hasWord(sign.sttyReport(), "-icanon"));
  EXPECT_EQ(port->operations.close(port), 0);
}

TEST_F(SerialPortTest, AwkwardBytesPassUnchangedToTheSign) {
  EXPECT_EQ(port->operations.writeBuffer(port, kAwkwardBytes, kAwkwardCount), 0);
  EXPECT_EQ(port->lastCount, kAwkwardCount);
  for (unsigned char byte : kAwkwardBytes) EXPECT_EQ(port->operations.writeChar(port, byte), 0);

  unsigned char got[2 * kAwkwardCount + 1] = {};
  ASSERT_EQ(sign.receive(got, sizeof got), 2u * kAwkwardCount);
  EXPECT_EQ(std::memcmp(got, kAwkwardBytes, kAwkwardCount), 0);
  EXPECT_EQ(std::memcmp(got + kAwkwardCount, kAwkwardBytes, kAwkwardCount), 0);
}

TEST_F(SerialPortTest, AwkwardBytesPassUnchangedFromTheSign) {
  sign.send(kAwkwardBytes, kAwkwardCount);
  ASSERT_TRUE(waitForReceived(port, kAwkwardCount));
  // Sentinels on both sides catch a read past what was asked for.
  unsigned char buffer[1 + kAwkwardCount + 1];
  std::memset(buffer, 0xA5, sizeof buffer);
  EXPECT_EQ(port->operations.readBuffer(port, buffer + 1, kAwkwardCount), 0);
  EXPECT_EQ(port->lastCount, kAwkwardCount);
  EXPECT_EQ(std::memcmp(buffer + 1, kAwkwardBytes, kAwkwardCount), 0);
  EXPECT_EQ(buffer[0], 0xA5);
  EXPECT_EQ(buffer[1 + kAwkwardCount], 0xA5);

  sign.send(kAwkwardBytes, kAwkwardCount);
  ASSERT_TRUE(waitForReceived(port, kAwkwardCount));
  for (unsigned char byte : kAwkwardBytes) EXPECT_EQ(port->operations.readChar(port), byte);
  EXPECT_EQ(port->status, 0);
}

TEST_F(SerialPortTest, ReadsReturnAtOnceWithWhatHasArrived) {
  unsigned char buffer[10];
  EXPECT_EQ(port->operations.readChar(port), SERIALPORT_ERROR_READ);
  EXPECT_EQ(port->operations.readBuffer(port, buffer, 10), SERIALPORT_ERROR_READ);
  EXPECT_EQ(port->lastCount, 0);
  EXPECT_EQ(port->status, 0);  // an empty queue is no fault

  sign.send("abc", 3);
  ASSERT_TRUE(waitForReceived(port, 3));
  EXPECT_EQ(port->operations.readBuffer(port, buffer, 10), 0);
  EXPECT_EQ(port->lastCount, 3);
  EXPECT_EQ(std::memcmp(buffer, "abc", 3), 0);
}

TEST_F(SerialPortTest, QueueCountsAndQueueTests) {
  EXPECT_EQ(IsRXEmpty(port), 1);
  sign.send("12345", 5);
  ASSERT_TRUE(waitForReceived(port, 5));
  EXPECT_EQ(port->operations.rxCount(port), 5);
  EXPECT_EQ(port->operations.rxSpace(port), SERIALPORT_QUEUE_SIZE - 5);
  EXPECT_EQ(IsRXEmpty(port), 0);
  // A pseudo-terminal hands written bytes straight across.
  EXPECT_EQ(port->operations.writeChar(port, 'x'), 0);
  EXPECT_EQ(port->operations.txCount(port), 0);
  EXPECT_EQ(port->operations.txSpace(port), SERIALPORT_QUEUE_SIZE);
  EXPECT_EQ(IsTXEmpty(port), 1);
  EXPECT_EQ(port->operations.lineStatus(port), 0);

  unsigned char buffer[5];
  EXPECT_EQ(port->operations.readBuffer(port, buffer, 5), 0);
  EXPECT_EQ(IsRXEmpty(port), 1);
  EXPECT_EQ(port->status, 0);
}

TEST_F(SerialPortTest, WriteBufferTakesOnlyWhatTheQueueHoldsAndSaysSo) {
  std::vector<unsigned char> packet(SERIALPORT_QUEUE_SIZE + 50, 'p');
  EXPECT_EQ(port->operations.writeBuffer(port, packet.data(), static_cast<int>(packet.size())),
            SERIALPORT_ERROR_WRITE);
  EXPECT_EQ(port->lastCount, SERIALPORT_QUEUE_SIZE);
  EXPECT_EQ(port->status, SERIALPORT_ERROR_WRITE);
  std::vector<unsigned char> got(packet.size());
  EXPECT_EQ(sign.receive(got.data(), got.size()), static_cast<std::size_t>(SERIALPORT_QUEUE_SIZE));
}

TEST_F(SerialPortTest, SecondOpenOfTheSameDeviceIsRefused) {
  SerialPort* second = openSignLine();
  EXPECT_EQ(second->status, SERIALPORT_ERROR_ACCESS);
  EXPECT_NE(std::strstr(second->systemErrorText, sign.devicePath()), nullptr) << second->systemErrorText;
  EXPECT_EQ(second->operations.close(second), 0);
  // The first opener keeps the device and its exclusive mode.
  EXPECT_EQ(exclusiveMode(sign.devicePath()), 1);
  EXPECT_EQ(port->operations.writeChar(port, 'k'), 0);
  unsigned char got = 0;
  EXPECT_EQ(sign.receive(&got, 1), 1u);
}

TEST(SerialPortOpenTest, DeviceTheUserMayNotOpenNamesItsGroup) {
  if (geteuid() != 0) {
    GTEST_SKIP() << "needs root to hand the device to a group and drop to another user";
  }
  const group* dialout = getgrnam("dialout");
  ASSERT_NE(dialout, nullptr);
  PtyPair sign;
  ASSERT_TRUE(sign.ok());
  // Like a serial device: root's, open to the dialout group only.
  ASSERT_EQ(chown(sign.devicePath(), 0, dialout->gr_gid), 0);
  ASSERT_EQ(chmod(sign.devicePath(), 0660), 0);
  ASSERT_EQ(SetPortDevice(0, sign.devicePath()), 0);
  EXPECT_EXIT(
      {
        if (setgid(65534) != 0 || setuid(65534) != 0) std::_Exit(2);
        SerialPort* port = openSignLine();
        std::fprintf(stderr, "%d %s\n", port->status, port->systemErrorText);
        std::_Exit(port->status == SERIALPORT_ERROR_ACCESS && port->systemError == EACCES ? 0 : 1);
      },
      ::testing::ExitedWithCode(0),
      "-3 /dev/pts/[0-9]+: open: Permission denied \\(the device belongs to group dialout;");
}

struct MissingRow {
  const char* name;
  int portNumber;
  const char* device;  // set for port 1 first, when given
  const char* textPart;
};

void PrintTo(const MissingRow& row, std::ostream* out) { *out << row.name; }

const MissingRow kMissingRows[] = {
    {"no_such_device_file", 1, "/nonexistent/ttyUSB9", "/nonexistent/ttyUSB9: open: No such file"},
    {"not_a_serial_device", 1, "/dev/null", "/dev/null: not a serial device"},
    {"port_number_outside_the_table", 7, nullptr, "COM8: no device is set"},
    {"negative_port_number", -1, nullptr, "COM0: no device is set"},
};

class SerialPortMissingTest : public ::testing::TestWithParam<MissingRow> {};

TEST_P(SerialPortMissingTest, GivesNoPortWithTheReason) {
  const MissingRow& row = GetParam();
  if (row.device != nullptr) {
    ASSERT_EQ(SetPortDevice(row.portNumber, row.device), 0);
  }
  SerialPort* port = openSignLine(row.portNumber);
  EXPECT_EQ(port->status, SERIALPORT_ERROR_NO_PORT);
  EXPECT_EQ(port->portNumber, row.portNumber);
  EXPECT_NE(std::strstr(port->systemErrorText, row.textPart), nullptr) << port->systemErrorText;
  EXPECT_TRUE(isListed(port));
  EXPECT_EQ(port->operations.close(port), 0);
}

INSTANTIATE_TEST_SUITE_P(Rows, SerialPortMissingTest, ::testing::ValuesIn(kMissingRows), rowName);

TEST(SerialPortDeviceTableTest, RefusesWhatItCannotHold) {
  std::string tooLong(SERIALPORT_DEVICE_PATH_SIZE, 'd');
  EXPECT_EQ(SetPortDevice(4, "/dev/ttyS4"), SERIALPORT_ERROR_NO_PORT);
  EXPECT_EQ(SetPortDevice(-1, "/dev/ttyS4"), SERIALPORT_ERROR_NO_PORT);
  EXPECT_EQ(SetPortDevice(2, ""), SERIALPORT_ERROR_SYSTEM);
  EXPECT_EQ(SetPortDevice(2, nullptr), SERIALPORT_ERROR_SYSTEM);
  EXPECT_EQ(SetPortDevice(2, tooLong.c_str()), SERIALPORT_ERROR_SYSTEM);
  EXPECT_EQ(SetPortDevice(2, tooLong.substr(1).c_str()), 0);  // the longest that fits
}

// Operations on the modem lines of a device that has none (a pty answers
// ENOTTY): that operation is unsupported and the port goes on working.
struct OperationRow {
  const char* name;
  std::function<int(SerialPort*)> call;
};

void PrintTo(const OperationRow& row, std::ostream* out) { *out << row.name; }

const OperationRow kNoModemLineRows[] = {
    {"modem_status", [](SerialPort* p) { return p->operations.modemStatus(p); }},
    {"raise_dtr", [](SerialPort* p) { return p->operations.setDtr(p, 1); }},
    {"drop_dtr", [](SerialPort* p) { return p->operations.setDtr(p, 0); }},
    {"raise_rts", [](SerialPort* p) { return p->operations.setRts(p, 1); }},
    {"drop_rts", [](SerialPort* p) { return p->operations.setRts(p, 0); }},
    {"dtr_dsr_handshake_on", [](SerialPort* p) { return p->operations.useDtrDsr(p, 1); }},
    {"dtr_dsr_handshake_off", [](SerialPort* p) { return p->operations.useDtrDsr(p, 0); }},
    {"rts_cts_handshake_off", [](SerialPort* p) { return p->operations.useRtsCts(p, 0); }},
};

class SerialPortNoModemLinesTest : public SerialPortTest, public ::testing::WithParamInterface<OperationRow> {};

TEST_P(SerialPortNoModemLinesTest, OnlyThatOperationIsUnsupported) {
  EXPECT_EQ(GetParam().call(port), SERIALPORT_ERROR_UNSUPPORTED);
  EXPECT_EQ(port->status, SERIALPORT_ERROR_UNSUPPORTED);
  port->operations.clearError(port);
  EXPECT_EQ(port->status, 0);
  EXPECT_EQ(port->operations.writeChar(port, 'z'), 0);
  EXPECT_EQ(IsTXEmpty(port), 1);
  unsigned char got = 0;
  EXPECT_EQ(sign.receive(&got, 1), 1u);
  EXPECT_EQ(got, 'z');
}

INSTANTIATE_TEST_SUITE_P(Rows, SerialPortNoModemLinesTest, ::testing::ValuesIn(kNoModemLineRows), rowName);

// The sign goes away in the middle of a transfer: each call reports the
// fault once and returns; none of them waits or retries, so a caller's
// polling loop ends at the first answer.
TEST_F(SerialPortTest, SignHangingUpMidTransferGivesOneErrorPerCall) {
  EXPECT_EQ(port->operations.writeChar(port, 1), 0);
  sign.hangUp();
  EXPECT_EQ(port->operations.writeChar(port, 2), SERIALPORT_ERROR_WRITE);
  EXPECT_EQ(port->status, SERIALPORT_ERROR_WRITE);
  EXPECT_EQ(port->systemError, EIO);
  EXPECT_NE(std::strstr(port->systemErrorText, "write"), nullptr) << port->systemErrorText;
  EXPECT_LT(IsTXEmpty(port), 0);

  port->operations.clearError(port);
  EXPECT_EQ(port->operations.readChar(port), SERIALPORT_ERROR_READ);
  EXPECT_LT(port->status, 0);
  EXPECT_LT(IsRXEmpty(port), 0);
  EXPECT_EQ(closePort(), 0);
}

// What a record that did not open its device answers.

const OperationRow kDefaultRecordRows[] = {
    {"read_char", [](SerialPort* p) { return p->operations.readChar(p); }},
    {"entry_2", [](SerialPort* p) { return p->operations.unused2(p); }},
    {"write_char", [](SerialPort* p) { return p->operations.writeChar(p, 'a'); }},
    {"set_line", [](SerialPort* p) { return p->operations.setLine(p, 9600, 'E', 7, 2); }},
    {"xon_xoff", [](SerialPort* p) { return p->operations.useXonXoff(p, 1); }},
    {"rts_cts", [](SerialPort* p) { return p->operations.useRtsCts(p, 1); }},
    {"dtr_dsr", [](SerialPort* p) { return p->operations.useDtrDsr(p, 1); }},
    {"set_dtr", [](SerialPort* p) { return p->operations.setDtr(p, 1); }},
    {"set_rts", [](SerialPort* p) { return p->operations.setRts(p, 1); }},
    {"tx_space", [](SerialPort* p) { return p->operations.txSpace(p); }},
    {"tx_count", [](SerialPort* p) { return p->operations.txCount(p); }},
    {"rx_space", [](SerialPort* p) { return p->operations.rxSpace(p); }},
    {"rx_count", [](SerialPort* p) { return p->operations.rxCount(p); }},
    {"clear_tx_buffer", [](SerialPort* p) { return p->operations.clearTxBuffer(p); }},
    {"write_buffer", [](SerialPort* p) { return p->operations.writeBuffer(p, "ab", 2); }},
    {"read_buffer",
     [](SerialPort* p) {
       char buffer[2];
       return p->operations.readBuffer(p, buffer, 2);
     }},
    {"send_break", [](SerialPort* p) { return p->operations.sendBreak(p, 10); }},
    {"modem_status", [](SerialPort* p) { return p->operations.modemStatus(p); }},
    {"line_status", [](SerialPort* p) { return p->operations.lineStatus(p); }},
    {"clear_line_status", [](SerialPort* p) { return p->operations.clearLineStatus(p); }},
    {"entry_23", [](SerialPort* p) { return p->operations.unused23(p); }},
    {"rx_empty", [](SerialPort* p) { return IsRXEmpty(p); }},
};

class SerialPortDefaultsTest : public ::testing::TestWithParam<OperationRow> {};

TEST_P(SerialPortDefaultsTest, AnswerUnsupportedAndStoreIt) {
  ASSERT_EQ(SetPortDevice(3, "/nonexistent/ttyS3"), 0);
  SerialPort* port = openSignLine(3);
  ASSERT_EQ(port->status, SERIALPORT_ERROR_NO_PORT);
  EXPECT_EQ(port->driverData, nullptr);
  EXPECT_EQ(GetParam().call(port), SERIALPORT_ERROR_UNSUPPORTED);
  EXPECT_EQ(port->status, SERIALPORT_ERROR_UNSUPPORTED);
  EXPECT_EQ(port->operations.close(port), 0);
}

INSTANTIATE_TEST_SUITE_P(Rows, SerialPortDefaultsTest, ::testing::ValuesIn(kDefaultRecordRows), rowName);

TEST(SerialPortDefaultRecordTest, OutOfMemoryRecordIsSharedAndSurvivesItsClose) {
  SerialPort* port = serialport::outOfMemoryPort();
  EXPECT_EQ(port->status, SERIALPORT_ERROR_MEMORY);
  EXPECT_EQ(port->portNumber, -1);
  EXPECT_EQ(port->driverKind, -1);
  EXPECT_EQ(port->driverData, nullptr);
  EXPECT_EQ(port->operations.readChar(port), SERIALPORT_ERROR_UNSUPPORTED);
  EXPECT_EQ(port->operations.close(port), 0);  // frees nothing: it is a static
  // The next caller that runs out of memory gets it with its own status again.
  EXPECT_EQ(serialport::outOfMemoryPort(), port);
  EXPECT_EQ(port->status, SERIALPORT_ERROR_MEMORY);
}

std::vector<std::string> printedLines;
void collectLine(const char* line) { printedLines.emplace_back(line); }

TEST(SerialPortDefaultRecordTest, DumpSaysItIsNotSupportedAndTransmitQueueCountsAsEmpty) {
  ASSERT_EQ(SetPortDevice(3, "/nonexistent/ttyS3"), 0);
  SerialPort* port = openSignLine(3);
  EXPECT_EQ(IsTXEmpty(port), 1);
  EXPECT_EQ(port->status, SERIALPORT_ERROR_NO_PORT);  // as before the test
  printedLines.clear();
  EXPECT_EQ(port->operations.dump(port, collectLine), SERIALPORT_ERROR_UNSUPPORTED);
  EXPECT_EQ(printedLines, (std::vector<std::string>{"Port dump not supported for this driver", ""}));
  port->operations.clearError(port);
  EXPECT_EQ(port->status, 0);
  EXPECT_EQ(port->operations.close(port), 0);
}

TEST_F(SerialPortTest, DumpPrintsTheLineSettingsAndState) {
  sign.send("abc", 3);
  ASSERT_TRUE(waitForReceived(port, 3));
  printedLines.clear();
  EXPECT_EQ(port->operations.dump(port, collectLine), 0);
  // The pty keeps 8 data bits and no parity; the rest is as opened.
  const std::vector<std::string> expected = {
      "",
      "Port type:  MS Windows  DCB BaudRate: 9600    ByteSize: 8  Parity: 0",
      "StopBits: 2 fBinary: 1  fRtsControl: 1",
      "Parity: 0  OutCtsFlow: 0  OutDsrFlow: 0  DtrControl: 1  OutX: 0  InX: 0",
      "Null: 0  DtrControl: 1  RtsControl: 1  XonChar: 11  XoffChar: 13",
      "XonLim: 262   XoffLim: 262   EofChr: 00  EvtChr: 00",
      "RX count/free:     3/1047   TX count/free:     0/1050   BREAK/FE/OE/PE: 0000",
      "CE_BREAK:0  CE_FRAME:0  CE_MODE:0 CE_OVERRUN:0",
      "CE_RXOVER:0 CE_RXPARITY:0 CE_TXFULL:0  CTS/DSR/RI/CD: 0000",
      "8250:0000",
  };
  EXPECT_EQ(printedLines, expected);
}

TEST_F(SerialPortTest, XonXoffSwitchesSoftwareFlowControlBothWays) {
  EXPECT_EQ(port->operations.useXonXoff(port, 1), 0);
  std::string report = sign.sttyReport();
  EXPECT_TRUE(hasWord(report, "ixon") && hasWord(report, "ixoff")) << report;
  EXPECT_EQ(port->operations.useXonXoff(port, 0), 0);
  report = sign.sttyReport();
  EXPECT_TRUE(hasWord(report, "-ixon") && hasWord(report, "-ixoff")) << report;
  EXPECT_EQ(port->status, 0);
}

TEST(SerialPortListTest, ListsNewestFirstAndCloseUnlinks) {
  PtyPair first, second;
  ASSERT_TRUE(first.ok() && second.ok());
  ASSERT_EQ(SetPortDevice(0, first.devicePath()), 0);
  ASSERT_EQ(SetPortDevice(1, second.devicePath()), 0);
  ASSERT_EQ(SetPortDevice(2, "/nonexistent/ttyS2"), 0);
  SerialPort* a = openSignLine(0);
  SerialPort* b = openSignLine(1);
  SerialPort* failed = openSignLine(2);
  ASSERT_EQ(a->status, 0);
  ASSERT_EQ(b->status, 0);
  EXPECT_EQ(serialport::openPorts(), failed);
  EXPECT_EQ(failed->next, b);
  EXPECT_EQ(b->next, a);

  EXPECT_EQ(b->operations.close(b), 0);
  EXPECT_EQ(failed->next, a);
  EXPECT_EQ(failed->operations.close(failed), 0);
  EXPECT_EQ(serialport::openPorts(), a);
  EXPECT_EQ(a->operations.close(a), 0);
  EXPECT_EQ(serialport::openPorts(), nullptr);
}

// Runs after the layer's exit routine, which the first open registers later.
const char* exitCheckDevices[2];
void reportWhatExitLeft() {
  int left = 0;
  for (SerialPort* port = serialport::openPorts(); port != nullptr; port = port->next) ++left;
  std::fprintf(stderr, "left %d exclusive %d %d\n", left, exclusiveMode(exitCheckDevices[0]),
               exclusiveMode(exitCheckDevices[1]));
}

TEST(SerialPortListTest, ExitRoutineClosesEveryOpenRecord) {
  // A fresh process, so that the layer registers its exit routine after ours.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        PtyPair first;
        PtyPair second;
        exitCheckDevices[0] = first.devicePath();
        exitCheckDevices[1] = second.devicePath();
        std::atexit(reportWhatExitLeft);
        SetPortDevice(0, first.devicePath());
        SetPortDevice(1, second.devicePath());
        SetPortDevice(2, "/nonexistent/ttyS2");
        openSignLine(0);
        openSignLine(1);
        openSignLine(2);
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "left 0 exclusive 0 0");
}

}  // namespace
