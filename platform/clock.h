#pragma once
// Time for waits and pacing. Code that waits takes a Clock so that a test can
// replace it and a 20-second timeout does not take 20 seconds.
#include <cstdint>
#include <ctime>

namespace platform {

class Clock {
 public:
  virtual ~Clock() = default;
  // Milliseconds on a steady clock; only differences mean anything.
  virtual std::int64_t steadyMilliseconds() = 0;
  virtual void sleepMilliseconds(int milliseconds) = 0;
  // The local calendar time, for the sign's clock.
  virtual std::tm localTime() = 0;
};

// The machine's own clocks.
class SystemClock final : public Clock {
 public:
  std::int64_t steadyMilliseconds() override;
  void sleepMilliseconds(int milliseconds) override;
  std::tm localTime() override;
};

}  // namespace platform
