// The dump operation of the termios driver: the port's settings and state as
// the same ten lines the layer has always printed, filled from termios.
#include <cstdio>

#include "serialport/termios_driver.h"

namespace serialport {
namespace {

// The parity numbers the dump prints: none, odd, even, mark, space.
int parityNumber(tcflag_t flags) {
  if (!(flags & PARENB)) return 0;
  if (flags & CMSPAR) return (flags & PARODD) ? 3 : 4;
  return (flags & PARODD) ? 1 : 2;
}

int dataBitsOf(tcflag_t flags) {
  switch (flags & CSIZE) {
    case CS5: return 5;
    case CS6: return 6;
    case CS7: return 7;
    default: return 8;
  }
}

int bit(std::uint32_t bits, std::uint32_t mask) { return (bits & mask) ? 1 : 0; }

}  // namespace

int dumpPort(SerialPort* port, SerialPortPrintLine printLine) {
  const TermiosPort& driver = termiosPort(port);
  QueueCounts counts{};
  refreshQueues(port, counts);
  const termios& line = driver.settings;
  const tcflag_t control = line.c_cflag;
  const tcflag_t input = line.c_iflag;
  const int byteLimit = static_cast<int>(driver.rxQueueSize / 4);
  const std::uint32_t errors = driver.errorBits;
  int modem = modemLineBits(driver);
  if (modem < 0) modem = 0;  // no modem lines: none of them is up
  const int dtr = driver.dtrControl;
  const int rts = driver.rtsControl;

  char text[200];
  printLine("");
  std::snprintf(text, sizeof text, "Port type:  MS Windows  DCB BaudRate: %-6d  ByteSize: %1d  Parity: %1d",
                baudOfSpeed(cfgetospeed(&line)), dataBitsOf(control), parityNumber(control));
  printLine(text);
  std::snprintf(text, sizeof text, "StopBits: %1d fBinary: %1d  fRtsControl: %1d",
                (control & CSTOPB) ? 2 : 0, 1, rts);
  printLine(text);
  std::snprintf(text, sizeof text,
                "Parity: %1d  OutCtsFlow: %1d  OutDsrFlow: %1d  DtrControl: %1d  OutX: %1d  InX: %1d",
                bit(input, INPCK), bit(control, CRTSCTS), 0, dtr, bit(input, IXON), bit(input, IXOFF));
  printLine(text);
  std::snprintf(text, sizeof text, "Null: %1d  DtrControl: %1d  RtsControl: %1d  XonChar: %02x  XoffChar: %02x",
                0, dtr, rts, line.c_cc[VSTART], line.c_cc[VSTOP]);
  printLine(text);
  std::snprintf(text, sizeof text, "XonLim: %-5u XoffLim: %-5u EofChr: %02x  EvtChr: %02x",
                static_cast<unsigned>(byteLimit), static_cast<unsigned>(byteLimit), line.c_cc[VEOF], 0);
  printLine(text);
  std::snprintf(text, sizeof text, "RX count/free: %5d/%-5d  TX count/free: %5d/%-5d  BREAK/FE/OE/PE: %d%d%d%d",
                counts.received, queueSpace(driver.rxQueueSize, counts.received), counts.queued,
                queueSpace(driver.txQueueSize, counts.queued), bit(errors, kErrorBreak),
                bit(errors, kErrorFrame), bit(errors, kErrorOverrun), bit(errors, kErrorRxParity));
  printLine(text);
  std::snprintf(text, sizeof text, "CE_BREAK:%d  CE_FRAME:%d  CE_MODE:%d CE_OVERRUN:%d",
                bit(errors, kErrorBreak), bit(errors, kErrorFrame), bit(errors, kErrorMode),
                bit(errors, kErrorOverrun));
  printLine(text);
  std::snprintf(text, sizeof text, "CE_RXOVER:%d CE_RXPARITY:%d CE_TXFULL:%d  CTS/DSR/RI/CD: %d%d%d%d",
                bit(errors, kErrorRxOver), bit(errors, kErrorRxParity), bit(errors, kErrorTxFull),
                bit(modem, SERIALPORT_MODEM_CTS), bit(modem, SERIALPORT_MODEM_DSR),
                bit(modem, SERIALPORT_MODEM_RI), bit(modem, SERIALPORT_MODEM_CD));
  printLine(text);
  std::snprintf(text, sizeof text, "8250:%04x", port->uartWord);
  printLine(text);
  return 0;
}

}  // namespace serialport
