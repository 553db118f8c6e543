#include "editor/store/sign_characters.h"

#include "platform/windows1252.h"

namespace orvex {
namespace {

constexpr int kFirstExtended = 0x80;
constexpr int kLastExtended = 0xC1;
constexpr std::uint8_t kHouse = 0x7F;
constexpr int kFirstBlank = 252;  // 252, 253 and the animation placeholder 254

// Codes 0x80 to 0xC1 in code page 437 order.
constexpr const char* kExtended[kLastExtended - kFirstExtended + 1] = {
    "Ç", "ü", "é", "â", "ä", "à", "å", "ç", "ê", "ë", "è", "ï", "î", "ì", "Ä", "Å", "É",
    "æ", "Æ", "ô", "ö", "ò", "û", "ù", "ÿ", "Ö", "Ü", "¢", "£", "¥", "₧", "ƒ", "á", "í",
    "ó", "ú", "ñ", "Ñ", "ª", "º", "¿", "⌐", "¬", "½", "¼", "¡", "«", "»", "░", "▒", "▓",
    "│", "┤", "╡", "╢", "╖", "╕", "╣", "║", "╗", "╝", "╜", "╛", "┐", "└", "┴"};

}  // namespace

std::string signCharacter(std::uint8_t code) {
  if (code < 32 || (code >= kFirstBlank && code <= 254)) return "";
  if (code == kHouse) return "⌂";
  if (code >= kFirstExtended && code <= kLastExtended) return kExtended[code - kFirstExtended];
  const char one[2] = {static_cast<char>(code), 0};
  return platform::windows1252ToUtf8(one);
}

}  // namespace orvex
