#pragma once
// How the current message is shown: where each line starts, how far the text
// entry window is scrolled, the zoom in force, what the status areas last
// showed, where the last layout pass put the caret, and what the operations
// changed since the app last showed it. No window: the app keeps the view's
// windows and tells it the one size it needs.
#include <cstdint>

#include "editor/store/line_breaking.h"
#include "editor/store/shown_header.h"
#include "editor/store/view_changes.h"
#include "platform/geometry.h"

namespace orvex {

constexpr std::int32_t kNoZoom = -1;

struct ViewState {
  // The main window's client height in pixels, as the app last saw it:
  // Page Up and Page Down, keeping the caret in view and the layout pass
  // measure by it.
  std::int32_t mainClientHeight = 0;

  // Start of lines 0 to 255 in layout units, as the last reflow found them.
  std::int32_t lineStartX[kLineStartCount] = {};

  std::int32_t scrollPosition = 0;  // lines
  std::int32_t scrollOffset = 0;    // pixels: scrollPosition x line height
  std::int32_t scrollRange = 0;     // lines the scroll bar offers, set by the layout
  std::int32_t zoomInForce = kNoZoom;

  // What refreshStatus last saw; nothing before its first call.
  bool statusSeen = false;
  std::int32_t seenMessageCount = 0;
  std::int32_t seenMessage = 0;
  std::int32_t seenLine = 0;
  std::int32_t seenEditingHeader = 0;
  std::int32_t seenHeaderLines = 0;

  // Results of the last layout pass: the caret before the scroll offset is
  // applied, the lines laid out, and the two rectangles around the caret that
  // editing repaints. Until the first pass both rectangles cover the whole
  // client area (start-up sets them so when the fonts are loaded).
  std::int32_t caretX = 0;
  std::int32_t caretY = 0;
  std::int32_t lineCount = 1;
  platform::Rect caretBox;
  platform::Rect caretRow;

  // The current message's header, for the page panels of its text.
  ShownHeader header;

  ViewChanges changes;
};

}  // namespace orvex
