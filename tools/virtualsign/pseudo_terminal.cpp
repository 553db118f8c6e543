#include "tools/virtualsign/pseudo_terminal.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace virtualsign {
namespace {

std::string failure(const char* step) { return std::string(step) + ": " + std::strerror(errno); }

// Both ends pass every byte through untouched, one at a time as it comes.
bool makeRaw(int fd) {
  termios settings{};
  if (tcgetattr(fd, &settings) != 0) return false;
  // Input: no break or parity handling, no stripping of the eighth bit, no
  // CR/LF translation, no XON/XOFF flow control (0x11 and 0x13 are data here:
  // 0x13 is the time-field code inside a message).
  settings.c_iflag &= ~(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON | IXOFF);
  // Output: no post-processing, so an answer goes out exactly as built.
  settings.c_oflag &= ~OPOST;
  // No echo (the sign would read its own answer back), no line editing, no
  // signals from control bytes.
  settings.c_lflag &= ~(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  // Eight data bits, so no byte is cut to seven on the pseudo-terminal.
  settings.c_cflag &= ~(CSIZE | PARENB);
  settings.c_cflag |= CS8 | CREAD | CLOCAL;
  // A read returns as soon as one byte is there.
  settings.c_cc[VMIN] = 1;
  settings.c_cc[VTIME] = 0;
  return tcsetattr(fd, TCSANOW, &settings) == 0;
}

}  // namespace

PseudoTerminal::~PseudoTerminal() {
  if (slave_ >= 0) ::close(slave_);
  if (master_ >= 0) ::close(master_);
}

bool PseudoTerminal::open(std::string& error) {
  master_ = posix_openpt(O_RDWR | O_NOCTTY);
  if (master_ < 0) {
    error = failure("posix_openpt");
    return false;
  }
  if (grantpt(master_) != 0) {
    error = failure("grantpt");
    return false;
  }
  if (unlockpt(master_) != 0) {
    error = failure("unlockpt");
    return false;
  }
  char path[256];
  if (ptsname_r(master_, path, sizeof path) != 0) {
    error = failure("ptsname_r");
    return false;
  }
  devicePath_ = path;
  slave_ = ::open(path, O_RDWR | O_NOCTTY);
  if (slave_ < 0) {
    error = failure(("open " + devicePath_).c_str());
    return false;
  }
  if (!makeRaw(master_) || !makeRaw(slave_)) {
    error = failure("tcsetattr");
    return false;
  }
  // The sign must never hang on a write when nobody reads its answers.
  if (fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK) != 0) {
    error = failure("fcntl O_NONBLOCK");
    return false;
  }
  return true;
}

int PseudoTerminal::unreadBytes() const {
  int count = 0;
  return ioctl(slave_, TIOCINQ, &count) == 0 ? count : 0;
}

bool linkDevice(const std::string& devicePath, const std::string& linkPath, std::string& error) {
  struct stat existing {};
  if (lstat(linkPath.c_str(), &existing) == 0) {
    if (!S_ISLNK(existing.st_mode)) {
      error = linkPath + " exists and is not a symbolic link";
      return false;
    }
    ::unlink(linkPath.c_str());
  }
  if (symlink(devicePath.c_str(), linkPath.c_str()) != 0) {
    error = failure(("symlink " + linkPath).c_str());
    return false;
  }
  return true;
}

void unlinkDevice(const std::string& devicePath, const std::string& linkPath) {
  char target[256];
  ssize_t length = readlink(linkPath.c_str(), target, sizeof target - 1);
  if (length < 0) return;
  target[length] = '\0';
  if (devicePath == target) ::unlink(linkPath.c_str());
}

}  // namespace virtualsign
