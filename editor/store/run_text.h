#pragma once
// The text of a run of characters in the export document: the sign's
// characters as UTF-8 (sign_characters.h), a hard line break as "\n", a soft
// one (where the editor wrapped the line) as "\f" and an animation as "◆".
// Where two codes look alike (é is both 0x82 and 0xE9) the text reads back
// as the lower code; a code the text cannot hold that way (a control code,
// the higher of two alike) makes the run keep its codes as well.
#include <cstdint>
#include <string>
#include <vector>

namespace orvex {

std::string runText(const std::vector<std::uint8_t>& codes);

// The codes a run's text stands for; false when it holds a character that
// is none of the sign's.
bool codesOfRunText(const std::string& text, std::vector<std::uint8_t>& codes);

}  // namespace orvex
