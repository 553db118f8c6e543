#include "platform/painting_clock.h"

#include <algorithm>

namespace platform {

namespace {

// Often enough for the eye, seldom enough to cost nothing.
constexpr int kPaintPeriodMilliseconds = 100;

}  // namespace

void PaintingClock::sleepMilliseconds(int milliseconds) {
  for (int left = milliseconds; left > 0;) {
    const int nap = std::min(left, kPaintPeriodMilliseconds);
    clock_.sleepMilliseconds(nap);
    left -= nap;
    const std::int64_t now = clock_.steadyMilliseconds();
    if (now - lastPaint_ >= kPaintPeriodMilliseconds) {
      windows_.paintWhileBlocked();
      lastPaint_ = now;
    }
  }
}

}  // namespace platform
