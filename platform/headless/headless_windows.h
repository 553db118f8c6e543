#pragma once
// Windows for tests and command-line tools: no screen, only the state a
// window system keeps. A test adds windows with a client size, lets the code
// under test work on them and reads back what is to be repainted, how far
// the contents scrolled, the scroll bar, the focus and the caret.
#include <vector>

#include "platform/window.h"

namespace platform {

struct Invalidation {
  Rect area;
  bool erase = false;
};

struct HeadlessWindow {
  Rect client;
  bool wholeInvalid = false;
  bool wholeErase = false;
  std::vector<Invalidation> invalid;  // areas asked for since the last paint
  std::int32_t scrolledBy = 0;        // sum of every scroll of the contents
  std::int32_t scrollMinimum = 0, scrollMaximum = 0, scrollPosition = 0;
  int sizeNotices = 0;
  int updates = 0;
};

struct HeadlessCaret {
  WindowId window = kNoWindow;
  std::int32_t width = 0, height = 0;
  std::int32_t x = 0, y = 0;
  bool exists = false;
  bool visible = false;
};

class HeadlessWindows final : public Windows {
 public:
  // A new window with a client area of width by height pixels.
  WindowId addWindow(std::int32_t width, std::int32_t height);
  void setClientSize(WindowId window, std::int32_t width, std::int32_t height);

  const HeadlessWindow& window(WindowId window) const;
  const HeadlessCaret& caret() const { return caret_; }
  // Forgets the repaint requests, as a paint of the window would.
  void markPainted(WindowId window);

  Rect clientRect(WindowId window) override;
  void invalidate(WindowId window, const Rect& area, bool erase) override;
  void invalidateAll(WindowId window, bool erase) override;
  void updateNow(WindowId window) override;
  void scrollContents(WindowId window, std::int32_t dy) override;
  void sendSizeNotice(WindowId window) override;
  void setScrollRange(WindowId window, std::int32_t minimum, std::int32_t maximum) override;
  void setScrollPosition(WindowId window, std::int32_t position) override;
  void setFocus(WindowId window) override { focus_ = window; }
  WindowId focus() override { return focus_; }
  void createCaret(WindowId window, std::int32_t width, std::int32_t height) override;
  void setCaretPosition(std::int32_t x, std::int32_t y) override;
  void showCaret() override;
  void hideCaret() override;
  void destroyCaret() override;
  void setCursor(Cursor cursor) override {
    cursor_ = cursor;
    if (cursor == Cursor::Busy) ++busyCursorShows_;
  }
  Cursor cursor() const { return cursor_; }
  int busyCursorShows() const { return busyCursorShows_; }

 private:
  HeadlessWindow& at(WindowId window);

  std::vector<HeadlessWindow> windows_;  // window n is entry n - 1
  HeadlessWindow nowhere_;               // what a call on an unknown window reaches
  WindowId focus_ = kNoWindow;
  HeadlessCaret caret_;
  Cursor cursor_ = Cursor::Arrow;
  int busyCursorShows_ = 0;
};

}  // namespace platform
