#include "editor/store/view_changes.h"

namespace orvex {

void noteTextRepaint(ViewChanges& changes, bool erase) {
  changes.wholeText = true;
  changes.eraseText = changes.eraseText || erase;
}

void noteTextArea(ViewChanges& changes, const platform::Rect& area) {
  if (changes.textAreaCount == ViewChanges::kAreaCapacity) {
    changes.wholeText = true;
    return;
  }
  changes.textAreas[changes.textAreaCount++] = area;
}

void noteScroll(ViewChanges& changes, std::int32_t pixels) {
  changes.scrolled = true;
  changes.scrolledPixels += pixels;
}

}  // namespace orvex
