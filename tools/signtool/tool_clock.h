#pragma once
// The clock of a signtool run: the machine's own, except that a command may
// fix the local time (packet send-all --at) so that the sign's clock blocks
// come out the same on every run.
#include <optional>

#include "platform/clock.h"

namespace signtool {

class ToolClock final : public platform::Clock {
 public:
  std::int64_t steadyMilliseconds() override { return system_.steadyMilliseconds(); }
  void sleepMilliseconds(int milliseconds) override { system_.sleepMilliseconds(milliseconds); }
  std::tm localTime() override { return fixed_ ? *fixed_ : system_.localTime(); }

  void fixLocalTime(const std::tm& time) { fixed_ = time; }

 private:
  platform::SystemClock system_;
  std::optional<std::tm> fixed_;
};

}  // namespace signtool
