#pragma once
// The sign's end of the line: a pseudo-terminal whose slave device the editor
// opens as its serial port, and an optional symbolic link to that device.
#include <string>

namespace virtualsign {

class PseudoTerminal {
 public:
  PseudoTerminal() = default;
  PseudoTerminal(const PseudoTerminal&) = delete;
  PseudoTerminal& operator=(const PseudoTerminal&) = delete;
  ~PseudoTerminal();

  // Opens the master side (raw, non-blocking) and holds the slave open too, so
  // that the master never sees a hang-up while the editor opens and closes
  // the device between transmissions. On failure, error says which step
  // failed and why.
  bool open(std::string& error);

  int master() const { return master_; }
  // Bytes written to the line that the editor's side has not read yet.
  int unreadBytes() const;
  const std::string& devicePath() const { return devicePath_; }

 private:
  int master_ = -1;
  int slave_ = -1;
  std::string devicePath_;
};

// Makes linkPath a symbolic link to the device; an older symbolic link there
// (left by a sign that was killed) is replaced, anything else is refused.
bool linkDevice(const std::string& devicePath, const std::string& linkPath, std::string& error);

// Removes linkPath if it still is our link to the device.
void unlinkDevice(const std::string& devicePath, const std::string& linkPath);

}  // namespace virtualsign
