#include "editor/store/run_text.h"

#include <map>

#include "editor/store/message_store.h"
#include "editor/store/sign_characters.h"

namespace orvex {
namespace {

constexpr char kAnimationMark[] = "◆";

std::string shownCode(std::uint8_t code) {
  if (code == kHardBreak) return "\n";
  if (code == kSoftBreak) return "\f";
  if (code == kAnimationPlaceholder) return kAnimationMark;
  return signCharacter(code);
}

// Each character a run's text may hold, with the lowest code that shows it.
const std::map<std::string, std::uint8_t>& codeOfCharacter() {
  static const std::map<std::string, std::uint8_t> codes = [] {
    std::map<std::string, std::uint8_t> map;
    for (int code = 255; code >= 1; --code) {
      const std::string shown = shownCode(static_cast<std::uint8_t>(code));
      if (!shown.empty()) map[shown] = static_cast<std::uint8_t>(code);
    }
    return map;
  }();
  return codes;
}

// The length of the UTF-8 character that begins with `lead`.
std::size_t characterLength(unsigned char lead) {
  return lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
}

}  // namespace

std::string runText(const std::vector<std::uint8_t>& codes) {
  std::string text;
  for (std::uint8_t code : codes) text += shownCode(code);
  return text;
}

bool codesOfRunText(const std::string& text, std::vector<std::uint8_t>& codes) {
  codes.clear();
  const auto& known = codeOfCharacter();
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = characterLength(static_cast<unsigned char>(text[at]));
    const auto found = known.find(text.substr(at, length));
    if (found == known.end()) return false;
    codes.push_back(found->second);
    at += length;
  }
  return true;
}

}  // namespace orvex
