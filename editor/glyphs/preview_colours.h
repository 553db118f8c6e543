#pragma once
// The colours of the LED preview. A character's colour index (the low seven
// bits of its colour-and-flash attribute) is one of eight fixed colours,
// white, or one of three multi-colour modes: rainbow by row (8), a mix that
// shifts with the character's position (9) and the automatic cycle that
// steps from one character to the next (10).
#include <cstdint>

#include "platform/canvas.h"

namespace orvex {

constexpr int kColourIndexCount = 12;
constexpr int kRainbowColour = 8;
constexpr int kMixColour = 9;
constexpr int kAutoColour = 10;
constexpr int kWhiteColour = 11;
constexpr int kAutoColourCount = 5;
constexpr int kMixColourCount = 7;

constexpr platform::Rgb kSelectionColour{102, 102, 102};
constexpr platform::Rgb kSeparatorColour{68, 68, 68};

// The automatic colour cycle. Start-up puts orange in front for signs of
// protocol 2 (setAutoColourCycle).
struct AutoColours {
  platform::Rgb entry[kAutoColourCount] = {
      {255, 0, 0}, {255, 102, 0}, {255, 165, 0}, {255, 221, 0}, {0, 255, 0}};
};

// Protocol 2 starts the cycle with orange (255, 165, 0); every other protocol
// with red.
void setAutoColourCycle(AutoColours& colours, std::int32_t protocol);

// The colour of a fixed index (0 to 7 and 11). The multi-colour indices and
// anything above 11 have no single colour: they give white.
platform::Rgb fixedColour(int index);

// Colour 8: the colour of cell row `row` in a font whose cells are
// `cellRows` high.
platform::Rgb rainbowColour(int cellRows, int row);

// Colour 9: the mix entry of a dot in cell row `row` of a character whose left
// edge is at x0 pixels.
platform::Rgb mixColour(int row, int x0);

}  // namespace orvex
