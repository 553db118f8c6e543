#pragma once
// The serial devices present on this machine, as page 1 offers them: first
// the stable names of /dev/serial/by-id (they stay with the adapter whatever
// it was numbered at plugging in), then /dev/ttyUSB*, /dev/ttyACM* and
// /dev/ttyS*, each group in the order of its numbers. Pseudo-terminals and
// other links are not found; the user types those.
#include <string>
#include <vector>

namespace orvex::setup {

struct SerialDevice {
  std::string path;   // what the port's entry in Editor.ini gets
  std::string label;  // what the list shows
};

// The devices below `deviceFolder` (/dev on a running system).
std::vector<SerialDevice> findSerialDevices(const std::string& deviceFolder);

}  // namespace orvex::setup
