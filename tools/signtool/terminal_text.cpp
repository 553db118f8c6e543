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
  return platform::utf8ToWindows1252(utf8, out, bad);
}

int terminalColumns(const std::string& utf8) {
  int columns = 0;
  for (unsigned char c : utf8)
    if ((c & 0xC0) != 0x80) ++columns;
  return columns;
}

}  // namespace signtool
