#include "editor/glyphs/sign_fonts.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <memory>

#include "platform/regular_file.h"

namespace orvex {

const SignFontLayout kSignFontLayouts[kFontSlotCount] = {
    // file            H   C   R  box
    {"Char_5.asm", 5, 6, 5, 5},
    {"Char_7.asm", 7, 6, 7, 7},
    {"Char_10f.asm", 10, 8, 10, 10},
    {"Char_16.asm", 16, 16, 16, 15},
    {"Char_15.asm", 15, 16, 24, 23},  // stretched to 24 rows
    {"Char_7f.asm", 7, 8, 7, 14},
    {"Char_16f.asm", 16, 16, 16, 15},
    {"Char_15f.asm", 15, 16, 24, 23},  // stretched to 24 rows
    {"Char_15.asm", 15, 16, 15, 14},
    {"Char_15f.asm", 15, 16, 15, 14},
};

namespace {

constexpr int kSpaceGlyph = glyphOf(' ');
constexpr int kFirstWideFieldGlyph = glyphOf(252);  // codes 252 and 253
constexpr int kAnimationGlyph = glyphOf(254);       // the animation placeholder
constexpr int kMaxWideFieldAdvance = 77;
constexpr int kStretchedSourceRows = 15;

// The glyph row that each of the 24 cell rows of a stretched face shows.
constexpr int kStretchSourceRow[kGlyphRowCapacity] = {0, 0,  1,  1,  2,  3,  4,  5,
                                                      5, 6,  6,  7,  8,  8,  9,  9,
                                                      10, 10, 11, 12, 13, 13, 14, 14};

// With protocol 1, "M", "W", "m" and "w" have their own Wide and Wide double
// wide advances in slots 1 to 9 (several slots draw them from built-in
// bitmaps): the extra columns over N and over 2N, indexed by slot.
constexpr int kWideLetterWideExtra[kFontSlotCount] = {0, 2, 0, 2, 0, 0, 2, 0, 2, 2};
constexpr int kWideLetterDoubleExtra[kFontSlotCount] = {0, 4, 0, 2, 0, 0, 0, 0, 2, 0};

bool isWideLetterGlyph(int glyph) {
  return glyph == glyphOf('M') || glyph == glyphOf('W') || glyph == glyphOf('m') ||
         glyph == glyphOf('w');
}

// Font files are assembler data listings; every glyph row is one record, top
// row first, with one digit per column from the left and the binary suffix B:
//     DB 01110000B
//     DW 0000011111100000B
// Blanks and tabs do not count anywhere, and a carriage return before a line
// feed is dropped as a text-mode read would. This view of the text skips
// those characters so that a record can be matched in place, without a copy.
class FontText {
 public:
  FontText(const char* text, std::size_t length) : text_(text), length_(length) {}

  std::size_t length() const { return length_; }
  char at(std::size_t i) const { return text_[i]; }

  // The first counted character at or after i, or length() when none is left.
  std::size_t next(std::size_t i) const {
    while (i < length_ && skipped(i)) ++i;
    return i;
  }

 private:
  bool skipped(std::size_t i) const {
    const char c = text_[i];
    return c == ' ' || c == '\t' || (c == '\r' && i + 1 < length_ && text_[i + 1] == '\n');
  }

  const char* text_;
  std::size_t length_;
};

struct FontRecord {
  char digits[kGlyphColumnCount];
  int digitCount;   // 8 for "DB", 16 for "DW"
  int read;         // characters found behind the tag
  std::size_t end;  // text position behind the closing B
};

constexpr int kDbDigitCount = 8;
constexpr int kDwDigitCount = 16;

// What the text at a "D" is. Only a tag with a digit behind it was meant as
// a record: "DB" among the words of a comment is no broken record.
enum class RecordMatch { none, record, cutOff, tooFewDigits, noClosingB };

bool isDigit(char c) { return c == '0' || c == '1'; }

// The digits of a record that ends too soon: the run of digits in front of
// the first "B".
int leadingDigits(const FontRecord& record) {
  int d = 0;
  while (d < record.read && isDigit(record.digits[d])) ++d;
  return d;
}

RecordMatch brokenRecord(const FontRecord& record, RecordMatch kind) {
  if (record.read == 0 || !isDigit(record.digits[0])) return RecordMatch::none;
  if (kind == RecordMatch::noClosingB) {
    const int d = leadingDigits(record);
    if (d < record.read && record.digits[d] == 'B') return RecordMatch::tooFewDigits;
  }
  return kind;
}

// Matches a record whose "D" is the counted character at `start`.
RecordMatch matchRecord(const FontText& text, std::size_t start, FontRecord& record) {
  if (text.at(start) != 'D') return RecordMatch::none;
  std::size_t i = text.next(start + 1);
  if (i >= text.length()) return RecordMatch::none;
  const char tag = text.at(i);
  record.digitCount = tag == 'B' ? kDbDigitCount : tag == 'W' ? kDwDigitCount : 0;
  if (record.digitCount == 0) return RecordMatch::none;
  for (record.read = 0; record.read < record.digitCount; ++record.read) {
    i = text.next(i + 1);
    if (i >= text.length()) return brokenRecord(record, RecordMatch::cutOff);
    record.digits[record.read] = text.at(i);
  }
  i = text.next(i + 1);
  if (i >= text.length()) return brokenRecord(record, RecordMatch::cutOff);
  if (text.at(i) != 'B') return brokenRecord(record, RecordMatch::noClosingB);
  record.end = i + 1;
  return RecordMatch::record;
}

// Tells the report what is wrong with record `number` at `line`.
void reportBrokenRecord(FontLoadReport& report, const char* file, int number, int line,
                        const FontRecord& record, RecordMatch kind) {
  if (kind == RecordMatch::cutOff) {
    report.add(file, "record %d (line %d) is cut off by the end of the file", number, line);
  } else if (kind == RecordMatch::tooFewDigits) {
    const int digits = leadingDigits(record);
    report.add(file, "record %d (line %d) has %d digit%s, not %d", number, line, digits,
               digits == 1 ? "" : "s", record.digitCount);
  } else {
    report.add(file, "record %d (line %d) has no closing B", number, line);
  }
}

// Puts record number `index` of the file into its glyph row. A glyph's rows
// sit at the bottom of its cell, and the row's measured width feeds the
// glyph's Normal advance.
void placeRecord(SignFont& font, const SignFontLayout& layout, int index,
                 const FontRecord& record, std::int32_t protocol) {
  const int glyph = index / layout.glyphRows;
  const int row = layout.cellRows - layout.glyphRows + index % layout.glyphRows;
  const int used = std::min(record.digitCount, static_cast<int>(layout.columnCount));
  std::uint16_t bits = 0;
  for (int c = 0; c < used; ++c) {
    if (record.digits[c] == '1') bits = static_cast<std::uint16_t>(bits | (1u << c));
  }
  font.rows[glyph][row] = bits;

  std::int32_t& normal = font.advance[glyph][kAspectNormal];
  if (protocol >= 2) {
    normal = 5;
    return;
  }
  int measured = bits != 0 ? std::bit_width(bits) : 1;
  if (layout.cellRows > 10) ++measured;
  normal = std::max(normal, measured);
}

void deriveGlyph(std::int32_t (&a)[kFontAspectCount], int slot, int glyph, std::int32_t protocol,
                 std::int32_t xres) {
  std::int32_t& n = a[kAspectNormal];
  if (glyph == kBlankGlyph) {
    n = 0;
  } else if (glyph == kSpaceGlyph) {
    n = 3;
  } else if (n < 3) {
    ++n;
  }

  a[kAspectWide] = n + 1;
  a[kAspectDoubleWide] = 2 * n;
  a[kAspectWideDoubleWide] = 2 * n + 1;
  a[kAspectShadow] = n + 1;

  if (protocol == 1 && slot >= 1 && isWideLetterGlyph(glyph)) {
    a[kAspectWide] = n + kWideLetterWideExtra[slot];
    a[kAspectWideDoubleWide] = 2 * n + kWideLetterDoubleExtra[slot];
  }
  if (slot == 6 && glyph == 119) a[kAspectWideDoubleWide] = 4;

  // Codes 252 and 253 and the animation placeholder span the sign's width.
  if (glyph == kFirstWideFieldGlyph || glyph == kFirstWideFieldGlyph + 1) {
    std::fill(std::begin(a), std::end(a), std::min(xres - 3, kMaxWideFieldAdvance));
  } else if (glyph == kAnimationGlyph) {
    std::fill(std::begin(a), std::end(a), xres - 3);
  }

  switch (slot) {
    case 4:
    case 7:
    case 8:
    case 9:
      for (std::int32_t& v : a) ++v;
      break;
    case 3:
    case 6:
      for (std::int32_t& v : a) v = std::max(v, 9);
      break;
    default:
      break;
  }
}

// One load of the sequence; false when its file could not be opened or read.
bool loadSlot(SignFonts& fonts, int slot, std::int32_t protocol, std::int32_t xres,
              FontLoadReport* report) {
  const SignFontLayout& layout = kSignFontLayouts[slot];
  if (!readFontFile(fonts.slot[slot], layout, layout.fileName, protocol, report)) return false;
  if (layout.cellRows == kGlyphRowCapacity) stretchTo24Rows(fonts.slot[slot]);
  if (protocol < 2) {
    deriveAdvances(fonts, protocol, xres);
  } else {
    for (int g = kFirstWideFieldGlyph; g <= kAnimationGlyph; ++g) {
      fonts.slot[1].advance[g][kAspectNormal] = kMaxWideFieldAdvance;
    }
  }
  return true;
}

// Whether an earlier slot is filled from the same file: its problems have
// been told then.
bool fileReadBefore(int slot) {
  for (int earlier = 0; earlier < slot; ++earlier)
    if (std::strcmp(kSignFontLayouts[earlier].fileName, kSignFontLayouts[slot].fileName) == 0)
      return true;
  return false;
}

}  // namespace

void FontLoadReport::add(const char* file, const char* format, ...) {
  if (problems_++ >= kShownProblems) return;
  char* line = lines_[problems_ - 1];
  const int head = std::snprintf(line, kLineSize, "font file %s: ", file);
  if (head < 0 || head >= kLineSize) return;
  std::va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(line + head, kLineSize - head, format, arguments);
  va_end(arguments);
}

void FontLoadReport::failedLoad(const char* file, int error) {
  loadFailed_ = true;
  add(file, "%s", platform::fileErrorText(error));
}

const char* FontLoadReport::boxText() {
  int n = std::snprintf(box_, sizeof box_, "%s", loadFailed_ ? "Cannot open font file" : "");
  const int shown = std::min(problems_, kShownProblems);
  for (int k = 0; k < shown; ++k)
    n += std::snprintf(box_ + n, sizeof box_ - n, "%s%s", n > 0 ? "\n" : "", lines_[k]);
  if (problems_ > shown)
    std::snprintf(box_ + n, sizeof box_ - n, "\n(and %d more)", problems_ - shown);
  return box_;
}

void readFontText(SignFont& font, const SignFontLayout& layout, const char* text,
                  std::size_t length, std::int32_t protocol, FontLoadReport* report,
                  const char* file) {
  const FontText view(text, length);
  // Glyph 255 stands for every control code and stays blank, so records
  // stop after glyph 254 even when a file holds more.
  const int recordLimit = kBlankGlyph * layout.glyphRows;
  // Lines are counted only for reports, onward from the last one.
  std::size_t counted = 0;
  int line = 1;
  int index = 0;
  std::size_t i = view.next(0);
  while (i < view.length() && index < recordLimit) {
    FontRecord record;
    const RecordMatch match = matchRecord(view, i, record);
    if (match == RecordMatch::record) {
      placeRecord(font, layout, index++, record, protocol);
      i = view.next(record.end);
      continue;
    }
    if (match != RecordMatch::none && report != nullptr) {
      for (; counted < i; ++counted) line += text[counted] == '\n';
      reportBrokenRecord(*report, file, index + 1, line, record, match);
    }
    i = view.next(i + 1);
  }
}

bool readFontFile(SignFont& font, const SignFontLayout& layout, const char* path,
                  std::int32_t protocol, FontLoadReport* report) {
  // Loaded once at start-up, so one buffer per file is fine here.
  const auto buffer = std::make_unique<char[]>(kFontFileLimit);
  // A file that does not open, a read that fails part way, a folder or a
  // FIFO in the file's place (never waited for) is no end of file: the slot
  // stays as it was and the load counts as failed.
  const long length = platform::readRegularFile(path, buffer.get(), kFontFileLimit);
  if (length < 0) {
    if (report != nullptr) report->failedLoad(path, errno);
    return false;
  }
  readFontText(font, layout, buffer.get(), static_cast<std::size_t>(length), protocol, report,
               path);
  return true;
}

void stretchTo24Rows(SignFont& font) {
  constexpr int kFirstRow = kGlyphRowCapacity - kStretchedSourceRows;
  for (auto& rows : font.rows) {
    std::uint16_t source[kStretchedSourceRows];
    std::copy(rows + kFirstRow, rows + kGlyphRowCapacity, source);
    for (int r = 0; r < kGlyphRowCapacity; ++r) rows[r] = source[kStretchSourceRow[r]];
  }
}

void deriveAdvances(SignFonts& fonts, std::int32_t protocol, std::int32_t xres) {
  for (int slot = 0; slot < kFontSlotCount; ++slot) {
    for (int g = 0; g < kGlyphCount; ++g) {
      deriveGlyph(fonts.slot[slot].advance[g], slot, g, protocol, xres);
    }
  }
}

int loadSignFonts(SignFonts& fonts, std::int32_t protocol, std::int32_t xres,
                  FontLoadReport* report) {
  int failures = 0;
  for (int slot = 0; slot < kFontSlotCount; ++slot) {
    // A file that fills two slots is read twice; what is wrong with it is told once.
    FontLoadReport* tell = fileReadBefore(slot) ? nullptr : report;
    if (!loadSlot(fonts, slot, protocol, xres, tell)) ++failures;
  }
  return failures;
}

std::uint16_t glyphRow(const SignFonts& fonts, int slot, int glyph, int row) {
  if (slot < 0 || slot >= kFontSlotCount || glyph < 0 || glyph >= kGlyphCount || row < 0 ||
      row >= kSignFontLayouts[slot].cellRows) {
    return 0;
  }
  return fonts.slot[slot].rows[glyph][row];
}

bool glyphLit(const SignFonts& fonts, int slot, int glyph, int row, int column) {
  if (column < 0 || column >= kGlyphColumnCount) return false;
  return (glyphRow(fonts, slot, glyph, row) >> column) & 1u;
}

int glyphAdvance(const SignFonts& fonts, int slot, int glyph, int aspect) {
  if (slot < 0 || slot >= kFontSlotCount || glyph < 0 || glyph >= kGlyphCount || aspect < 0 ||
      aspect >= kFontAspectCount) {
    return 0;
  }
  return fonts.slot[slot].advance[glyph][aspect];
}

int cellRows(int slot) { return isFontSlot(slot) ? kSignFontLayouts[slot].cellRows : 0; }

int boxHeight(int slot) { return isFontSlot(slot) ? kSignFontLayouts[slot].boxHeight : 0; }

int characterWidth(const SignFonts& fonts, int slot, int glyph, int aspect, int column) {
  const int gap = glyph == kBlankGlyph                                             ? 1
                  : aspect == kAspectDoubleWide || aspect == kAspectWideDoubleWide ? 2 * column
                                                                                   : column;
  return glyphAdvance(fonts, slot, glyph, aspect) * column + gap;
}

}  // namespace orvex
