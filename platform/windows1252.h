#pragma once
// Windows-1252, the character set of every text the programs hold, and its
// conversion to UTF-8 for the outside world (terminals, desktop toolkits).
#include <cstdint>
#include <string>

namespace platform {

// The Unicode code point of a Windows-1252 byte; the five bytes that
// Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) give 0.
char32_t windows1252ToUnicode(std::uint8_t byte);

// The Windows-1252 byte of a code point, or -1 when it has none.
int unicodeToWindows1252(char32_t codePoint);

// A zero-terminated Windows-1252 text as UTF-8; undefined bytes become U+FFFD.
std::string windows1252ToUtf8(const char* text);

// UTF-8 text as Windows-1252 in `out`; false when a character has no
// Windows-1252 code or the UTF-8 is broken (`bad` then holds that character
// or byte, and `out` what came before it). A NUL is refused too: the
// programs' texts are zero-terminated.
bool utf8ToWindows1252(const std::string& utf8, std::string& out, std::string& bad);

}  // namespace platform
