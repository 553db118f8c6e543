// Sign font text as it comes from a font file. The first byte of the input
// chooses the font slot (its layout) and the protocol; the rest is the
// file's text, read into the slot, stretched where the slot is a 24-row
// face, and measured.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "editor/glyphs/sign_fonts.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const int slot = data[0] % orvex::kFontSlotCount;
  const std::int32_t protocol = (data[0] / orvex::kFontSlotCount) % 3;
  static auto fonts = std::make_unique<orvex::SignFonts>();
  *fonts = orvex::SignFonts{};
  orvex::FontLoadReport report;
  const orvex::SignFontLayout& layout = orvex::kSignFontLayouts[slot];
  orvex::readFontText(fonts->slot[slot], layout, reinterpret_cast<const char*>(data + 1), size - 1,
                      protocol, &report, layout.fileName);
  if (slot == 4 || slot == 7) orvex::stretchTo24Rows(fonts->slot[slot]);
  orvex::deriveAdvances(*fonts, protocol, 96);
  report.boxText();
  return 0;
}
