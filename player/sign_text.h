#pragma once
// What a text file of the sign says: its encoded bytes read back into
// segments (the text shown in one display mode), lines and characters with
// their colour, flash, font slot and aspect. A message with a header starts
// with ESC '"' (the header's lines, shown above the rest) and goes on with
// ESC '&'; every other mode sequence ESC, position, mode code opens a segment.
// The first segment of the one-page message "HI" in Hold, speed 3:
//   1B 30 62  1C 31  07 30  1A 33  17  48 49
//   ESC '0' b colour flash  font speed H  I
#include <cstdint>
#include <span>
#include <vector>

namespace orvex {
struct DisplayProfile;
}

namespace player {

enum class Field : std::uint8_t { none, time, date };

struct SignCharacter {
  std::uint8_t code = ' ';  // the glyph's code, an extended character as 0x80 and up
  std::uint8_t colour = 0;  // colour index 0 to 11
  bool flash = false;
  std::uint8_t slot = 1;    // font slot 0 to 9
  std::uint8_t aspect = 0;  // font aspect 0 to 4
  Field field = Field::none;
  bool dateNumeric = false;  // a date field: "14 12 98" rather than "DEC. 14, 1998"
};

struct SignLine {
  std::vector<SignCharacter> characters;
  bool leftJustified = false;
  std::uint8_t endSlot = 1;  // the font slot in force where the line ended
};

constexpr int kModeCount = 26;
constexpr int kHoldMode = 2;
constexpr int kNoHoldSpeed = 0;

struct SignSegment {
  int mode = kHoldMode;  // mode index 0 to 25, in the order of the profile's Modes
  int speed = 3;         // 1 to 5, or kNoHoldSpeed
  char animation = 0;    // not 0: the segment is this animation's picture
  std::vector<SignLine> lines;
};

struct SignText {
  std::vector<SignLine> header;  // lines held above every segment
  int headerMode = kHoldMode;
  std::vector<SignSegment> segments;
};

// Reads the encoded text of one file as a sign of `profile` would: its
// protocol decides the mode and font tables. Unknown codes are skipped; the
// reader never reads past the text.
SignText readSignText(std::span<const std::uint8_t> text, const orvex::DisplayProfile& profile);

}  // namespace player
