#pragma once
// The meaning of a text byte that every layer shares: the two codes that end
// a line, and the glyph that draws a code in the sign fonts.
#include <cstdint>

namespace orvex {

// A soft break is put in and taken out again by the line breaking; a hard
// break is typed, or made from a space where a word moves to the next line.
constexpr std::uint8_t kSoftBreak = 12;
constexpr std::uint8_t kHardBreak = 13;

constexpr bool isBreak(unsigned char c) { return c == kSoftBreak || c == kHardBreak; }

// The fonts begin at the blank (code 32); every code below it, the breaks
// included, has the blank glyph, which draws nothing.
constexpr int kFirstFontCode = 32;
constexpr int kBlankGlyph = 255;

constexpr int glyphOf(int code) {
  return code < kFirstFontCode ? kBlankGlyph : code - kFirstFontCode;
}

}  // namespace orvex
