#pragma once
// The headless canvas's letters: printable ASCII drawn from 5 x 7 cells,
// every other byte as a hollow box of the same size.
#include <cstdint>

namespace platform {

constexpr int kTextGlyphColumns = 5;
constexpr int kTextGlyphRows = 7;

// Row r of the letter for `code`: bit c (from the left, bit 0) lit.
std::uint8_t textGlyphRow(unsigned char code, int row);

}  // namespace platform
