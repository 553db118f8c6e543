#pragma once
// Programs "started" without starting them: the paths are kept for a test,
// which can also make the start fail.
#include <string>
#include <vector>

#include "platform/program_starter.h"

namespace platform {

class HeadlessPrograms final : public ProgramStarter {
 public:
  bool startProgram(const std::string& path, std::string& why) override {
    started.push_back(path);
    if (!failure.empty()) why = failure;
    return failure.empty();
  }
  std::vector<std::string> started;
  std::string failure;  // set: every start fails with it
};

}  // namespace platform
