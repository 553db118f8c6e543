#include "editor/app/send_progress.h"

#include <cstdio>

#include "editor/config/texts.h"

namespace orvex {

namespace {

constexpr platform::Rgb kBackground{240, 240, 240};
constexpr platform::Rgb kBarEmpty{255, 255, 255};
constexpr platform::Rgb kBarDone{0, 120, 215};
constexpr platform::Rgb kBarFrame{128, 128, 128};

// A caption, and a border the user cannot drag: the window comes and goes
// with the send, and has no close box.
constexpr std::uint32_t kProgressStyle = platform::kStyleCaption | platform::kStyleBorder;

constexpr int kMargin = 12;
constexpr int kLineStep = 22;
constexpr int kBarHeight = 14;

}  // namespace

SendProgress::SendProgress(platform::Windows& windows, platform::WindowId mainWindow,
                           SignLink& link, char language)
    : windows_(windows), mainWindow_(mainWindow), link_(link), language_(language) {
  windows_.registerKind(
      {kProgressWindowKind, kBackground, "ICON_PEN", [this](const platform::Message& m) {
         if (m.kind == platform::MessageKind::Paint && m.canvas != nullptr) paint(*m.canvas);
       }});
}

bool SendProgress::transmit(const std::uint8_t* packet, int length) {
  done_ = 0;
  total_ = length;
  if (pacedMilliseconds(0, length) > kShortestShownSendMilliseconds) {
    // Over the middle of the main window.
    const platform::Rect main = windows_.windowRect(mainWindow_);
    const platform::Placement place{(main.left + main.right - kProgressWidth) / 2,
                                    (main.top + main.bottom - kProgressHeight) / 2, kProgressWidth,
                                    kProgressHeight};
    window_ = windows_.createWindow(kProgressWindowKind, progressText(language_, kProgressTitle),
                                    kProgressStyle, place, mainWindow_);
    windows_.showWindow(window_, true);
    windows_.updateNow(window_);
    windows_.paintWhileBlocked();
  }
  LinkProgress* const before = link_.progress;
  link_.progress = this;
  const bool sent = link_.transmit(packet, length);
  link_.progress = before;
  if (window_ != platform::kNoWindow) windows_.destroyWindow(window_);
  window_ = platform::kNoWindow;
  return sent;
}

void SendProgress::sending(int done, int total) {
  done_ = done;
  total_ = total;
  // Painted at the link's next wait.
  if (window_ != platform::kNoWindow) windows_.invalidateAll(window_, false);
}

int SendProgress::secondsLeft() const {
  return static_cast<int>((pacedMilliseconds(done_, total_) + 999) / 1000);
}

void SendProgress::paint(platform::Canvas& canvas) {
  const platform::Rect client = windows_.clientRect(window_);
  canvas.fillRect(0, 0, client.right, client.bottom, kBackground);
  const platform::Font font{};  // the window's own
  char line[96];
  int length =
      std::snprintf(line, sizeof line, progressText(language_, kProgressBytes), done_, total_);
  canvas.drawText(kMargin, kMargin, line, length, font, platform::kBlack);
  length = std::snprintf(line, sizeof line, progressText(language_, kProgressLeft), secondsLeft());
  canvas.drawText(kMargin, kMargin + kLineStep, line, length, font, platform::kBlack);

  const int top = kMargin + 2 * kLineStep + 4, right = client.right - kMargin;
  canvas.fillRect(kMargin - 1, top - 1, right + 1, top + kBarHeight + 1, kBarFrame);
  canvas.fillRect(kMargin, top, right, top + kBarHeight, kBarEmpty);
  const int width = right - kMargin;
  const int filled = total_ > 0 ? static_cast<int>(std::int64_t{width} * done_ / total_) : 0;
  canvas.fillRect(kMargin, top, kMargin + filled, top + kBarHeight, kBarDone);
}

}  // namespace orvex
