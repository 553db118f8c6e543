#pragma once
// A full disk for as long as it lives: no file may grow beyond 100 bytes.
// Tests run as root, whom folder permissions do not stop, so a failing save
// is made this way.
#include <sys/resource.h>

#include <csignal>

namespace testing_support {

class FullDisk {
 public:
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &saved_);
    struct rlimit small = saved_;
    small.rlim_cur = 100;
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, SIG_DFL);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  struct rlimit saved_;
};

}  // namespace testing_support
