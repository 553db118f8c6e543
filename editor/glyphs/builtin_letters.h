#pragma once
// The editor's own drawings of "M", "m", "W" and "w" in the Wide and Wide
// double wide aspects. With protocol 1 the sign draws these four letters
// wider than the file glyph with doubled dots would be, so the preview draws
// them from these bitmaps in slots 1, 3, 5 and 6.
#include <cstdint>

namespace orvex {

constexpr int kBuiltInLetterRowCapacity = 16;

struct BuiltInLetter {
  int rowCount = 0;  // 7 or 16, the cell rows of the slot
  int width = 0;     // columns of the drawing
  // Row r, top first: bit c lit means column c (from the left) is lit.
  const std::uint32_t* rows = nullptr;
};

// True for the four letters that have built-in drawings.
constexpr bool isBuiltInLetterCode(int code) {
  return code == 'M' || code == 'm' || code == 'W' || code == 'w';
}

// The drawing of `code` in `slot` and `aspect`; false when there is none (the
// other slots and aspects, and every other code).
bool findBuiltInLetter(int slot, int aspect, int code, BuiltInLetter& letter);

}  // namespace orvex
