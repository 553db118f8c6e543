#include "editor/protocol/packet_copy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace orvex {
namespace {

int openRegularForWriting(const char* name) {
  return ::open(name, O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666);
}

}  // namespace

std::FILE* openPacketCopy(const char* name) {
  int fd = openRegularForWriting(name);
  if (fd < 0 && errno == ELOOP && ::unlink(name) == 0) fd = openRegularForWriting(name);
  if (fd < 0) return nullptr;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || ::ftruncate(fd, 0) != 0) {
    ::close(fd);
    return nullptr;
  }
  std::FILE* copy = ::fdopen(fd, "w");
  if (copy == nullptr) ::close(fd);
  return copy;
}

}  // namespace orvex
