// The system serial driver over POSIX termios (Linux).
//
// The port is opened non-blocking and kept so: reads return at once with what
// has arrived and writes queue what fits without waiting, as callers poll the
// queues themselves. The port is exclusive twice over: an advisory flock on
// the device (which also stops a second opener running as root) and
// TIOCEXCL (which stops other programs that do not lock).
#include "serialport/termios_driver.h"

#include <fcntl.h>
#include <linux/serial.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "serialport/port_devices.h"
#include "serialport/port_list.h"
#include "serialport/system_errors.h"

namespace serialport {
namespace {

// Longest time close waits for a stalled device beyond what the queued
// bytes need on the line.
constexpr int kDrainMarginMilliseconds = 200;
// Start bit, 7 data bits, parity and 2 stop bits.
constexpr int kBitsPerCharacter = 11;

std::int64_t monotonicMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return std::int64_t{now.tv_sec} * 1000 + now.tv_nsec / 1000000;
}

void sleepOneMillisecond() {
  timespec pause{0, 1000000};
  nanosleep(&pause, nullptr);
}

void waitMilliseconds(int ms) {
  std::int64_t end = monotonicMilliseconds() + ms;
  while (monotonicMilliseconds() < end) sleepOneMillisecond();
}

// Modem-line and break requests on a device without such lines (a
// pseudo-terminal) fail with ENOTTY or EINVAL: that operation is then
// unsupported, and the port stays usable for everything else.
bool noSuchLine(int error) { return error == ENOTTY || error == EINVAL; }

int deviceError(SerialPort* port, int code, const char* action) {
  return reportSystemError(port, code, errno, termiosPort(port).device, action);
}

// Unix98 pseudo-terminal slaves have majors 136 to 143, the old BSD ones 3.
bool isPseudoTerminal(int fd) {
  struct stat info;
  if (fstat(fd, &info) != 0) return false;
  unsigned int deviceMajor = major(info.st_rdev);
  return (deviceMajor >= 136 && deviceMajor <= 143) || deviceMajor == 3;
}

// Adds the kinds of line error whose totals grew since the last look. Most
// pseudo-terminals and many USB adapters keep no totals; they then never
// report a line error, and after the first look they are not asked again.
void collectLineErrors(TermiosPort& driver) {
  serial_icounter_struct totals{};
  if (!driver.keepsErrorTotals) return;
  if (ioctl(driver.fd, TIOCGICOUNT, &totals) != 0) {
    driver.keepsErrorTotals = false;
    return;
  }
  LineErrorTotals& last = driver.errorTotals;
  if (totals.frame > last.frame) driver.errorBits |= kErrorFrame;
  if (totals.overrun > last.overrun) driver.errorBits |= kErrorOverrun;
  if (totals.parity > last.parity) driver.errorBits |= kErrorRxParity;
  if (totals.brk > last.breaks) driver.errorBits |= kErrorBreak;
  if (totals.buf_overrun > last.bufferOverrun) driver.errorBits |= kErrorRxOver;
  last = {totals.frame, totals.overrun, totals.parity, totals.brk, totals.buf_overrun};
}

// The bytes in the system's transmit queue, kept as the bound for the next
// writes; or the stored error.
int countTransmitQueue(SerialPort* port) {
  TermiosPort& driver = termiosPort(port);
  int queued = 0;
  if (ioctl(driver.fd, TIOCOUTQ, &queued) != 0) {
    return deviceError(port, SERIALPORT_ERROR_SYSTEM, "transmit queue count");
  }
  driver.queuedAtMost = queued;
  return queued;
}

int changeModemLines(SerialPort* port, int lines, bool on) {
  if (ioctl(termiosPort(port).fd, on ? TIOCMBIS : TIOCMBIC, &lines) == 0) return 0;
  if (noSuchLine(errno)) return storeStatus(port, SERIALPORT_ERROR_UNSUPPORTED);
  return deviceError(port, SERIALPORT_ERROR_SYSTEM, "modem lines");
}

int readBuffer(SerialPort* port, void* bytes, int n) {
  TermiosPort& driver = termiosPort(port);
  port->lastCount = 0;
  QueueCounts counts{};
  if (refreshQueues(port, counts) < 0 || counts.received == 0) return SERIALPORT_ERROR_READ;
  int wanted = std::min(n, counts.received);
  if (wanted <= 0) return 0;
  ssize_t got = read(driver.fd, bytes, static_cast<std::size_t>(wanted));
  if (got > 0) {
    port->lastCount = static_cast<int>(got);
    return 0;
  }
  // Bytes were waiting, yet none came: the device has hung up (read gives 0
  // with POLLHUP) or failed. Say so once in status; no retry.
  if (got == 0) {
    reportSystemError(port, SERIALPORT_ERROR_SYSTEM, EIO, driver.device, "read (the device hung up)");
  } else if (errno != EAGAIN) {
    deviceError(port, SERIALPORT_ERROR_SYSTEM, "read");
  }
  return SERIALPORT_ERROR_READ;
}

int readChar(SerialPort* port) {
  unsigned char byte = 0;
  int result = readBuffer(port, &byte, 1);
  return result < 0 ? result : byte;
}

// Room in the transmit queue for `wanted` bytes, counted again only when
// the last count does not already leave that much. A failed count leaves
// the queue taken as empty; the write then meets the same fault and reports
// it.
int transmitRoom(SerialPort* port, int wanted) {
  TermiosPort& driver = termiosPort(port);
  if (queueSpace(driver.txQueueSize, driver.queuedAtMost) < wanted &&
      refreshTransmitQueue(port) < 0)
    driver.queuedAtMost = 0;
  return queueSpace(driver.txQueueSize, driver.queuedAtMost);
}

int writeBuffer(SerialPort* port, const void* bytes, int n) {
  TermiosPort& driver = termiosPort(port);
  port->lastCount = 0;
  int accepted = std::min(n, transmitRoom(port, n));
  if (accepted > 0) {
    ssize_t put = write(driver.fd, bytes, static_cast<std::size_t>(accepted));
    if (put >= 0) {
      port->lastCount = static_cast<int>(put);
      driver.queuedAtMost += static_cast<int>(put);
    } else if (errno != EAGAIN) {
      deviceError(port, SERIALPORT_ERROR_WRITE, "write");
    }
  }
  if (port->lastCount < n) return storeStatus(port, SERIALPORT_ERROR_WRITE);
  return 0;
}

int writeChar(SerialPort* port, int c) {
  unsigned char byte = static_cast<unsigned char>(c);
  return writeBuffer(port, &byte, 1);
}

int useXonXoff(SerialPort* port, int on) {
  termios wanted = termiosPort(port).settings;
  if (on) {
    wanted.c_iflag |= IXON | IXOFF;
  } else {
    wanted.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF);
  }
  return applySettings(port, wanted);
}

int setDtr(SerialPort* port, int on) {
  int result = changeModemLines(port, TIOCM_DTR, on != 0);
  if (result == 0) termiosPort(port).dtrControl = on ? kControlEnabled : kControlDisabled;
  return result;
}

int setRts(SerialPort* port, int on) {
  int result = changeModemLines(port, TIOCM_RTS, on != 0);
  if (result == 0) termiosPort(port).rtsControl = on ? kControlEnabled : kControlDisabled;
  return result;
}

// With CRTSCTS the kernel drives RTS itself; without it RTS is dropped.
int useRtsCts(SerialPort* port, int on) {
  TermiosPort& driver = termiosPort(port);
  termios wanted = driver.settings;
  if (on) {
    wanted.c_cflag |= CRTSCTS;
  } else {
    wanted.c_cflag &= ~static_cast<tcflag_t>(CRTSCTS);
  }
  int result = applySettings(port, wanted);
  if (result < 0) return result;
  if (!on) return setRts(port, 0);
  driver.rtsControl = kControlHandshake;
  return 0;
}

// termios has no DSR/DTR handshake; switching it off drops DTR.
int useDtrDsr(SerialPort* port, int on) {
  if (on) return storeStatus(port, SERIALPORT_ERROR_UNSUPPORTED);
  return setDtr(port, 0);
}

int txCount(SerialPort* port) { return refreshTransmitQueue(port); }

int rxCount(SerialPort* port) {
  QueueCounts counts{};
  int result = refreshQueues(port, counts);
  return result < 0 ? result : counts.received;
}

int txSpace(SerialPort* port) {
  int queued = txCount(port);
  return queued < 0 ? queued : queueSpace(termiosPort(port).txQueueSize, queued);
}

int rxSpace(SerialPort* port) {
  int received = rxCount(port);
  return received < 0 ? received : queueSpace(termiosPort(port).rxQueueSize, received);
}

int clearTxBuffer(SerialPort* port) {
  if (tcflush(termiosPort(port).fd, TCOFLUSH) == 0) return 0;
  return deviceError(port, SERIALPORT_ERROR_SYSTEM, "discard the transmit queue");
}

int sendBreak(SerialPort* port, int ms) {
  int fd = termiosPort(port).fd;
  if (ioctl(fd, TIOCSBRK) != 0) {
    if (noSuchLine(errno)) return storeStatus(port, SERIALPORT_ERROR_UNSUPPORTED);
    return deviceError(port, SERIALPORT_ERROR_SYSTEM, "start a break");
  }
  waitMilliseconds(ms);
  if (ioctl(fd, TIOCCBRK) != 0) return deviceError(port, SERIALPORT_ERROR_SYSTEM, "end a break");
  return 0;
}

int modemStatus(SerialPort* port) {
  int bits = modemLineBits(termiosPort(port));
  if (bits >= 0) return bits;
  if (noSuchLine(errno)) return storeStatus(port, SERIALPORT_ERROR_UNSUPPORTED);
  return deviceError(port, SERIALPORT_ERROR_SYSTEM, "modem status");
}

int lineStatus(SerialPort* port) {
  QueueCounts counts{};
  int result = refreshQueues(port, counts);
  if (result < 0) return result;
  std::uint32_t bits = termiosPort(port).errorBits;
  return ((bits & kErrorBreak) ? SERIALPORT_LINE_BREAK : 0) |
         ((bits & kErrorFrame) ? SERIALPORT_LINE_FRAMING : 0) |
         ((bits & kErrorOverrun) ? SERIALPORT_LINE_OVERRUN : 0) |
         ((bits & kErrorRxParity) ? SERIALPORT_LINE_PARITY : 0);
}

int clearLineStatus(SerialPort* port) {
  termiosPort(port).errorBits = 0;
  return 0;
}

// tcdrain could wait forever on a stalled line, and close() itself waits up
// to the driver's closing time for unsent bytes. So wait only as long as the
// queued bytes need at the line's baud. True when the queue is empty.
bool drainTransmitQueue(const TermiosPort& driver) {
  int queued = 0;
  if (ioctl(driver.fd, TIOCOUTQ, &queued) != 0 || queued <= 0) return true;
  int baud = std::max(50, baudOfSpeed(cfgetospeed(&driver.settings)));
  std::int64_t deadline = monotonicMilliseconds() +
                          std::int64_t{queued} * kBitsPerCharacter * 1000 / baud +
                          kDrainMarginMilliseconds;
  while (monotonicMilliseconds() < deadline) {
    sleepOneMillisecond();
    if (ioctl(driver.fd, TIOCOUTQ, &queued) != 0 || queued <= 0) return true;
  }
  return false;
}

// Undoes an open: exclusive mode belongs to the device, not to the
// descriptor, so it is cleared before closing (only when we set it).
int releaseDevice(int fd, bool exclusive) {
  if (exclusive) ioctl(fd, TIOCNXCL);
  return close(fd);
}

int closePort(SerialPort* port) {
  TermiosPort& driver = termiosPort(port);
  // Only what could not leave is discarded: a pseudo-terminal counts no
  // queue, and flushing it would drop bytes still on their way across.
  const bool drained = drainTransmitQueue(driver);
  int lines = TIOCM_DTR | TIOCM_RTS;
  ioctl(driver.fd, TIOCMBIC, &lines);  // a device without modem lines has nothing to drop
  if (!drained) tcflush(driver.fd, TCOFLUSH);
  int result = 0;
  if (releaseDevice(driver.fd, true) != 0) result = codeForSystemError(errno);
  std::free(port->driverData);
  freePortRecord(port);
  return result;
}

void installTermiosOperations(SerialPortOperations& operations) {
  operations.readChar = readChar;
  operations.writeChar = writeChar;
  operations.close = closePort;
  operations.setLine = setLine;
  operations.useXonXoff = useXonXoff;
  operations.useRtsCts = useRtsCts;
  operations.useDtrDsr = useDtrDsr;
  operations.setDtr = setDtr;
  operations.setRts = setRts;
  operations.txSpace = txSpace;
  operations.txCount = txCount;
  operations.rxSpace = rxSpace;
  operations.rxCount = rxCount;
  operations.clearTxBuffer = clearTxBuffer;
  operations.writeBuffer = writeBuffer;
  operations.readBuffer = readBuffer;
  operations.dump = dumpPort;
  operations.sendBreak = sendBreak;
  operations.modemStatus = modemStatus;
  operations.lineStatus = lineStatus;
  operations.clearLineStatus = clearLineStatus;
}

// Opens the device exclusively and sets the raw line. 0, or the stored
// error, with the device closed again.
int openDevice(SerialPort* port, TermiosPort& driver) {
  const char* device = portDevicePath(port->portNumber);
  if (device == nullptr) {
    char name[16];
    std::snprintf(name, sizeof name, "COM%d", port->portNumber + 1);
    return reportFailure(port, SERIALPORT_ERROR_NO_PORT, name, "no device is set for this port");
  }
  std::strcpy(driver.device, device);
  // O_NONBLOCK: the open must not wait for carrier detect, and reads and
  // writes must return at once.
  int fd = open(device, O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return reportSystemError(port, codeForSystemError(errno), errno, device, "open");
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    int error = errno == EWOULDBLOCK ? EBUSY : errno;
    releaseDevice(fd, false);
    return reportSystemError(port, codeForSystemError(error), error, device, "open");
  }
  if (!isatty(fd)) {
    releaseDevice(fd, false);
    return reportFailure(port, SERIALPORT_ERROR_NO_PORT, device, "not a serial device");
  }
  if (ioctl(fd, TIOCEXCL) != 0) {
    int error = errno;
    releaseDevice(fd, false);
    return reportSystemError(port, codeForSystemError(error), error, device, "open");
  }
  termios settings{};
  if (tcgetattr(fd, &settings) != 0) {
    int error = errno;
    releaseDevice(fd, true);
    return reportSystemError(port, codeForSystemError(error), error, device, "open");
  }
  driver.fd = fd;
  driver.pseudoTerminal = isPseudoTerminal(fd);
  driver.dtrControl = kControlEnabled;  // opening a tty raises DTR and RTS
  driver.rtsControl = kControlEnabled;
  driver.keepsErrorTotals = true;
  collectLineErrors(driver);  // errors from before this open are not ours
  driver.errorBits = 0;
  makeRawLine(settings);
  int result = applySettings(port, settings);
  if (result < 0) releaseDevice(fd, true);
  return result;
}

}  // namespace

TermiosPort& termiosPort(SerialPort* port) { return *static_cast<TermiosPort*>(port->driverData); }

int refreshQueues(SerialPort* port, QueueCounts& counts) {
  TermiosPort& driver = termiosPort(port);
  collectLineErrors(driver);
  counts = {};
  if (ioctl(driver.fd, FIONREAD, &counts.received) != 0) {
    return deviceError(port, SERIALPORT_ERROR_SYSTEM, "receive queue count");
  }
  const int queued = countTransmitQueue(port);
  if (queued < 0) return queued;
  counts.queued = queued;
  return 0;
}

int refreshTransmitQueue(SerialPort* port) {
  collectLineErrors(termiosPort(port));
  return countTransmitQueue(port);
}

int modemLineBits(const TermiosPort& driver) {
  int lines = 0;
  if (ioctl(driver.fd, TIOCMGET, &lines) != 0) return -1;
  return ((lines & TIOCM_CTS) ? SERIALPORT_MODEM_CTS : 0) |
         ((lines & TIOCM_DSR) ? SERIALPORT_MODEM_DSR : 0) |
         ((lines & TIOCM_RI) ? SERIALPORT_MODEM_RI : 0) |
         ((lines & TIOCM_CD) ? SERIALPORT_MODEM_CD : 0);
}

int applySettings(SerialPort* port, const termios& wanted, bool keptIsChecked) {
  TermiosPort& driver = termiosPort(port);
  bool refused = tcsetattr(driver.fd, TCSANOW, &wanted) != 0;
  if (refused && !(keptIsChecked && errno == EINVAL)) {
    return deviceError(port, codeForSystemError(errno), "line settings");
  }
  if (tcgetattr(driver.fd, &driver.settings) != 0) {
    return deviceError(port, codeForSystemError(errno), "line settings");
  }
  return 0;
}

SerialPort* openTermiosPort(SerialPort* port, int portNumber, int baud, char parity,
                            int dataBits, int stopBits) {
  auto* driver = static_cast<TermiosPort*>(std::calloc(1, sizeof(TermiosPort)));
  if (driver == nullptr) {
    freePortRecord(port);
    return outOfMemoryPort();
  }
  port->driverData = driver;
  port->portNumber = portNumber;
  port->driverKind = SERIALPORT_DRIVER_SYSTEM;
  driver->rxQueueSize = SERIALPORT_QUEUE_SIZE;
  driver->txQueueSize = SERIALPORT_QUEUE_SIZE;
  driver->fd = -1;
  if (openDevice(port, *driver) < 0) {
    // The record stays listed with its default operations; nothing of the
    // driver is left to free.
    std::free(driver);
    port->driverData = nullptr;
    return port;
  }
  port->status = 0;
  setLine(port, baud, parity, dataBits, stopBits);
  installTermiosOperations(port->operations);
  return port;
}

}  // namespace serialport
