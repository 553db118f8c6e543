#pragma once
// What a character code of a message shows on the sign, as UTF-8: the sign's
// own character set, not Windows-1252 throughout. Codes 0x80 to 0xC1 are the
// sign's extended characters, laid out like IBM code page 437 from 0x80 (the
// fonts draw them so); 0x7F is the house; 252 to 254 draw nothing; every
// other code from 32 on is the Windows-1252 character of that code.
#include <cstdint>
#include <string>

namespace orvex {

// "" for a code below 32 or one that draws nothing.
std::string signCharacter(std::uint8_t code);

}  // namespace orvex
