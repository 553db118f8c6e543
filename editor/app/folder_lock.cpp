#include "editor/app/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace orvex {
namespace {

constexpr char kLockFile[] = ".editor-lock";

long readHolder(int fd) {
  char text[32] = {};
  const ssize_t got = ::pread(fd, text, sizeof text - 1, 0);
  return got > 0 ? std::strtol(text, nullptr, 10) : 0;
}

}  // namespace

FolderLock::~FolderLock() {
  if (fd_ >= 0) ::close(fd_);  // the lock goes with the descriptor
}

bool FolderLock::take() {
  // O_NOFOLLOW: a link under the name is never written through.
  fd_ = ::open(kLockFile, O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
  if (fd_ < 0) return true;
  if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    // A file system without locks leaves the folder free.
    bool held = errno == EWOULDBLOCK;
    if (held) holder_ = readHolder(fd_);
    // Another run of the editor within this process (as tests make) is no
    // second writer beside this one.
    if (holder_ == ::getpid()) held = false;
    ::close(fd_);
    fd_ = -1;
    return !held;
  }
  const std::string pid = std::to_string(::getpid()) + "\n";
  if (::ftruncate(fd_, 0) == 0) {
    const ssize_t put = ::pwrite(fd_, pid.data(), pid.size(), 0);
    static_cast<void>(put);
  }
  return true;
}

}  // namespace orvex
