#pragma once
// The sign player: what a sign holds (virtualsign's SignState: memory,
// text files by label, run sequence, clock) played as frames of its dot
// matrix over time. It keeps no clock of its own: the caller says how many
// milliseconds have passed since the sign began to play, so a test can step
// it and a window can follow a steady clock. The motions, pauses and
// formats it plays are described in player/README.md.
#include <cstdint>
#include <string>
#include <vector>

#include "editor/glyphs/led_preview.h"
#include "player/dot_frame.h"
#include "player/screen_painter.h"
#include "player/sign_clock.h"
#include "player/sign_screens.h"
#include "player/sign_text.h"

namespace virtualsign {
struct SignState;
}

namespace player {

// One motion step of the sign: the frame rate the window and the GIF play at.
constexpr int kStepMilliseconds = 50;
// Flashing characters and the Flash mode are on and off for this long each.
constexpr int kFlashMilliseconds = 500;

// The pause a screen stands still after it came in, for speed 1 to 5 and for
// no hold (0).
int pauseMilliseconds(int speed);

class SignPlayer {
 public:
  SignPlayer(const orvex::DisplayProfile& profile, orvex::SignFonts& fonts,
             const orvex::LedPreview& preview, orvex::Boxes& boxes);

  // Takes what the sign holds: the files of its run sequence in order (those
  // it has; without a run sequence every file it holds, in label order) and
  // its clock. Playing starts again at 0.
  void load(const virtualsign::SignState& state);

  // Milliseconds of one pass through the run sequence; 0 when there is
  // nothing to show.
  std::int64_t passMilliseconds() const { return pass_; }
  // Dot columns and rows of every frame.
  int width() const { return geometry_.width; }
  int height() const { return geometry_.height; }
  // Rows of one line strip of the eight-line signs, else 0.
  int stripRows() const { return geometry_.stripRows; }

  // The frame `elapsed` milliseconds after playing began. The reference stays
  // good until the next call.
  const DotFrame& frameAt(std::int64_t elapsed);

  // The sign's clock `elapsed` milliseconds after playing began.
  SignClock clockAt(std::int64_t elapsed) const;

  // What is shown at `elapsed`: the label of the file and the mode (after
  // Automode's choice); 0 and -1 when nothing is.
  char labelAt(std::int64_t elapsed) const;
  int modeAt(std::int64_t elapsed) const;

 private:
  struct File {
    char label;
    SignText text;
    SignGeometry geometry;
    std::vector<SignScreen> screens;
  };
  struct Showing {
    int file, screen;
    int mode;  // Automode resolved
    std::int64_t start, entry, length;  // milliseconds: start in the pass, entry motion, whole
  };

  const Showing* showingAt(std::int64_t elapsed, std::int64_t& local) const;
  void drawShowing(const Showing& s, std::int64_t local, std::int64_t elapsed, DotFrame& frame);
  void buildTimeline();

  const orvex::DisplayProfile& profile_;
  ScreenPainter painter_;
  SignGeometry geometry_;
  SignClock clock_;
  std::vector<File> files_;
  std::vector<Showing> timeline_;
  std::int64_t pass_ = 0;
  DotFrame before_, after_, frame_;
};

}  // namespace player
