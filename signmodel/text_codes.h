#pragma once
// The codes inside a text file as the sign reads them: the control bytes
// that set colour, flash, font, aspect, speed and fields, and the mode codes
// after ESC and the position byte. virtualsign's spelled account and the sign
// player both read text through these.
#include <cstdint>
#include <string_view>

namespace virtualsign {

inline constexpr std::uint8_t kEsc = 0x1B;         // position, then a mode or 'n' and an animation
inline constexpr std::uint8_t kColourCode = 0x1C;  // then one of kColourCodes
inline constexpr std::uint8_t kFlashCode = 0x07;   // then '1' on or '0' off
inline constexpr std::uint8_t kFontCode = 0x1A;    // then the font's character
inline constexpr std::uint8_t kAttributeCode = 0x1D;  // wide, double wide, 24 rows, justification
inline constexpr std::uint8_t kJustifyPart = 0x1E;
inline constexpr std::uint8_t kTimeCode = 0x13;
inline constexpr std::uint8_t kDateCode = 0x0B;      // then '7' numeric or '8'
inline constexpr std::uint8_t kExtendedCode = 0x08;  // then the code less 0x60
inline constexpr std::uint8_t kExtendedOffset = 0x60;
inline constexpr std::uint8_t kNoHoldCode = 0x09;
inline constexpr std::uint8_t kFastestSpeedCode = 0x19;  // speed 1; 0x15 is speed 5
inline constexpr std::uint8_t kSlowestSpeedCode = 0x15;
inline constexpr std::uint8_t kSoftBreakCode = 12;
inline constexpr std::uint8_t kHardBreakCode = 13;
inline constexpr std::uint8_t kHeaderPosition = '"';
inline constexpr std::uint8_t kAfterHeaderPosition = '&';
inline constexpr std::uint8_t kTwoByteMode = 'n';  // then a digit, or an animation letter

// The byte after kColourCode for colours 0 to 11.
inline constexpr std::string_view kColourCodes = "142583769ABC";

// The mode codes of the signs of one to three lines, by mode index (the
// order of a profile's Modes): one letter, or 'n' and a digit.
inline constexpr std::string_view kModeCodes[] = {
    "o",  "c",  "b",  "n3", "a",  "t",  "e",  "f", "g", "h", "p", "q", "m",
    "n5", "n2", "n1", "n6", "n7", "n4", "n0", "i", "j", "k", "l", "r", "s"};
inline constexpr int kModeCodeCount = 26;
static_assert(std::size(kModeCodes) == kModeCodeCount);

// The modes' names by mode index, as the editor's mode list shows them and
// virtualsign's account spells them.
inline constexpr const char* kModeNames[kModeCodeCount] = {
    "Automode",  "Flash",     "Hold",       "Interlock", "Rotate s.", "Rotate c.", "Roll up",
    "Roll down", "Roll left", "Roll right", "Roll in",   "Roll out",  "Scroll",    "Slide",
    "Snow",      "Sparkle",   "Spray",      "Starburst", "Switch",    "Twinkle",   "Wipe up",
    "Wipe down", "Wipe left", "Wipe right", "Wipe in",   "Wipe out"};

// The eight-line signs know the first eight modes, one letter each.
inline constexpr std::string_view kEightLineModeCodes = "ocbijkrs";

}  // namespace virtualsign
