#pragma once
// The system driver over POSIX termios: what its files share. The driver
// itself (open, I/O, queues, modem lines, close) is termios_driver.cpp; the
// line settings are termios_line.cpp and the dump termios_dump.cpp.
#include <termios.h>

#include <cstdint>

#include "serialport/serialport.h"

namespace serialport {

// How DTR and RTS are driven, in the numbers that dump prints.
enum LineControl { kControlDisabled = 0, kControlEnabled = 1, kControlHandshake = 2 };

// Line errors kept in errorBits, with the values dump names them by.
constexpr std::uint32_t kErrorRxOver = 0x0001;
constexpr std::uint32_t kErrorOverrun = 0x0002;
constexpr std::uint32_t kErrorRxParity = 0x0004;
constexpr std::uint32_t kErrorFrame = 0x0008;
constexpr std::uint32_t kErrorBreak = 0x0010;
constexpr std::uint32_t kErrorTxFull = 0x0100;
constexpr std::uint32_t kErrorMode = 0x8000;

// The system's running totals of line errors, where the device keeps them.
struct LineErrorTotals {
  int frame, overrun, parity, breaks, bufferOverrun;
};

// One per open port, allocated zero-filled.
struct TermiosPort {
  std::uint32_t rxQueueSize;
  std::uint32_t txQueueSize;
  termios settings;          // line settings as the device last reported them
  std::uint32_t errorBits;   // kError* bits seen since clearLineStatus
  LineErrorTotals errorTotals;  // totals at the last look, to see new errors
  bool keepsErrorTotals;     // the device counts its line errors (a pseudo-terminal does not)
  // At most this many bytes wait in the system's transmit queue: what it
  // said at the last count plus what was written since. The queue only
  // shrinks on its own, so a write that fits below it needs no count.
  int queuedAtMost;
  int fd;
  LineControl dtrControl;
  LineControl rtsControl;
  bool pseudoTerminal;       // keeps 8 data bits and no parity whatever is asked
  char device[SERIALPORT_DEVICE_PATH_SIZE];
};

TermiosPort& termiosPort(SerialPort* port);

struct QueueCounts {
  int received;  // bytes waiting to be read
  int queued;    // bytes waiting to be sent
};

// Free space in a queue of the layer's size. The system's queues are larger,
// so it stops at 0 rather than going negative, which would read as an error.
inline int queueSpace(std::uint32_t size, int used) {
  int space = static_cast<int>(size) - used;
  return space > 0 ? space : 0;
}

// Asks the system for both queue counts and for new line errors (OR-ed into
// errorBits). 0, or the stored error of a failed count query.
int refreshQueues(SerialPort* port, QueueCounts& counts);
// The same for the transmit queue alone: its count, or the stored error.
int refreshTransmitQueue(SerialPort* port);

// The SERIALPORT_MODEM_* bits, or -1 when the device has no modem lines.
int modemLineBits(const TermiosPort& driver);

// Applies wanted at once and reads back what the device kept into
// driver.settings. 0 or the stored error. A device that can take none of the
// changes refuses them with EINVAL (a pseudo-terminal asked for 7 data
// bits); with keptIsChecked that is no error here, as the caller judges the
// settings that were read back.
int applySettings(SerialPort* port, const termios& wanted, bool keptIsChecked = false);

// The raw, transparent line every port starts with.
void makeRawLine(termios& settings);

// The setLine operation.
int setLine(SerialPort* port, int baud, char parity, int dataBits, int stopBits);

// The baud of a termios speed, 0 for one the layer does not set.
int baudOfSpeed(speed_t speed);

// The dump operation.
int dumpPort(SerialPort* port, SerialPortPrintLine printLine);

// Gives a record made by newPortRecord its driver data, opens the device of
// portNumber and sets its line; returns the record, or the out-of-memory
// record.
SerialPort* openTermiosPort(SerialPort* port, int portNumber, int baud, char parity,
                            int dataBits, int stopBits);

}  // namespace serialport
