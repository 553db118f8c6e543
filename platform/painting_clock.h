#pragma once
// A clock whose sleeps keep the program's windows painted. A transmission
// or a wait for the sign's answer blocks the program for seconds (up to 20
// for a silent sign); sleeping through that costs no processor time, and
// letting the window system paint between the naps keeps the windows from
// standing blank, or the desktop from calling the program "not responding",
// while the user's input stays blocked (Windows::paintWhileBlocked).
#include <cstdint>

#include "platform/clock.h"
#include "platform/window.h"

namespace platform {

class PaintingClock final : public Clock {
 public:
  PaintingClock(Clock& clock, Windows& windows) : clock_(clock), windows_(windows) {}

  std::int64_t steadyMilliseconds() override { return clock_.steadyMilliseconds(); }
  // Sleeps in naps of at most 100 ms and lets the windows paint after a nap
  // that ends 100 ms or more after the last paint.
  void sleepMilliseconds(int milliseconds) override;
  std::tm localTime() override { return clock_.localTime(); }

 private:
  Clock& clock_;
  Windows& windows_;
  std::int64_t lastPaint_ = 0;
};

}  // namespace platform
