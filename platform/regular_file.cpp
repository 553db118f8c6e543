#include "platform/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

static_assert(kNotRegularFile == ENODEV);

int openRegularFile(const char* path) {
  // O_NONBLOCK keeps open() from waiting for the writer of a FIFO or for a
  // device; a regular file reads the same with it.
  const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return -1;
  struct stat info {};
  int error = 0;
  if (::fstat(fd, &info) != 0)
    error = errno;
  else if (S_ISDIR(info.st_mode))
    error = EISDIR;
  else if (!S_ISREG(info.st_mode))
    error = kNotRegularFile;
  if (error == 0) return fd;
  ::close(fd);
  errno = error;
  return -1;
}

long readRegularFile(const char* path, void* out, std::size_t capacity) {
  const int fd = openRegularFile(path);
  if (fd < 0) return -1;
  auto* bytes = static_cast<char*>(out);
  std::size_t got = 0;
  int error = 0;
  while (got < capacity) {
    const ssize_t n = ::read(fd, bytes + got, capacity - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) error = errno;
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  if (error != 0) {
    errno = error;
    return -1;
  }
  return static_cast<long>(got);
}

const char* fileErrorText(int error) {
  if (error == kNotRegularFile) return "not a regular file";
  return std::strerror(error);
}

}  // namespace platform
