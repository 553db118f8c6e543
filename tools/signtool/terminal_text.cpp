#include "tools/signtool/terminal_text.h"

#include <iconv.h>
#include <langinfo.h>

#include <cerrno>
#include <clocale>
#include <cstring>

#include "platform/windows1252.h"

namespace signtool {
namespace {

bool terminalIsUtf8() {
  const char* codeset = nl_langinfo(CODESET);
  return std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0;
}

// Converts between UTF-8 and the terminal's character set; a character that
// the target has no code for becomes '?'.
std::string convert(const std::string& text, const char* to, const char* from) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return text;
  std::string out;
  char* in = const_cast<char*>(text.data());
  std::size_t inLeft = text.size();
  char buffer[256];
  while (inLeft > 0) {
    char* o = buffer;
    std::size_t oLeft = sizeof buffer;
    const std::size_t r = iconv(cd, &in, &inLeft, &o, &oLeft);
    out.append(buffer, static_cast<std::size_t>(o - buffer));
    if (r == static_cast<std::size_t>(-1) && errno != E2BIG) {
      // Skip one whole UTF-8 character (or one byte of another set).
      out += '?';
      std::size_t skip = 1;
      if (std::strcmp(from, "UTF-8") == 0)
        while (skip < inLeft && (static_cast<unsigned char>(in[skip]) & 0xC0) == 0x80) ++skip;
      in += skip;
      inLeft -= skip;
    }
  }
  iconv_close(cd);
  return out;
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

void useTerminalLocale() { std::setlocale(LC_CTYPE, ""); }

std::string terminalTextFromUtf8(const std::string& utf8) {
  if (terminalIsUtf8()) return utf8;
  return convert(utf8, nl_langinfo(CODESET), "UTF-8");
}

std::string terminalText(const char* windows1252) {
  return terminalTextFromUtf8(platform::windows1252ToUtf8(windows1252));
}

bool windows1252FromTerminal(const std::string& typed, std::string& out, std::string& bad) {
  const std::string utf8 = terminalIsUtf8() ? typed : convert(typed, "UTF-8", nl_langinfo(CODESET));
  out.clear();
  for (std::size_t i = 0; i < utf8.size();) {
    const std::size_t start = i;
    const char32_t c = nextCodePoint(utf8, i);
    const int code = c == 0xFFFD ? -1 : platform::unicodeToWindows1252(c);
    if (code <= 0) {
      bad = utf8.substr(start, i - start);
      return false;
    }
    out += static_cast<char>(code);
  }
  return true;
}

}  // namespace signtool
