#pragma once
// A send on the screen. The sign link blocks the editor while it writes a
// packet; for a packet that takes more than about a second on the line, a
// small window owned by the main window says how far it is:
//
//   | Sending to the sign          |   its title
//   | 1200 of 5230 bytes sent      |
//   | About 6 s left               |
//   | [#########.................] |
//
// The time left comes from the link's pacing, not from a stopwatch, so it
// does not jump about. The window paints through the waits of the link
// (which sleep on a PaintingClock) and goes when the transmission ends,
// however it ends. The bytes on the wire are the link's alone.
#include <cstdint>

#include "editor/protocol/sign_link.h"
#include "editor/protocol/transmitter.h"
#include "platform/window.h"

namespace orvex {

// A send shorter than this on the line shows no window.
constexpr std::int64_t kShortestShownSendMilliseconds = 1000;
// The window's outer size, and the kind it is made of.
constexpr std::int32_t kProgressWidth = 300, kProgressHeight = 110;
constexpr char kProgressWindowKind[] = "SendProgress";

class SendProgress final : public Transmitter, public LinkProgress {
 public:
  // Sends through `link`, with the window over `mainWindow` in `language`.
  SendProgress(platform::Windows& windows, platform::WindowId mainWindow, SignLink& link,
               char language);
  SendProgress(const SendProgress&) = delete;
  SendProgress& operator=(const SendProgress&) = delete;

  bool transmit(const std::uint8_t* packet, int length) override;

  void sending(int done, int total) override;
  void awaitingAnswer(int) override {}
  bool stopRequested() override { return false; }

  // The window while a long send runs, else none; and what it shows.
  platform::WindowId window() const { return window_; }
  int done() const { return done_; }
  int total() const { return total_; }
  // Whole seconds left, rounded up.
  int secondsLeft() const;

  // Its paint: the two lines of numbers and the bar.
  void paint(platform::Canvas& canvas);

 private:
  platform::Windows& windows_;
  platform::WindowId mainWindow_;
  SignLink& link_;
  char language_;
  platform::WindowId window_ = platform::kNoWindow;
  int done_ = 0, total_ = 0;
};

}  // namespace orvex
