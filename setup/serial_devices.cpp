#include "setup/serial_devices.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "serialport/network_address.h"

namespace orvex::setup {

namespace {

namespace fs = std::filesystem;

// The names in `folder` that begin with `prefix`, sorted by the number after
// it (ttyS2 before ttyS10), then by name.
std::vector<std::string> numberedNames(const fs::path& folder, const std::string& prefix) {
  std::vector<std::string> names;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    if (name.size() > prefix.size() && name.compare(0, prefix.size(), prefix) == 0)
      names.push_back(name);
  }
  const auto number = [&](const std::string& name) {
    return std::strtol(name.c_str() + prefix.size(), nullptr, 10);
  };
  std::sort(names.begin(), names.end(), [&](const std::string& a, const std::string& b) {
    return number(a) != number(b) ? number(a) < number(b) : a < b;
  });
  return names;
}

// "usb-FTDI_FT232R_USB_UART_A9X1-if00-port0 (ttyUSB0)": the adapter's own
// name and the device it stands for now.
std::vector<SerialDevice> stableNames(const fs::path& byId) {
  std::vector<SerialDevice> devices;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(byId, error)) {
    const fs::path target = fs::canonical(entry.path(), error);
    std::string label = entry.path().filename().string();
    if (!error) label += " (" + target.filename().string() + ")";
    devices.push_back({entry.path().string(), label});
  }
  std::sort(devices.begin(), devices.end(),
            [](const SerialDevice& a, const SerialDevice& b) { return a.path < b.path; });
  return devices;
}

}  // namespace

std::vector<SerialDevice> findSerialDevices(const std::string& deviceFolder) {
  const fs::path folder = deviceFolder;
  std::vector<SerialDevice> devices = stableNames(folder / "serial" / "by-id");
  for (const char* prefix : {"ttyUSB", "ttyACM", "ttyS"})
    for (const std::string& name : numberedNames(folder, prefix)) {
      const std::string path = (folder / name).string();
      devices.push_back({path, path});
    }
  return devices;
}

std::vector<SerialDevice> networkPorts(const EditorSettings& settings) {
  std::vector<SerialDevice> ports;
  for (int i = 0; i < kComPortCount; ++i) {
    const std::string url = settings.portDevices[i];
    const bool listed = std::any_of(ports.begin(), ports.end(),
                                    [&](const SerialDevice& port) { return port.path == url; });
    if (!serialport::isNetworkDevice(url.c_str()) || listed) continue;
    ports.push_back({url, url + " (on the network, COM" + std::to_string(i + 1) + ")"});
  }
  return ports;
}

}  // namespace orvex::setup
