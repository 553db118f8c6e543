#include "tools/virtualsign/answer_writer.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace virtualsign {

std::size_t writeWhole(int fd, const std::uint8_t* bytes, std::size_t size, int waitMs,
                       std::string& error) {
  std::size_t written = 0;
  while (written < size) {
    const ssize_t put = ::write(fd, bytes + written, size - written);
    if (put > 0) {
      written += static_cast<std::size_t>(put);
      continue;
    }
    if (put < 0 && errno == EINTR) continue;
    if (put < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
      error = std::strerror(errno);
      return written;
    }
    // The line is full: wait until it takes bytes again.
    pollfd line{fd, POLLOUT, 0};
    const int ready = ::poll(&line, 1, waitMs);
    if (ready < 0 && errno == EINTR) continue;
    if (ready < 0) {
      error = std::string("poll: ") + std::strerror(errno);
      return written;
    }
    if (ready == 0) {
      error = "the line took nothing for " + std::to_string(waitMs) + " ms";
      return written;
    }
  }
  return written;
}

}  // namespace virtualsign
