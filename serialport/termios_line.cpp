// Line settings of the termios driver: the raw line every port starts with,
// and setLine with its check of what the device kept.
#include <cctype>

#include "serialport/port_list.h"
#include "serialport/system_errors.h"
#include "serialport/termios_driver.h"

namespace serialport {
namespace {

struct Speed {
  int baud;
  speed_t speed;
};

// The rates up to 57600 that termios can set. Rates above it are illegal,
// and so are 128000 and 256000, which have no termios speed.
constexpr Speed kSpeeds[] = {
    {50, B50},     {75, B75},     {110, B110},   {134, B134},     {150, B150},
    {200, B200},   {300, B300},   {600, B600},   {1200, B1200},   {1800, B1800},
    {2400, B2400}, {4800, B4800}, {9600, B9600}, {19200, B19200}, {38400, B38400},
    {57600, B57600}};

bool speedOfBaud(int baud, speed_t& speed) {
  for (const Speed& entry : kSpeeds) {
    if (entry.baud == baud) {
      speed = entry.speed;
      return true;
    }
  }
  return false;
}

// Mark and space parity are parity bits stuck at 1 and 0 (CMSPAR with
// PARODD for mark, without it for space).
bool parityFlags(char parity, tcflag_t& flags) {
  switch (std::toupper(static_cast<unsigned char>(parity))) {
    case 'E': flags = PARENB; return true;
    case 'O': flags = PARENB | PARODD; return true;
    case 'M': flags = PARENB | CMSPAR | PARODD; return true;
    case 'S': flags = PARENB | CMSPAR; return true;
    case 'N': flags = 0; return true;
    default: return false;
  }
}

bool characterSize(int dataBits, tcflag_t& size) {
  switch (dataBits) {
    case 5: size = CS5; return true;
    case 6: size = CS6; return true;
    case 7: size = CS7; return true;
    case 8: size = CS8; return true;
    default: return false;
  }
}

constexpr tcflag_t kParityMask = PARENB | PARODD | CMSPAR;

// tcsetattr succeeds when the device took any part of the settings, so the
// read-back settings decide.
int checkKept(SerialPort* port, const termios& wanted) {
  const TermiosPort& driver = termiosPort(port);
  const termios& kept = driver.settings;
  if (cfgetospeed(&kept) != cfgetospeed(&wanted) || cfgetispeed(&kept) != cfgetispeed(&wanted)) {
    return reportFailure(port, SERIALPORT_ERROR_BAUD, driver.device, "the device did not take the baud rate");
  }
  if ((kept.c_cflag & CSTOPB) != (wanted.c_cflag & CSTOPB)) {
    return reportFailure(port, SERIALPORT_ERROR_STOP_BITS, driver.device,
                         "the device did not take the stop bits");
  }
  // A pseudo-terminal always keeps 8 data bits and no parity; bytes still
  // pass unchanged, so the line is as good as asked there.
  if (driver.pseudoTerminal) return port->status;
  if ((kept.c_cflag & CSIZE) != (wanted.c_cflag & CSIZE)) {
    return reportFailure(port, SERIALPORT_ERROR_SYSTEM, driver.device,
                         "the device did not take the data bits");
  }
  if ((kept.c_cflag & kParityMask) != (wanted.c_cflag & kParityMask)) {
    return reportFailure(port, SERIALPORT_ERROR_PARITY, driver.device,
                         "the device did not take the parity");
  }
  return port->status;
}

}  // namespace

void makeRawLine(termios& settings) {
  // Input: no break or parity marking or checking, no stripping of the 8th
  // bit, no CR/LF translation and no XON/XOFF, so every byte (0x00, 0x0D,
  // 0x11, 0x13, 0xFF included) reaches the caller as it came off the line.
  settings.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | IGNPAR | PARMRK | INPCK | ISTRIP |
                                             INLCR | IGNCR | ICRNL | IUCLC | IXON | IXOFF | IXANY |
                                             IMAXBEL | IUTF8);
  // Output: no post-processing at all, so 0x0A never becomes CR LF.
  settings.c_oflag &= ~static_cast<tcflag_t>(OPOST | OLCUC | ONLCR | OCRNL | ONOCR | ONLRET | OFILL);
  // No line editing, echo or signals: 0x03 or 0x1A in a packet are data.
  settings.c_lflag &= ~static_cast<tcflag_t>(ISIG | ICANON | IEXTEN | ECHO | ECHOE | ECHOK | ECHONL |
                                             ECHOCTL | ECHOPRT | ECHOKE | FLUSHO | PENDIN | TOSTOP);
  // Receiver on; modem-control lines ignored (the sign has no carrier to
  // wait for); DTR dropped when the last descriptor closes; no hardware
  // flow control until asked for.
  settings.c_cflag |= CREAD | CLOCAL | HUPCL;
  settings.c_cflag &= ~static_cast<tcflag_t>(CRTSCTS);
  // A read returns at once with what has arrived, even nothing.
  settings.c_cc[VMIN] = 0;
  settings.c_cc[VTIME] = 0;
  // The flow-control characters for when XON/XOFF is switched on; no
  // end-of-file character.
  settings.c_cc[VSTART] = 0x11;
  settings.c_cc[VSTOP] = 0x13;
  settings.c_cc[VEOF] = 0;
}

int setLine(SerialPort* port, int baud, char parity, int dataBits, int stopBits) {
  TermiosPort& driver = termiosPort(port);
  speed_t speed = B0;
  tcflag_t parityBits = 0;
  tcflag_t size = 0;
  if (!speedOfBaud(baud, speed)) return storeStatus(port, SERIALPORT_ERROR_BAUD);
  if (!parityFlags(parity, parityBits)) return storeStatus(port, SERIALPORT_ERROR_PARITY);
  if (!characterSize(dataBits, size)) {
    return reportFailure(port, SERIALPORT_ERROR_SYSTEM, driver.device, "data bits must be 5 to 8");
  }
  if (stopBits != 1 && stopBits != 2) return storeStatus(port, SERIALPORT_ERROR_STOP_BITS);

  termios wanted = driver.settings;
  cfsetispeed(&wanted, speed);
  cfsetospeed(&wanted, speed);
  wanted.c_cflag &= ~(CSIZE | kParityMask | CSTOPB);
  wanted.c_cflag |= size | parityBits | (stopBits == 2 ? CSTOPB : 0);
  int result = applySettings(port, wanted, true);
  if (result < 0) return result;
  return checkKept(port, wanted);
}

int baudOfSpeed(speed_t speed) {
  for (const Speed& entry : kSpeeds) {
    if (entry.speed == speed) return entry.baud;
  }
  return 0;
}

}  // namespace serialport
