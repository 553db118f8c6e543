#include "platform/windows1252.h"

namespace platform {
namespace {

// 0x80..0x9F are where Windows-1252 differs from Latin-1.
constexpr char32_t kHighControls[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// The next code point of UTF-8 text at i, or 0xFFFD for a broken sequence.
char32_t nextCodePoint(const std::string& s, std::size_t& i) {
  const unsigned char lead = static_cast<unsigned char>(s[i++]);
  int more = lead < 0x80         ? 0
             : (lead >> 5) == 6  ? 1
             : (lead >> 4) == 14 ? 2
             : (lead >> 3) == 30 ? 3
                                 : -1;
  if (more < 0) return 0xFFFD;
  char32_t c = more == 0 ? lead : lead & (0x3F >> more);
  for (; more > 0; --more) {
    if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0xFFFD;
    c = (c << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
  }
  return c;
}

}  // namespace

char32_t windows1252ToUnicode(std::uint8_t byte) {
  if (byte >= 0x80 && byte < 0xA0) return kHighControls[byte - 0x80];
  return byte;
}

int unicodeToWindows1252(char32_t codePoint) {
  if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
    return static_cast<int>(codePoint);
  for (int i = 0; i < 32; ++i)
    if (kHighControls[i] != 0 && kHighControls[i] == codePoint) return 0x80 + i;
  return -1;
}

std::string windows1252ToUtf8(const char* text) {
  std::string out;
  for (const char* p = text; *p; ++p) {
    const char32_t c = windows1252ToUnicode(static_cast<std::uint8_t>(*p));
    appendUtf8(out, c == 0 ? char32_t{0xFFFD} : c);
  }
  return out;
}

bool utf8ToWindows1252(const std::string& utf8, std::string& out, std::string& bad) {
  out.clear();
  for (std::size_t i = 0; i < utf8.size();) {
    const std::size_t start = i;
    const char32_t c = nextCodePoint(utf8, i);
    const int code = c == 0xFFFD ? -1 : unicodeToWindows1252(c);
    if (code <= 0) {
      bad = utf8.substr(start, i - start);
      return false;
    }
    out += static_cast<char>(code);
  }
  return true;
}

}  // namespace platform
