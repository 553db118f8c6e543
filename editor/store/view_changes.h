#pragma once
// What the store's operations changed that the windows and the bars show.
// An operation changes the records and notes here what it changed; it never
// repaints. The app layer reads the notes after each message it handles,
// repaints the windows and updates the bars from them, and clears them. A
// program without windows (signtool set) never looks at them.
//
// Each note holds what a repaint needs: a flag for what is shown from the
// records as they stand (the pen, the on/off light, the status), the value
// for a choice the bars show that is not kept in a record (the mode and speed
// of a page), and the pixels for the areas and the scroll.
#include <cstdint>

#include "platform/geometry.h"

namespace orvex {

// A value of ViewChanges that no operation has set.
constexpr std::int32_t kUnchanged = -1;

struct ViewChanges {
  // The text entry window: the areas to repaint without erasing, or the
  // whole of it (erased first when `eraseText`). More areas than it keeps
  // repaint the whole window.
  static constexpr int kAreaCapacity = 8;
  platform::Rect textAreas[kAreaCapacity];
  int textAreaCount = 0;
  bool wholeText = false;
  bool eraseText = false;
  // The text entry window is painted at once, not when the queue is empty;
  // `followCaret`: the caret that paint places is then kept in view.
  bool paintTextNow = false;
  bool followCaret = false;
  // The contents of the text entry window moved by this many pixels (up
  // when negative); the scroll bar shows the view's scroll position.
  bool scrolled = false;
  std::int32_t scrolledPixels = 0;

  // The pen changed: the attribute toolbar is repainted and its size list,
  // flash button and alignment buttons show the pen. `penCaret`: the caret
  // is made again in the pen font's height, penCaretArea (its width and
  // height, where it stands).
  bool toolbarRepaint = false;
  bool sizeShown = false;
  bool penShown = false;
  bool penCaret = false;
  platform::Placement penCaretArea;
  // Whether a mode may be chosen (no mode for an animation's own page): 0 or
  // 1, kUnchanged when no operation said.
  std::int32_t modeChoice = kUnchanged;
  // The mode and speed the toolbar's lists show (kUnchanged: as they were).
  std::int32_t modeShown = kUnchanged;
  std::int32_t speedShown = kUnchanged;

  // The message shown: its on/off light from the records; whether it has a
  // header (0 or 1); whether the on/off light may be used (0 or 1); the
  // header button off for a sign of one line.
  bool onOffShown = false;
  std::int32_t headerShown = kUnchanged;
  std::int32_t onOffUsable = kUnchanged;
  bool headerUnusable = false;
  // The message count, the current message or the caret's line changed: the
  // status corner and the message number are repainted.
  bool statusChanged = false;
  // The main window is repainted whole, erased first.
  bool mainRepaint = false;
  // The keyboard focus goes back to the main window.
  bool focusMain = false;
  // The zoom changed: the main window is laid out again and the caret made
  // again at its start.
  bool zoomChanged = false;

  friend bool operator==(const ViewChanges&, const ViewChanges&) = default;
};

// The whole text entry window repaints, erased first when `erase`.
void noteTextRepaint(ViewChanges& changes, bool erase);
// That area of the text entry window repaints, without erasing.
void noteTextArea(ViewChanges& changes, const platform::Rect& area);
// The text entry window's contents move by `pixels` (up when negative).
void noteScroll(ViewChanges& changes, std::int32_t pixels);

}  // namespace orvex
