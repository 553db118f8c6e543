#include "platform/headless/headless_windows.h"

namespace platform {

WindowId HeadlessWindows::addWindow(std::int32_t width, std::int32_t height) {
  HeadlessWindow w;
  w.client = {0, 0, width, height};
  windows_.push_back(w);
  return static_cast<WindowId>(windows_.size());
}

void HeadlessWindows::setClientSize(WindowId window, std::int32_t width, std::int32_t height) {
  at(window).client = {0, 0, width, height};
}

HeadlessWindow& HeadlessWindows::at(WindowId window) {
  if (window < 1 || window > static_cast<WindowId>(windows_.size())) {
    nowhere_ = HeadlessWindow{};
    return nowhere_;
  }
  return windows_[static_cast<std::size_t>(window - 1)];
}

const HeadlessWindow& HeadlessWindows::window(WindowId window) const {
  return const_cast<HeadlessWindows*>(this)->at(window);
}

void HeadlessWindows::markPainted(WindowId window) {
  HeadlessWindow& w = at(window);
  w.wholeInvalid = w.wholeErase = false;
  w.invalid.clear();
}

Rect HeadlessWindows::clientRect(WindowId window) { return at(window).client; }

void HeadlessWindows::invalidate(WindowId window, const Rect& area, bool erase) {
  at(window).invalid.push_back({area, erase});
}

void HeadlessWindows::invalidateAll(WindowId window, bool erase) {
  HeadlessWindow& w = at(window);
  w.wholeInvalid = true;
  w.wholeErase = w.wholeErase || erase;
}

void HeadlessWindows::updateNow(WindowId window) {
  ++at(window).updates;
  markPainted(window);
}

void HeadlessWindows::scrollContents(WindowId window, std::int32_t dy) {
  at(window).scrolledBy += dy;
}

void HeadlessWindows::sendSizeNotice(WindowId window) { ++at(window).sizeNotices; }

void HeadlessWindows::setScrollRange(WindowId window, std::int32_t minimum, std::int32_t maximum) {
  HeadlessWindow& w = at(window);
  w.scrollMinimum = minimum;
  w.scrollMaximum = maximum;
}

void HeadlessWindows::setScrollPosition(WindowId window, std::int32_t position) {
  at(window).scrollPosition = position;
}

void HeadlessWindows::createCaret(WindowId window, std::int32_t width, std::int32_t height) {
  // A new caret replaces the old one and starts hidden, as the system's does.
  caret_ = HeadlessCaret{window, width, height, 0, 0, true, false};
}

void HeadlessWindows::setCaretPosition(std::int32_t x, std::int32_t y) {
  caret_.x = x;
  caret_.y = y;
}

void HeadlessWindows::showCaret() { caret_.visible = caret_.exists; }
void HeadlessWindows::hideCaret() { caret_.visible = false; }
void HeadlessWindows::destroyCaret() { caret_ = HeadlessCaret{}; }

}  // namespace platform
