#pragma once
// Windows as the editor's view code sees them: client rectangles, repaint
// requests, scrolling, the vertical scroll bar, the keyboard focus and the
// caret. Windows are named by small numbers that the backend hands out.
#include <cstdint>

namespace platform {

using WindowId = std::int32_t;
constexpr WindowId kNoWindow = 0;

// A rectangle in a window's client coordinates; right and bottom excluded.
struct Rect {
  std::int32_t left = 0, top = 0, right = 0, bottom = 0;
  friend bool operator==(const Rect&, const Rect&) = default;
};

// What the user asked of a vertical scroll bar.
enum class ScrollRequestKind { LineUp, LineDown, PageUp, PageDown, ThumbTrack, Top, Bottom, Other };

struct ScrollRequest {
  ScrollRequestKind kind = ScrollRequestKind::Other;
  std::int32_t thumbPosition = 0;  // while the thumb is dragged
};

// The mouse pointer: the arrow, or the wait cursor while the program blocks.
enum class Cursor { Arrow, Busy };

class Windows {
 public:
  virtual ~Windows() = default;

  virtual Rect clientRect(WindowId window) = 0;

  // Repaint requests; the paint follows later, or at once with updateNow.
  virtual void invalidate(WindowId window, const Rect& area, bool erase) = 0;
  virtual void invalidateAll(WindowId window, bool erase) = 0;
  virtual void updateNow(WindowId window) = 0;
  // Moves the client area's picture by dy pixels (negative: up) and asks for
  // the uncovered part to be painted.
  virtual void scrollContents(WindowId window, std::int32_t dy) = 0;
  // Delivers a size notice with the window's present size, so that it lays
  // out its children again.
  virtual void sendSizeNotice(WindowId window) = 0;

  // The vertical scroll bar: thumb positions minimum..maximum.
  virtual void setScrollRange(WindowId window, std::int32_t minimum, std::int32_t maximum) = 0;
  virtual void setScrollPosition(WindowId window, std::int32_t position) = 0;

  virtual void setFocus(WindowId window) = 0;
  virtual WindowId focus() = 0;

  // The one caret of the program, as the system keeps it: created in a
  // window with a size, placed in that window's client coordinates, shown,
  // hidden and destroyed.
  virtual void createCaret(WindowId window, std::int32_t width, std::int32_t height) = 0;
  virtual void setCaretPosition(std::int32_t x, std::int32_t y) = 0;
  virtual void showCaret() = 0;
  virtual void hideCaret() = 0;
  virtual void destroyCaret() = 0;

  // The pointer over every window of the program.
  virtual void setCursor(Cursor cursor) = 0;
};

}  // namespace platform
