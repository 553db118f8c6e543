#include "platform/replace_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/regular_file.h"
#include "platform/writer_identity.h"

namespace platform {
namespace {

// Between the writer's number and the six characters that mkstemp fills in
// for the X; the word makes the name plainly ours.
constexpr char kSaving[] = ".saving-";
constexpr std::size_t kSavingLength = sizeof kSaving - 1;
constexpr std::size_t kRandomLength = 6;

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

bool isAlphanumeric(const std::string& text) {
  for (const char c : text)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return false;
  return true;
}

}  // namespace

bool replaceFile(const char* path, const void* bytes, std::size_t size, mode_t mode) {
  // A file found under another letter case is replaced under its own name.
  return replaceFileAsSpelt(existingName(path), bytes, size, mode);
}

bool replaceFileAsSpelt(const std::string& target, const void* bytes, std::size_t size,
                        mode_t mode) {
  // mkstemp creates the file anew (O_EXCL): it never follows a link that
  // stands under the temporary name, and the rename replaces a link at the
  // target instead of writing through it.
  std::string temporary = target + kSaving + writerTag() + "-XXXXXX";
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
  const int error = errno;
  ::unlink(temporary.c_str());
  errno = error;
  return false;
}

mode_t newFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

bool isAbandonedReplacement(const std::string& name, std::string& target) {
  const std::size_t at = name.rfind(kSaving);
  if (at == std::string::npos || at == 0) return false;
  const std::string tail = name.substr(at + kSavingLength);
  if (tail.size() < kRandomLength || !isAlphanumeric(tail.substr(tail.size() - kRandomLength)))
    return false;
  target = name.substr(0, at);
  if (tail.size() == kRandomLength) return true;  // no writer named
  const std::size_t dash = tail.size() - kRandomLength - 1;
  if (tail[dash] != '-' || dash == 0) return false;
  const std::string writer = tail.substr(0, dash);
  return writer.find_first_not_of("0123456789") == std::string::npos && writerIsGone(writer);
}

}  // namespace platform
