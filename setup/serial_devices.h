#pragma once
// The serial devices present on this machine, as page 1 offers them: first
// the stable names of /dev/serial/by-id (they stay with the adapter whatever
// it was numbered at plugging in), then /dev/ttyUSB*, /dev/ttyACM* and
// /dev/ttyS*, each group in the order of its numbers. Pseudo-terminals and
// other links are not found; the user types those.
#include <string>
#include <vector>

#include "editor/config/settings.h"

namespace orvex::setup {

struct SerialDevice {
  std::string path;   // what the port's entry in Editor.ini gets
  std::string label;  // what the list shows
};

// The devices below `deviceFolder` (/dev on a running system).
std::vector<SerialDevice> findSerialDevices(const std::string& deviceFolder);

// The COM ports whose device is a serial device server on the network
// (rfc2217://HOST:PORT or socket://HOST:PORT), each URL once and labelled
// with the first port that has it:
//   rfc2217://10.0.0.5:4001 (on the network, COM2)
std::vector<SerialDevice> networkPorts(const EditorSettings& settings);

}  // namespace orvex::setup
