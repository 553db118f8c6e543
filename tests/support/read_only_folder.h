#pragma once
// The current folder made read-only for as long as this lives: its files can
// be read, nothing can be created, replaced or removed in it. Without root
// the folder loses its write permission; root, whom permissions do not stop,
// gets a read-only bind mount of the folder over itself, where the system
// allows mounts. ok() says whether the folder really cannot be written, so a
// test can skip where neither way works and say why.
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace testing_support {

class ReadOnlyFolder {
 public:
  ReadOnlyFolder() : path_(std::filesystem::current_path().string()) {
    if (geteuid() != 0) {
      chmod(path_.c_str(), 0555);
    } else if (mount(path_.c_str(), path_.c_str(), nullptr, MS_BIND, nullptr) == 0) {
      mounted_ = true;
      mount(nullptr, path_.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr);
      // The working folder is the one under the mount until it is entered again.
      chdir(path_.c_str());
    }
    const std::string probe = path_ + "/.write-probe";
    const int fd = open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    ok_ = fd < 0;
    if (fd >= 0) {
      close(fd);
      unlink(probe.c_str());
    }
  }
  ~ReadOnlyFolder() {
    if (mounted_) {
      chdir("/");
      umount2(path_.c_str(), MNT_DETACH);
      chdir(path_.c_str());
    } else {
      chmod(path_.c_str(), 0755);
    }
  }
  ReadOnlyFolder(const ReadOnlyFolder&) = delete;
  ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

  bool ok() const { return ok_; }

 private:
  std::string path_;
  bool mounted_ = false;
  bool ok_ = false;
};

}  // namespace testing_support
