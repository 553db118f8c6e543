#include "editor/store/edit_session.h"
#include "editor/store/editing.h"
#include "editor/store/editing_support.h"

namespace orvex {
namespace {

// Font slot 0 has capitals only: lower-case codes stored in it are raised
// by 32, except 252, 253 and the animation placeholder.
void giveFont(MessageStore& store, int p) {
  store.font[p] = static_cast<std::uint8_t>(store.penFont);
  const std::uint8_t c = store.text[p];
  const bool kept = c == 252 || c == 253 || c == kAnimationPlaceholder;
  if (store.penFont == 0 && c > 96 && !kept) store.text[p] = static_cast<std::uint8_t>(c - 32);
}

// Saves the undo copy and changes every selected position with `change`.
template <typename Change>
void applyToSelection(MessageStore& store, Change change) {
  saveUndo(store);
  int start = 0, end = 0;
  selectionSpan(store, start, end);
  for (int p = start; p < end; ++p) change(p);
}

}  // namespace

void applyFlash(EditSession& session) {
  MessageStore& store = session.store;
  applyToSelection(store, [&](int p) {
    store.colorFlash[p] =
        static_cast<std::uint8_t>((store.colorFlash[p] & kColorBits) | store.penFlash);
  });
  noteTextRepaint(session.view.changes, false);
}

void applyColor(EditSession& session) {
  MessageStore& store = session.store;
  applyToSelection(store, [&](int p) {
    store.colorFlash[p] =
        static_cast<std::uint8_t>((store.colorFlash[p] & kFlashBit) | store.penColor);
  });
  noteTextRepaint(session.view.changes, true);
}

void applyFontAspect(EditSession& session) {
  MessageStore& store = session.store;
  applyToSelection(store, [&](int p) {
    store.aspect[p] = static_cast<std::uint8_t>(store.penAspect);
    giveFont(store, p);
  });
  repaintText(session, true);
}

void applyFontAll(EditSession& session) {
  MessageStore& store = session.store;
  saveUndo(store);
  for (int p = 0; p < store.length; ++p) giveFont(store, p);
  repaintText(session, true);
}

}  // namespace orvex
