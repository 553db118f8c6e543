#include "platform/regular_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

static_assert(kNotRegularFile == ENODEV);

namespace {

char upperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool sameIgnoringCase(const char* a, const char* b) {
  for (; *a != 0 && *b != 0; ++a, ++b)
    if (upperAscii(*a) != upperAscii(*b)) return false;
  return *a == *b;
}

}  // namespace

std::string existingName(const char* path) {
  struct stat info {};
  if (::lstat(path, &info) == 0 || errno != ENOENT) return path;
  const char* slash = std::strrchr(path, '/');
  const std::string folder =
      slash == nullptr ? "." : std::string(path, slash == path ? 1 : slash - path);
  const char* name = slash == nullptr ? path : slash + 1;
  DIR* listing = ::opendir(folder.c_str());
  if (listing == nullptr) return path;
  std::string found;
  while (const dirent* entry = ::readdir(listing)) {
    if (sameIgnoringCase(entry->d_name, name) && (found.empty() || found > entry->d_name))
      found = entry->d_name;
  }
  ::closedir(listing);
  if (found.empty()) {
    errno = ENOENT;
    return path;
  }
  return slash == nullptr ? found : std::string(path, slash + 1 - path) + found;
}

int openRegularFile(const char* path) {
  // O_NONBLOCK keeps open() from waiting for the writer of a FIFO or for a
  // device; a regular file reads the same with it.
  int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0 && errno == ENOENT) {
    const std::string name = existingName(path);
    if (name == path) {
      struct stat link {};
      errno = ::lstat(path, &link) == 0 ? kDanglingLink : ENOENT;
      return -1;
    }
    fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  }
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

bool isReadOnlyFile(const char* path) {
  const std::string name = existingName(path);
  struct stat info {};
  if (::stat(name.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
  return (info.st_mode & 0222) == 0 || (::access(name.c_str(), W_OK) != 0 && errno == EACCES);
}

const char* fileErrorText(int error) {
  if (error == kNotRegularFile) return "not a regular file";
  if (error == kDanglingLink) return "a link to a file that does not exist";
  if (error == kFolderNotWritable)
    return "the working folder cannot be written (it is read-only, or you may not change it)";
  return std::strerror(error);
}

}  // namespace platform
