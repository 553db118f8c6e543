#pragma once
// A window that plays what a sign holds with the sign player: the sign's dots
// on black at the preview's dot size and pitch, one step of the sign every
// 50 ms on the given clock, repainted only when the picture changes. The
// editor opens it to play messages without sending them; virtualsign --show
// opens it to show what it was sent.
#include <functional>
#include <memory>

#include "platform/clock.h"
#include "platform/window.h"
#include "player/dot_frame.h"
#include "player/frame_painter.h"
#include "player/sign_player.h"

namespace orvex {

class PlayWindow {
 public:
  PlayWindow(platform::Windows& windows, platform::Clock& clock);
  ~PlayWindow();
  PlayWindow(const PlayWindow&) = delete;
  PlayWindow& operator=(const PlayWindow&) = delete;

  // Plays `state` from its start on a sign of `profile`, drawn with `fonts`
  // and the colours, pictures and dot metrics of `preview`. Opens the window
  // titled `title` at (x, y) when it is not open; otherwise it shows the new
  // content in place. False when the window could not be made.
  bool play(const virtualsign::SignState& state, const DisplayProfile& profile, SignFonts& fonts,
            const LedPreview& preview, Boxes& boxes, const char* title, int x, int y);

  bool isOpen() const { return window_ != platform::kNoWindow; }
  platform::WindowId window() const { return window_; }
  // Paints so far, for the tests: a step whose picture did not change asks
  // for none.
  int paints() const { return paints_; }
  // The picture on the screen.
  const player::DotFrame& shown() const { return shown_; }
  // Steps played, and those among them that passed without a tick of their
  // own (a late timer): the picture then jumps to the present step.
  std::int64_t steps() const { return steps_; }
  std::int64_t skippedSteps() const { return skipped_; }

  // Called after every step (to look for news), and once when the user has
  // closed the window.
  std::function<void()> onStep;
  std::function<void()> onClosed;

 private:
  void handle(const platform::Message& message);
  void step();
  platform::Placement placementFor(int x, int y) const;

  platform::Windows& windows_;
  platform::Clock& clock_;
  bool registered_ = false;
  platform::WindowId window_ = platform::kNoWindow;
  std::unique_ptr<player::SignPlayer> player_;
  player::FrameLayout layout_;
  player::DotFrame shown_;
  std::int64_t start_ = 0;
  std::int64_t lastStep_ = -1;
  int paints_ = 0;
  std::int64_t steps_ = 0, skipped_ = 0;
};

}  // namespace orvex
