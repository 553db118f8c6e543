#include "platform/replace_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/regular_file.h"

namespace platform {
namespace {

// mkstemp fills in the six X; the word makes the name plainly ours.
constexpr char kTemporarySuffix[] = ".saving-XXXXXX";
constexpr std::size_t kSavingLength = sizeof ".saving-" - 1;

bool writeAll(int fd, const char* bytes, std::size_t size) {
  while (size > 0) {
    const ssize_t put = ::write(fd, bytes, size);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    bytes += put;
    size -= static_cast<std::size_t>(put);
  }
  return true;
}

}  // namespace

bool replaceFile(const char* path, const void* bytes, std::size_t size, mode_t mode) {
  // A file found under another letter case is replaced under its own name.
  const std::string target = existingName(path);
  std::string temporary = target + kTemporarySuffix;
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) {
    // No new file may go into the folder: the one thing that says so.
    if (errno == EACCES || errno == EPERM || errno == EROFS) errno = kFolderNotWritable;
    return false;
  }
  bool written = ::fchmod(fd, mode) == 0 && writeAll(fd, static_cast<const char*>(bytes), size) &&
                 ::fsync(fd) == 0;
  written = (::close(fd) == 0) && written;
  if (written && ::rename(temporary.c_str(), target.c_str()) == 0) return true;
  ::unlink(temporary.c_str());
  return false;
}

mode_t newFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

bool isInterruptedReplacement(const char* name, std::size_t baseLength) {
  const std::size_t suffixLength = sizeof kTemporarySuffix - 1;
  return std::strlen(name) == baseLength + suffixLength &&
         std::strncmp(name + baseLength, kTemporarySuffix, kSavingLength) == 0;
}

}  // namespace platform
