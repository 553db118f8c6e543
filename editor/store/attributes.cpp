#include "editor/store/edit_session.h"
#include "editor/store/editing.h"
#include "editor/store/editing_support.h"

namespace orvex {
namespace {

// Font slot 0 has capitals only: lower-case codes stored in it are raised
// by 32, except 252, 253 and the animation placeholder.
void giveFont(MessageStore& s, int p) {
  s.font[p] = static_cast<std::uint8_t>(s.penFont);
  const std::uint8_t c = s.text[p];
  const bool kept = c == 252 || c == 253 || c == kAnimationPlaceholder;
  if (s.penFont == 0 && c > 96 && !kept) s.text[p] = static_cast<std::uint8_t>(c - 32);
}

// Saves the undo copy and changes every selected position with `change`.
template <typename Change>
void applyToSelection(MessageStore& s, Change change) {
  saveUndo(s);
  int start = 0, end = 0;
  selectionSpan(s, start, end);
  for (int p = start; p < end; ++p) change(p);
}

}  // namespace

void applyFlash(EditSession& e) {
  MessageStore& s = e.store;
  applyToSelection(s, [&](int p) {
    s.colorFlash[p] = static_cast<std::uint8_t>((s.colorFlash[p] & kColorBits) | s.penFlash);
  });
  noteTextRepaint(e.view.changes, false);
}

void applyColor(EditSession& e) {
  MessageStore& s = e.store;
  applyToSelection(s, [&](int p) {
    s.colorFlash[p] = static_cast<std::uint8_t>((s.colorFlash[p] & kFlashBit) | s.penColor);
  });
  noteTextRepaint(e.view.changes, true);
}

void applyFontAspect(EditSession& e) {
  MessageStore& s = e.store;
  applyToSelection(s, [&](int p) {
    s.aspect[p] = static_cast<std::uint8_t>(s.penAspect);
    giveFont(s, p);
  });
  repaintText(e, true);
}

void applyFontAll(EditSession& e) {
  MessageStore& s = e.store;
  saveUndo(s);
  for (int p = 0; p < s.length; ++p) giveFont(s, p);
  repaintText(e, true);
}

}  // namespace orvex
