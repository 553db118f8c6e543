#include "editor/app/play_window.h"

namespace orvex {
namespace {

constexpr char kPlayWindowKind[] = "SignPlayer";
constexpr std::uint32_t kPlayWindowStyle =
    platform::kStyleBorder | platform::kStyleCaption | platform::kStyleSystemMenu |
    platform::kStyleMinimizeBox;
// Black around the sign's dots, in pixels.
constexpr int kMargin = 8;

}  // namespace

PlayWindow::PlayWindow(platform::Windows& windows, platform::Clock& clock)
    : windows_(windows), clock_(clock) {}

PlayWindow::~PlayWindow() {
  onClosed = nullptr;
  if (isOpen()) windows_.destroyWindow(window_);
}

platform::Placement PlayWindow::placementFor(int x, int y) const {
  const platform::SystemMetrics m = windows_.systemMetrics();
  return {x, y, player::paintedWidth(shown_, layout_) + 2 * kMargin + 2 * m.dialogFrameHeight,
          player::paintedHeight(shown_, layout_) + 2 * kMargin + m.captionHeight +
              2 * m.dialogFrameHeight};
}

bool PlayWindow::play(const virtualsign::SignState& state, const DisplayProfile& profile,
                      SignFonts& fonts, const LedPreview& preview, Boxes& boxes, const char* title,
                      int x, int y) {
  player_ = std::make_unique<player::SignPlayer>(profile, fonts, preview, boxes);
  player_->load(state);
  layout_ = {preview.metrics.dotSize, preview.metrics.dotPitch, player_->stripRows()};
  start_ = clock_.steadyMilliseconds();
  lastStep_ = -1;
  shown_ = player_->frameAt(0);
  if (!registered_) {
    registered_ = windows_.registerKind(
        {kPlayWindowKind, platform::kBlack, "ICON_PEN", [this](const platform::Message& m) { handle(m); }});
    if (!registered_) return false;
  }
  if (!isOpen()) {
    window_ = windows_.createWindow(kPlayWindowKind, title, kPlayWindowStyle, placementFor(x, y),
                                    platform::kNoWindow);
    if (!isOpen()) return false;
    windows_.showWindow(window_, true);
  } else {
    const platform::Rect r = windows_.windowRect(window_);
    windows_.moveWindow(window_, placementFor(r.left, r.top));
  }
  windows_.startTimer(window_, player::kStepMilliseconds);
  windows_.invalidateAll(window_, true);
  return true;
}

// One step of the sign: the picture of the present moment, painted when it
// differs from the one on the screen.
void PlayWindow::step() {
  const std::int64_t elapsed = clock_.steadyMilliseconds() - start_;
  const std::int64_t now = elapsed / player::kStepMilliseconds;
  if (player_ && now != lastStep_) {
    if (lastStep_ >= 0 && now > lastStep_ + 1) skipped_ += now - lastStep_ - 1;
    ++steps_;
    lastStep_ = now;
    const player::DotFrame& frame = player_->frameAt(elapsed);
    if (!(frame == shown_)) {
      shown_ = frame;
      windows_.invalidateAll(window_, false);
    }
  }
  if (onStep) onStep();
}

void PlayWindow::handle(const platform::Message& message) {
  if (message.window != window_) return;
  switch (message.kind) {
    case platform::MessageKind::Timer:
      step();
      break;
    case platform::MessageKind::Paint:
      if (message.canvas) {
        ++paints_;
        player::paintFrame(shown_, layout_, *message.canvas, kMargin, kMargin);
      }
      break;
    case platform::MessageKind::Destroy:
      window_ = platform::kNoWindow;
      if (onClosed) onClosed();
      break;
    default:
      break;
  }
}

}  // namespace orvex
