#pragma once
// The sign's own dot-matrix fonts. Eight small text files in the working
// folder ("Char_5.asm" and the others) fill ten font slots at start-up; for
// every glyph the loader also derives how many dot columns it occupies in each
// of the five font aspects. The renderer, the layout and the editing
// operations read both tables through the lookups below.
#include <cstddef>
#include <cstdint>

#include "editor/config/character_codes.h"

namespace orvex {

constexpr int kFontSlotCount = 10;
constexpr int kGlyphCount = 256;
constexpr int kGlyphRowCapacity = 24;   // cell rows of the stretched faces
constexpr int kGlyphColumnCount = 16;
constexpr int kFontAspectCount = 5;
constexpr std::size_t kFontFileLimit = 80000;  // bytes of a font file that count

// The font aspect attribute of a character, 0 to 4, in the order of the
// advance table.
enum FontAspect : int {
  kAspectNormal = 0,
  kAspectWide = 1,
  kAspectDoubleWide = 2,
  kAspectWideDoubleWide = 3,
  kAspectShadow = 4,
};

// The fixed shape of one slot: which file fills it and how.
struct SignFontLayout {
  const char* fileName;     // opened in the current working folder
  std::int32_t glyphRows;   // records per glyph in the file (H)
  std::int32_t columnCount; // digits of a record that are used (C)
  std::int32_t cellRows;    // height of the character cell (R >= H)
  std::int32_t boxHeight;   // rows of the highlight box behind a selection
};

extern const SignFontLayout kSignFontLayouts[kFontSlotCount];

// One font slot. Row r of glyph g is a bit set: bit c lit means column c is
// lit. Only rows below the slot's cell rows are ever lit.
struct SignFont {
  std::uint16_t rows[kGlyphCount][kGlyphRowCapacity] = {};
  // Width in dot columns per aspect (Normal, Wide, Double wide, Wide double
  // wide, Shadow). The renderer may write the one lazy adjustment of slot 6's
  // "w" in Wide double wide here; nothing else changes after loading.
  std::int32_t advance[kGlyphCount][kFontAspectCount] = {};
};

// What the load sequence could not read, gathered for the one "File error"
// box that start-up shows after all loads, however many slots or files
// failed. Each problem is one line that names the file; a malformed record
// also says which record it would have been (counted from 1) and its line:
//     font file Char_7.asm: record 812 (line 830) has no closing B
class FontLoadReport {
 public:
  static constexpr int kShownProblems = 8;  // lines the box holds; the rest are counted

  // A problem of `file`, worded by a printf-style format.
  void add(const char* file, const char* format, ...) __attribute__((format(printf, 3, 4)));
  // A load whose file could not be opened or read, for the reason `error` (errno).
  void failedLoad(const char* file, int error);

  bool empty() const { return problems_ == 0; }
  // "Cannot open font file" when a load failed, then one line per problem;
  // "" when nothing went wrong.
  const char* boxText();

 private:
  static constexpr int kLineSize = 120;
  bool loadFailed_ = false;
  int problems_ = 0;
  char lines_[kShownProblems][kLineSize] = {};
  char box_[kShownProblems * kLineSize + 64] = {};
};

// The ten slots, owned by the program run (or a test). About 170 KB: keep it
// in a long-lived object, not on a small stack.
struct SignFonts {
  SignFont slot[kFontSlotCount];
};

// Runs the whole load sequence from the current working folder: the ten
// loads in slot order 0..4, the stretch of slot 4, slots 5..9, the stretch of
// slot 7, with the width derivation after every successful load (protocol 0
// and 1) or the fixed wide advances of slot 1 (protocol 2 and more). `fonts`
// should be freshly value-initialised. Returns how many loads failed because
// their file could not be opened or read ("Char_15.asm" and "Char_15f.asm"
// serve two slots each and count twice); the slots of those loads stay
// blank. What could not be read goes to `report`, once per file.
int loadSignFonts(SignFonts& fonts, std::int32_t protocol, std::int32_t xres,
                  FontLoadReport* report = nullptr);

// Reads one slot from the file at `path` (at most kFontFileLimit bytes) and
// records the measured Normal advances. No stretch and no derivation. Returns
// false, changing nothing, when the file cannot be opened or a read fails
// part way; that and every malformed record go to `report`.
bool readFontFile(SignFont& font, const SignFontLayout& layout, const char* path,
                  std::int32_t protocol, FontLoadReport* report = nullptr);

// Reads the records of font text already in memory, as the file reader does:
// a carriage return before a line feed is dropped, blanks and tabs anywhere
// are ignored. Never reads past `length`. A "DB" or "DW" with a digit behind
// it that does not make a record is skipped like any other text, and told to
// `report` as a problem of `file`.
void readFontText(SignFont& font, const SignFontLayout& layout, const char* text,
                  std::size_t length, std::int32_t protocol, FontLoadReport* report = nullptr,
                  const char* file = nullptr);

// Spreads the 15 glyph rows of a 24-row slot (rows 9..23 after reading) over
// all 24 cell rows.
void stretchTo24Rows(SignFont& font);

// One run of the width derivation over all ten slots (protocol 0 and 1).
void deriveAdvances(SignFonts& fonts, std::int32_t protocol, std::int32_t xres);

// Lookups. Anything out of range (a slot outside 0..9, a glyph outside
// 0..255, a row at or beyond the slot's cell rows, a column at or beyond 16,
// an aspect outside 0..4) is unlit or 0.
bool glyphLit(const SignFonts& fonts, int slot, int glyph, int row, int column);
std::uint16_t glyphRow(const SignFonts& fonts, int slot, int glyph, int row);
int glyphAdvance(const SignFonts& fonts, int slot, int glyph, int aspect);
int cellRows(int slot);
int boxHeight(int slot);

constexpr bool isFontSlot(int slot) { return slot >= 0 && slot < kFontSlotCount; }

// How far a character moves the next one on along its line, counted in
// `column`s of one dot column each (6 layout units for the line breaking,
// the dot pitch for the preview): its glyph's advance, then a gap of one
// column, two behind the double wide aspects, and a bare 1 behind the blank
// glyph.
int characterWidth(const SignFonts& fonts, int slot, int glyph, int aspect, int column);

}  // namespace orvex
