#pragma once
// Starting another program of the package (the editor starts setup): the
// program runs on its own, in the current folder, and the caller does not
// wait for it. No shell is involved.
#include <string>

namespace platform {

class ProgramStarter {
 public:
  virtual ~ProgramStarter() = default;
  // False, with the reason in `failure`, when it could not be started.
  virtual bool startProgram(const std::string& path, std::string& failure) = 0;
};

// Starts real processes. The program is detached: nothing is left behind
// when it ends, whether or not the caller still runs.
class DetachedPrograms final : public ProgramStarter {
 public:
  bool startProgram(const std::string& path, std::string& failure) override;
};

}  // namespace platform
