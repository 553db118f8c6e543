#include "editor/protocol/sign_protocol.h"

#include <cstring>

#include "editor/glyphs/sign_fonts.h"
#include "editor/protocol/sign_session.h"
#include "editor/config/settings.h"
#include "signmodel/text_codes.h"

namespace orvex {

namespace {

constexpr std::uint8_t kColorLead = 0x1C;
constexpr std::uint8_t kFlashLead = 0x07;
constexpr std::uint8_t kFontLead = 0x1A;
constexpr std::uint8_t kLayoutLead = 0x1D;  // wide, double wide, 24-row face, justification
constexpr std::uint8_t kJustifySecond = 0x1E;

constexpr int kKindTwoModeCount = 8;
constexpr int kColorValueCount = 12;

// Mode codes by mode index. Kinds 0, 1 and 3: one byte, or 'n' and a second
// byte where the first table holds 'n'. Kind 2 knows eight modes.
constexpr char kModeFirst[] = "ocbnatefghpqmnnnnnnnijklrs";
constexpr char kModeSecond[] = "ocb3atefghpqm5216740ijklrs";
constexpr char kKindTwoModes[] = "ocbijkrs";
static_assert(sizeof kModeFirst == kModeCount + 1 && sizeof kModeSecond == kModeCount + 1);
static_assert(sizeof kKindTwoModes == kKindTwoModeCount + 1);
// A mode without a code (kind 2 modes 8 to 25, or an index no mode has) is
// sent as Automode, which leaves the choice of effect to the sign.
constexpr int kAutomode = 0;

constexpr char kColorCodes[] = "142583769ABC";
static_assert(sizeof kColorCodes == kColorValueCount + 1);

// Variant A (protocol kind 0): slots 0 to 2 by aspect; 0 means nothing
// follows 0x1A (slots 3 to 9, and slot 0 in shadow).
constexpr char kFontsA[3][kFontAspectCount] = {
    {'1', '2', ';', '>', 0},
    {'3', '4', '<', '9', '7'},
    {'5', '6', '=', '8', ':'},
};

// Variant B (the signs with the short font table): slots 0, 1 and 5 by
// aspect, every other slot '1'. In shadow, slots 1 and 5 send their normal
// face and then a second font code.
constexpr char kFontsB[3][kFontAspectCount] = {
    {'1', '2', ';', '>', '1'},
    {'3', '4', '<', '9', '3'},
    {'5', '6', '=', '8', '5'},
};
constexpr char kShadowB[3] = {0, '7', ':'};

// Variant C: the face by slot; slots 4 and 7 are the 24-row faces, which
// need 0x1D "21" behind their code.
constexpr char kFacesC[] = "1369958898";
static_assert(sizeof kFacesC == kFontSlotCount + 1);
constexpr bool isTallFace(int slot) { return slot == 4 || slot == 7; }
// Aspect part of variant C: the second byte of 0x1D "0" x (wide) and of
// 0x1D "1" x (double wide); shadow sends nothing.
constexpr char kWideC[kFontAspectCount - 1] = {'0', '1', '0', '1'};
constexpr char kDoubleWideC[kFontAspectCount - 1] = {'0', '0', '1', '1'};

// The colour value of a colorFlash byte. Values 12 to 15 have no code and are
// sent as colour value 0, the first colour of the palette.
std::uint32_t colorValue(std::uint8_t colorFlash) {
  const std::uint32_t v = colorFlash & 0x0F;
  return v < kColorValueCount ? v : 0;
}

// Justification values other than 1 (left) are sent as centred.
std::uint32_t justifyValue(std::uint8_t justify) { return justify == 1 ? 1 : 0; }

// The slot row of variant A or B for a font slot, or -1 for the others.
int rowA(int slot) { return slot <= 2 ? slot : -1; }
int rowB(int slot) { return slot == 0 ? 0 : slot == 1 ? 1 : slot == 5 ? 2 : -1; }

void writeFontA(EncodedText& out, int slot, int aspect) {
  out.append(kFontLead);
  const int row = rowA(slot);
  if (row >= 0 && kFontsA[row][aspect] != 0)
    out.append(static_cast<std::uint8_t>(kFontsA[row][aspect]));
}

void writeFontB(EncodedText& out, int slot, int aspect) {
  out.append(kFontLead);
  const int row = rowB(slot);
  if (row < 0) {
    out.append('1');
    return;
  }
  out.append(static_cast<std::uint8_t>(kFontsB[row][aspect]));
  if (aspect == kAspectShadow && kShadowB[row] != 0) {
    out.append(kFontLead);
    out.append(static_cast<std::uint8_t>(kShadowB[row]));
  }
}

void writeFaceC(EncodedText& out, int slot) {
  out.append(kFontLead);
  out.append(static_cast<std::uint8_t>(kFacesC[slot]));
  if (isTallFace(slot)) {
    out.append(kLayoutLead);
    out.append("21");
  }
}

void writeAspectC(EncodedText& out, int aspect) {
  if (aspect == kAspectShadow) return;
  out.append(kLayoutLead);
  out.append('0');
  out.append(static_cast<std::uint8_t>(kWideC[aspect]));
  out.append(kLayoutLead);
  out.append('1');
  out.append(static_cast<std::uint8_t>(kDoubleWideC[aspect]));
}

}  // namespace

bool configureSignProtocol(SignProtocol& p, std::int32_t profileProtocol, std::int32_t comValue) {
  if (profileProtocol < 0 || profileProtocol > 2) {
    p.protocolKind = 3;
    return false;
  }
  p.protocolKind = static_cast<std::uint32_t>(profileProtocol);
  return comValue != 0;
}

void resetEncoder(SignProtocol& p) {
  p.encodedText.clear();
  p.positionChar = '0';
}

bool usesShortFontTable(SignProtocol& p, const DisplayProfile& profile) {
  if (p.shortFontTable < 0) {
    const char* s = profile.signature;
    p.shortFontTable =
        std::strcmp(s, "364") == 0 || std::strcmp(s, "144") == 0 || std::strcmp(s, "145") == 0;
  }
  return p.shortFontTable == 1;
}

int modeCode(SignProtocol& p, int mode) {
  EncodedText& out = p.encodedText;
  const int start = out.size();
  if (p.protocolKind == 2) {
    const int m = mode >= 0 && mode < kKindTwoModeCount ? mode : kAutomode;
    out.append(static_cast<std::uint8_t>(kKindTwoModes[m]));
  } else {
    const int m = mode >= 0 && mode < kModeCount ? mode : kAutomode;
    out.append(static_cast<std::uint8_t>(kModeFirst[m]));
    if (kModeFirst[m] == 'n') out.append(static_cast<std::uint8_t>(kModeSecond[m]));
  }
  return out.size() - start;
}

int colorCode(SignProtocol& p, const MessageStore& s, int i) {
  const std::uint32_t v = colorValue(s.colorFlash[i]);
  if (i != 0 && v == p.lastColor) return 0;
  p.lastColor = v;
  p.encodedText.append(kColorLead);
  p.encodedText.append(static_cast<std::uint8_t>(kColorCodes[v]));
  return 2;
}

int flashCode(SignProtocol& p, const MessageStore& s, int i) {
  if (p.protocolKind == 0) return 0;
  const std::uint32_t f = s.colorFlash[i] & kFlashBit;
  if (i != 0 && f == p.lastFlash) return 0;
  p.lastFlash = f;
  p.encodedText.append(kFlashLead);
  p.encodedText.append(f ? '1' : '0');
  return 2;
}

int fontCode(SignProtocol& p, const MessageStore& s, const DisplayProfile& profile, int i) {
  EncodedText& out = p.encodedText;
  const std::uint32_t aspect = s.aspect[i] % kFontAspectCount;
  const std::uint32_t slot = s.font[i] % kFontSlotCount;
  if (i != 0 && aspect == p.lastAspect && slot == p.lastFont) return 0;
  const int start = out.size();
  if (p.protocolKind == 0 || usesShortFontTable(p, profile)) {
    p.lastAspect = aspect;
    p.lastFont = slot;
    if (p.protocolKind == 0)
      writeFontA(out, static_cast<int>(slot), static_cast<int>(aspect));
    else
      writeFontB(out, static_cast<int>(slot), static_cast<int>(aspect));
    return out.size() - start;
  }
  // Variant C sets the face and the aspect independently.
  if (i == 0 || slot != p.lastFont) {
    p.lastFont = slot;
    writeFaceC(out, static_cast<int>(slot));
  }
  if (i == 0 || aspect != p.lastAspect) {
    p.lastAspect = aspect;
    writeAspectC(out, static_cast<int>(aspect));
  }
  return out.size() - start;
}

int justifyCode(SignProtocol& p, const MessageStore& s, int i) {
  if (p.protocolKind != 2) return 0;
  const std::uint32_t j = justifyValue(s.lineJustify[i]);
  if (i != 0 && j == p.lastJustify) return 0;
  p.lastJustify = j;
  const std::uint8_t x = j == 1 ? '1' : '0';
  const std::uint8_t code[] = {kLayoutLead, '4', x, kJustifySecond, x};
  p.encodedText.append(code, sizeof code);
  return sizeof code;
}

std::uint8_t extendedCharacterCode(std::uint8_t c) {
  return c >= 0x80 && c <= 0xC1 ? static_cast<std::uint8_t>(c - virtualsign::kExtendedOffset) : 0;
}

}  // namespace orvex
