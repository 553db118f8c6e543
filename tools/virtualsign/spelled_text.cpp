#include "tools/virtualsign/spelled_text.h"

#include <cstdio>
#include <string_view>

#include "signmodel/text_codes.h"

namespace virtualsign {
namespace {

// The names of colours 0 to 11, in the order of kColourCodes.
constexpr const char* kColourNames[] = {"Red",     "Dark red", "Green", "Dark green",
                                        "Yellow",  "Orange",   "Brown", "Amber",
                                        "Rainbow", "Mix",      "Auto",  "White"};

std::string hexTag(std::uint8_t byte) {
  char text[8];
  std::snprintf(text, sizeof text, "<%02X>", byte);
  return text;
}

// ESC, the position byte, then a mode or an animation. Returns the bytes used.
std::size_t spellSequence(Bytes t, std::size_t i, std::string& out) {
  if (i + 1 >= t.size()) return 1;
  const std::uint8_t position = t[i + 1];
  out += position == '"'   ? "<header> "
         : position == '&' ? "<text> "
                           : "<position " + std::string(1, char(position)) + "> ";
  if (i + 2 >= t.size()) return 2;
  const char first = static_cast<char>(t[i + 2]);
  const char second = i + 3 < t.size() ? static_cast<char>(t[i + 3]) : 0;
  for (int m = 0; m < kModeCodeCount; ++m) {
    const std::string_view code = kModeCodes[m];
    if (code.size() == 1 && code[0] == first) {
      out += std::string("<mode ") + kModeNames[m] + ">";
      return 3;
    }
    if (code.size() == 2 && code[0] == first && code[1] == second) {
      out += std::string("<mode ") + kModeNames[m] + ">";
      return 4;
    }
  }
  if (first == 'n' && second != 0) {
    out += std::string("<animation ") + second + ">";
    return 4;
  }
  out += "<mode ?" + hexTag(static_cast<std::uint8_t>(first)) + ">";
  return 3;
}

// 0x1D and its two bytes (0x1E and one more for the justification).
std::size_t spellAttribute(Bytes t, std::size_t i, std::string& out) {
  if (i + 2 >= t.size()) return 1;
  const char what = static_cast<char>(t[i + 1]);
  const bool on = t[i + 2] == '1';
  if (what == '0') {
    out += on ? "<wide on>" : "<wide off>";
  } else if (what == '1') {
    out += on ? "<double wide on>" : "<double wide off>";
  } else if (what == '2') {
    out += "<24 rows>";
  } else if (what == '4') {
    out += on ? "<justify left>" : "<justify centre>";
    if (i + 4 < t.size() && t[i + 3] == kJustifyPart) return 5;
  } else {
    out += hexTag(kAttributeCode);
    return 1;
  }
  return 3;
}

}  // namespace

std::string ordinal(int n) {
  const int tens = n % 100, ones = n % 10;
  const char* suffix = tens >= 11 && tens <= 13 ? "th"
                       : ones == 1              ? "st"
                       : ones == 2              ? "nd"
                       : ones == 3              ? "rd"
                                                : "th";
  return std::to_string(n) + suffix;
}

std::string spelledText(Bytes t) {
  std::string out;
  for (std::size_t i = 0; i < t.size();) {
    const std::uint8_t b = t[i];
    const bool hasNext = i + 1 < t.size();
    const char next = hasNext ? static_cast<char>(t[i + 1]) : 0;
    std::size_t used = 1;
    std::string tag;  // what a control code says; empty for a character
    if (b == kEsc) {
      used = spellSequence(t, i, tag);
    } else if (b == kColourCode && hasNext) {
      const std::size_t index = kColourCodes.find(next);
      tag = index == std::string_view::npos ? "<colour ?>"
                                            : std::string("<colour ") + kColourNames[index] + ">";
      used = 2;
    } else if (b == kFlashCode && hasNext) {
      tag = next == '1' ? "<flash on>" : "<flash off>";
      used = 2;
    } else if (b == kFontCode && hasNext) {
      tag = std::string("<font ") + next + ">";
      used = 2;
    } else if (b == kAttributeCode) {
      used = spellAttribute(t, i, tag);
    } else if (b >= kSlowestSpeedCode && b <= kFastestSpeedCode) {
      tag = "<speed " + std::to_string(0x1A - b) + ">";
    } else if (b == kNoHoldCode) {
      tag = "<speed No hold>";
    } else if (b == kTimeCode) {
      tag = "<time>";
    } else if (b == kDateCode && hasNext) {
      tag = next == '7' ? "<date numeric>" : "<date>";
      used = 2;
    } else if (b == kExtendedCode && hasNext) {
      char code[24];
      std::snprintf(code, sizeof code, "<character %02X>", t[i + 1] + kExtendedOffset);
      tag = code;
      used = 2;
    } else if (b == kSoftBreakCode) {
      tag = "<soft break>";
    } else if (b == kHardBreakCode) {
      tag = "<hard break>";
    } else if (b < 0x20 || b >= 0x7F || b == '<') {
      tag = hexTag(b);
    }
    // Tags stand apart from the text by one blank, which a blank of the
    // text itself may be.
    if (tag.empty()) {
      if (!out.empty() && out.back() == '>' && b != ' ') out += ' ';
      out += static_cast<char>(b);
    } else {
      if (!out.empty() && out.back() != ' ') out += ' ';
      out += tag;
    }
    i += used;
  }
  // Tags take bytes of the text into their words (a position, a speed, an
  // animation letter); any that is no printable ASCII is shown in
  // hexadecimal, so that the account is always text (JSON needs UTF-8).
  std::string shown;
  for (const char c : out) {
    const auto byte = static_cast<std::uint8_t>(c);
    shown += byte >= 0x20 && byte < 0x7F ? std::string(1, c) : hexTag(byte);
  }
  return shown;
}

}  // namespace virtualsign
