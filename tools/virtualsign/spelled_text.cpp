#include "tools/virtualsign/spelled_text.h"

#include <cstdio>
#include <string_view>

namespace virtualsign {
namespace {

constexpr std::uint8_t kEsc = 0x1B;
constexpr std::uint8_t kColour = 0x1C;
constexpr std::uint8_t kFlash = 0x07;
constexpr std::uint8_t kFont = 0x1A;
constexpr std::uint8_t kAttribute = 0x1D;  // wide, double wide, 24 rows, justification
constexpr std::uint8_t kJustify = 0x1E;
constexpr std::uint8_t kTime = 0x13;
constexpr std::uint8_t kDate = 0x0B;
constexpr std::uint8_t kExtended = 0x08;  // then the code less 0x60
constexpr std::uint8_t kNoHold = 0x09;
constexpr std::uint8_t kSoftBreak = 12;
constexpr std::uint8_t kHardBreak = 13;

// Mode codes: one letter, or "n" and a digit.
struct ModeCode {
  std::string_view code;
  const char* name;
};
constexpr ModeCode kModes[] = {
    {"o", "Automode"},  {"c", "Flash"},      {"b", "Hold"},      {"n3", "Interlock"},
    {"a", "Rotate s."}, {"t", "Rotate c."},  {"e", "Roll up"},   {"f", "Roll down"},
    {"g", "Roll left"}, {"h", "Roll right"}, {"p", "Roll in"},   {"q", "Roll out"},
    {"m", "Scroll"},    {"n5", "Slide"},     {"n2", "Snow"},     {"n1", "Sparkle"},
    {"n6", "Spray"},    {"n7", "Starburst"}, {"n4", "Switch"},   {"n0", "Twinkle"},
    {"i", "Wipe up"},   {"j", "Wipe down"},  {"k", "Wipe left"}, {"l", "Wipe right"},
    {"r", "Wipe in"},   {"s", "Wipe out"}};

// The byte after 0x1C for colours 0 to 11, and their names.
constexpr std::string_view kColourCodes = "142583769ABC";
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
  for (const ModeCode& m : kModes) {
    if (m.code.size() == 1 && m.code[0] == first) {
      out += std::string("<mode ") + m.name + ">";
      return 3;
    }
    if (m.code.size() == 2 && m.code[0] == first && m.code[1] == second) {
      out += std::string("<mode ") + m.name + ">";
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
    if (i + 4 < t.size() && t[i + 3] == kJustify) return 5;
  } else {
    out += hexTag(kAttribute);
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
    } else if (b == kColour && hasNext) {
      const std::size_t index = kColourCodes.find(next);
      tag = index == std::string_view::npos ? "<colour ?>"
                                            : std::string("<colour ") + kColourNames[index] + ">";
      used = 2;
    } else if (b == kFlash && hasNext) {
      tag = next == '1' ? "<flash on>" : "<flash off>";
      used = 2;
    } else if (b == kFont && hasNext) {
      tag = std::string("<font ") + next + ">";
      used = 2;
    } else if (b == kAttribute) {
      used = spellAttribute(t, i, tag);
    } else if (b >= 0x15 && b <= 0x19) {
      tag = "<speed " + std::to_string(0x1A - b) + ">";
    } else if (b == kNoHold) {
      tag = "<speed No hold>";
    } else if (b == kTime) {
      tag = "<time>";
    } else if (b == kDate && hasNext) {
      tag = next == '7' ? "<date numeric>" : "<date>";
      used = 2;
    } else if (b == kExtended && hasNext) {
      char code[24];
      std::snprintf(code, sizeof code, "<character %02X>", t[i + 1] + 0x60);
      tag = code;
      used = 2;
    } else if (b == kSoftBreak) {
      tag = "<soft break>";
    } else if (b == kHardBreak) {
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
