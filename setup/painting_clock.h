#pragma once
// A clock whose sleeps keep a window painted. Detection blocks the program
// for up to 20 seconds while it waits for the sign; sleeping through that
// costs no processor time, and repainting the page now and then between the
// naps keeps it from standing blank or torn when something passes over it.
#include <cstdint>

#include "platform/clock.h"
#include "platform/window.h"

namespace orvex::setup {

class PaintingClock final : public platform::Clock {
 public:
  PaintingClock(platform::Clock& clock, platform::Windows& windows)
      : clock_(clock), windows_(windows) {}

  // The window repainted while the clock sleeps; none: nothing is painted.
  platform::WindowId window = platform::kNoWindow;

  std::int64_t steadyMilliseconds() override { return clock_.steadyMilliseconds(); }
  void sleepMilliseconds(int milliseconds) override;
  std::tm localTime() override { return clock_.localTime(); }

 private:
  platform::Clock& clock_;
  platform::Windows& windows_;
  std::int64_t lastPaint_ = 0;
};

}  // namespace orvex::setup
