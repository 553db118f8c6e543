#include "player/sign_player.h"

#include <algorithm>

#include "player/motions.h"
#include "signmodel/sign_state.h"

namespace player {
namespace {

constexpr int kFlashMode = 1;
constexpr int kAutomode = 0;
// An animation's picture stands this long after it came in.
constexpr int kAnimationMilliseconds = 3000;
constexpr int kPauses[6] = {0, 1000, 2000, 3000, 4500, 6000};

void blankRows(DotFrame& frame, int fromRow) {
  for (int y = std::max(fromRow, 0); y < frame.height; ++y)
    for (int x = 0; x < frame.width; ++x) {
      frame.dots[frame.index(x, y)] = platform::kBlack;
      frame.flashing[frame.index(x, y)] = 0;
    }
}

}  // namespace

int pauseMilliseconds(int speed) { return speed >= 0 && speed <= 5 ? kPauses[speed] : kPauses[3]; }

SignPlayer::SignPlayer(const orvex::DisplayProfile& profile, orvex::SignFonts& fonts,
                       const orvex::LedPreview& preview, orvex::Boxes& boxes)
    : profile_(profile), painter_(profile, fonts, preview, boxes),
      geometry_(signGeometry(profile, 0)) {
  frame_.resize(geometry_.width, geometry_.height);
}

void SignPlayer::load(const virtualsign::SignState& state) {
  clock_ = SignClock{};
  if (state.timeSet) {
    clock_.hour = state.hour;
    clock_.minute = state.minute;
  }
  if (state.dateSet) {
    clock_.month = state.month;
    clock_.day = state.day;
    clock_.year = state.year;
  }
  clock_.twentyFourHour = state.timeFormat == 'M';

  std::string labels = state.runSequence;
  if (!state.runSequenceSet) {
    labels.clear();
    for (std::size_t i = 0; i < virtualsign::kFileLabelCount; ++i)
      if (state.files[i].present) labels += virtualsign::kFileLabels[i];
  }
  files_.clear();
  for (const char label : labels) {
    const virtualsign::TextFile& file = virtualsign::textFile(state, label);
    if (!file.present) continue;
    File f{label, readSignText(file.text, profile_), {}, {}};
    f.geometry = signGeometry(profile_, static_cast<int>(f.text.header.size()));
    screensOf(f.text, f.geometry, f.screens);
    files_.push_back(std::move(f));
  }
  buildTimeline();
}

void SignPlayer::buildTimeline() {
  timeline_.clear();
  std::int64_t start = 0;
  int ordinal = 0;
  for (int fi = 0; fi < static_cast<int>(files_.size()); ++fi) {
    const File& f = files_[fi];
    for (int si = 0; si < static_cast<int>(f.screens.size()); ++si) {
      const SignScreen& screen = f.screens[si];
      const int mode = screen.mode == kAutomode ? automodeChoice(ordinal) : screen.mode;
      ++ordinal;
      std::int64_t entry = std::int64_t{entrySteps(mode)} * kStepMilliseconds;
      std::int64_t length = 0;
      if (screen.rotating) {
        int width = 0;
        for (const SignLine& line : f.text.segments[screen.segment].lines)
          width += painter_.lineWidth(line, clock_);
        entry = length = std::int64_t{rotationSteps(mode, width, geometry_.width)} * kStepMilliseconds;
      } else if (screen.animation) {
        length = entry + kAnimationMilliseconds;
      } else {
        // Even a screen without a hold stands for one step.
        length = entry + std::max(pauseMilliseconds(screen.speed), kStepMilliseconds);
      }
      timeline_.push_back({fi, si, mode, start, entry, length});
      start += length;
    }
  }
  pass_ = start;
}

SignClock SignPlayer::clockAt(std::int64_t elapsed) const { return clockAfter(clock_, elapsed); }

const SignPlayer::Showing* SignPlayer::showingAt(std::int64_t elapsed, std::int64_t& local) const {
  if (timeline_.empty() || pass_ <= 0) return nullptr;
  const std::int64_t t = ((elapsed % pass_) + pass_) % pass_;
  auto it = std::upper_bound(timeline_.begin(), timeline_.end(), t,
                             [](std::int64_t v, const Showing& s) { return v < s.start; });
  const Showing& s = *(it - 1);
  local = t - s.start;
  return &s;
}

char SignPlayer::labelAt(std::int64_t elapsed) const {
  std::int64_t local = 0;
  const Showing* s = showingAt(elapsed, local);
  return s ? files_[s->file].label : 0;
}

int SignPlayer::modeAt(std::int64_t elapsed) const {
  std::int64_t local = 0;
  const Showing* s = showingAt(elapsed, local);
  return s ? s->mode : -1;
}

void SignPlayer::drawShowing(const Showing& s, std::int64_t local, std::int64_t elapsed,
                             DotFrame& frame) {
  const File& f = files_[s.file];
  const SignScreen& screen = f.screens[s.screen];
  const SignClock clock = clockAt(elapsed);
  painter_.draw(f.text, f.geometry, screen, clock, after_);
  if (frame.width != geometry_.width || frame.height != geometry_.height)
    frame.resize(geometry_.width, geometry_.height);
  const int step = static_cast<int>(local / kStepMilliseconds);
  if (screen.rotating) {
    composeRotation(after_, step * rotationColumnsPerStep(s.mode), f.geometry.headerRows, frame);
    return;
  }
  if (local < s.entry) {
    // The screen comes in over the one before it, as that one was left; the
    // sign is dark before its very first screen.
    const std::size_t index = static_cast<std::size_t>(&s - timeline_.data());
    const bool first = index == 0 && elapsed < pass_;
    const Showing& previous = timeline_[index == 0 ? timeline_.size() - 1 : index - 1];
    const SignScreen& previousScreen = files_[previous.file].screens[previous.screen];
    if (first || previousScreen.rotating) {
      if (before_.width != geometry_.width || before_.height != geometry_.height)
        before_.resize(geometry_.width, geometry_.height);
      else
        before_.clear();
    } else {
      painter_.draw(files_[previous.file].text, files_[previous.file].geometry, previousScreen,
                    clock, before_);
    }
    composeEntry(s.mode, before_, after_, step, f.geometry.headerRows, frame);
    return;
  }
  frame.dots = after_.dots;
  frame.flashing = after_.flashing;
  if (s.mode == kFlashMode && ((local - s.entry) / kFlashMilliseconds) % 2 == 1)
    blankRows(frame, f.geometry.headerRows);
}

const DotFrame& SignPlayer::frameAt(std::int64_t elapsed) {
  std::int64_t local = 0;
  const Showing* s = showingAt(elapsed, local);
  if (!s) {
    frame_.clear();
    return frame_;
  }
  drawShowing(*s, local, elapsed, frame_);
  if ((elapsed / kFlashMilliseconds) % 2 == 1)
    for (std::size_t i = 0; i < frame_.dots.size(); ++i)
      if (frame_.flashing[i]) frame_.dots[i] = platform::kBlack;
  return frame_;
}

}  // namespace player
