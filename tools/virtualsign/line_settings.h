#pragma once
// The line settings that the far end set on the pseudo-terminal (through
// tcsetattr on the device, or a device server's RFC 2217 negotiation), as
// the transcript records them:
//
//   line: 9600 baud, 8 data bits, parity none, 2 stop bits
//
// Linux keeps every pseudo-terminal at 8 data bits without parity whatever
// is asked, so those two show what the line carries, not what was asked;
// the baud rate and the stop bits are kept as set.
#include <string>

namespace virtualsign {

struct LineSettings {
  int baud = 0;
  int dataBits = 8;
  char parity = 'N';  // 'N', 'E', 'O', 'M' or 'S'
  int stopBits = 1;
  bool operator==(const LineSettings&) const = default;
};

// The settings of the terminal that fd belongs to (either end); false when
// they cannot be read.
bool readLineSettings(int fd, LineSettings& settings);

// The transcript's line, with its line end.
std::string lineSettingsEntry(const LineSettings& settings);

}  // namespace virtualsign
