#include "platform/writer_identity.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace platform {

std::string writerTag() { return std::to_string(::getpid()); }

bool writerIsGone(const std::string& tag) {
  if (tag.empty() || tag.find_first_not_of("0123456789") != std::string::npos) return true;
  const long pid = std::strtol(tag.c_str(), nullptr, 10);
  if (pid <= 0) return true;
  // Signal 0 only asks whether the process exists; EPERM means it does,
  // under another user.
  return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

}  // namespace platform
