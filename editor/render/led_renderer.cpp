#include "editor/render/led_renderer.h"

#include "editor/glyphs/builtin_letters.h"
#include "editor/glyphs/sign_fonts.h"
#include "editor/config/boxes.h"
#include "editor/config/layout_metrics.h"
#include "editor/config/settings.h"

namespace orvex {

namespace {

using platform::Rgb;

constexpr Rgb kShadowGreen{0, 255, 0};
constexpr Rgb kShadowRed{255, 0, 0};
// Every dot row starts this many pixels below the character's top.
// The selection box begins this many pixels left of and above the character
// and reaches past its columns by 2 pixels, 8 in the double wide aspects.
constexpr int kBoxLeftOfCharacter = 4;
constexpr int kBoxAboveCharacter = 1;
constexpr int kBoxBeyondColumns = 2;
constexpr int kBoxBeyondDoubleWideColumns = 8;
// Built-in letters replace the file glyphs only with this protocol.
constexpr std::int32_t kBuiltInLetterProtocol = 1;
// Slot 6's built-in "w" in Wide double wide is this wide; drawing it makes
// that its advance.
constexpr int kFancyWideW = 24;

bool isMultiColour(int colour) {
  return colour == kRainbowColour || colour == kMixColour || colour == kAutoColour;
}

// The colour of every dot of cell row `row`.
Rgb dotColour(const PreviewPaint& paint, int colour, int cellRows, int row, int x0) {
  switch (colour) {
    case kRainbowColour:
      return rainbowColour(cellRows, row);
    case kMixColour:
      return mixColour(row, x0);
    case kAutoColour: {
      const int step = paint.autoColourStep % kAutoColourCount;
      return paint.preview.autoColours.entry[step < 0 ? step + kAutoColourCount : step];
    }
    default:
      return fixedColour(colour);
  }
}

// Bit c of `cells` becomes bit 2c: each cell column turns into the first of
// two dot columns.
std::uint64_t doubleColumns(std::uint32_t cells) {
  std::uint64_t v = cells & 0xFFFFu;
  v = (v | v << 8) & 0x00FF00FFu;
  v = (v | v << 4) & 0x0F0F0F0Fu;
  v = (v | v << 2) & 0x33333333u;
  v = (v | v << 1) & 0x55555555u;
  return v;
}

// The dot columns that the lit cells of one row light in an aspect other
// than Shadow.
std::uint64_t dotColumns(std::uint32_t cells, int aspect) {
  const std::uint64_t c = cells;
  switch (aspect) {
    case kAspectWide:
      return c | c << 1;
    case kAspectDoubleWide:
      return doubleColumns(cells) | doubleColumns(cells) << 1;
    case kAspectWideDoubleWide: {
      const std::uint64_t d = doubleColumns(cells);
      return d | d << 1 | d << 2;
    }
    default:
      return c;
  }
}

std::uint32_t firstColumns(int count) {
  if (count <= 0) return 0;
  return count >= 32 ? ~0u : (1u << count) - 1;
}

int rowTop(const PreviewPaint& paint, int y0, int row) {
  return y0 + kCharacterDotTop + row * paint.preview.metrics.dotPitch;
}

void fillDots(PreviewPaint& paint, int x0, int y, std::uint64_t columns, Rgb colour) {
  if (columns == 0) return;
  const PreviewMetrics& m = paint.preview.metrics;
  paint.canvas.fillDotRow(x0, y, columns, m.dotPitch, m.dotSize, colour);
}

// The right edge of the selection box: the Normal aspect counts in dot
// pitches, the others in scaled columns of six units.
enum class BoxShape { normal, wide, doubleWide, builtIn };

BoxShape boxShape(int aspect) {
  switch (aspect) {
    case kAspectNormal:
      return BoxShape::normal;
    case kAspectDoubleWide:
    case kAspectWideDoubleWide:
      return BoxShape::doubleWide;
    default:
      return BoxShape::wide;
  }
}

void drawSelectionBox(PreviewPaint& paint, int x0, int y0, int slot, int advance, BoxShape shape) {
  const PreviewMetrics& m = paint.preview.metrics;
  const double columns = advance * kUnitsPerColumn * m.scale;
  int right = 0;
  switch (shape) {
    case BoxShape::normal:
      right = x0 + advance * m.dotPitch + kBoxBeyondColumns;
      break;
    case BoxShape::doubleWide:
      right = x0 + static_cast<int>(columns + kBoxBeyondDoubleWideColumns);
      break;
    case BoxShape::wide:
    case BoxShape::builtIn:
      right = x0 + static_cast<int>(columns + kBoxBeyondColumns);
      break;
  }
  const int bottom = y0 + kCharacterDotTop + scaledLength(m, boxHeight(slot) * kUnitsPerColumn);
  fillBox(paint.canvas, x0 - kBoxLeftOfCharacter, y0 - kBoxAboveCharacter, right, bottom,
          kSelectionColour);
}

// A lit cell with its shadow dot one pitch to the right; a lit neighbour
// covers the shadow, so it shows only right of each lit run.
void drawShadowRow(PreviewPaint& paint, int x0, int y, std::uint32_t cells, int colour,
                   int cellRows, int row) {
  const bool greenShadow = colour == 0 || colour == 1 || isMultiColour(colour);
  const Rgb letter = isMultiColour(colour) ? rainbowColour(cellRows, row) : fixedColour(colour);
  const std::uint64_t shadow = (static_cast<std::uint64_t>(cells) << 1) & ~std::uint64_t{cells};
  fillDots(paint, x0, y, shadow, greenShadow ? kShadowGreen : kShadowRed);
  fillDots(paint, x0, y, cells, letter);
}

void drawFileGlyph(PreviewPaint& paint, int glyph, int x0, int y0, int colour, int slot,
                   int aspect) {
  const int rows = cellRows(slot);
  // Only the glyph's Normal advance of columns is visited.
  const std::uint32_t visible = firstColumns(glyphAdvance(paint.fonts, slot, glyph, kAspectNormal));
  for (int r = 0; r < rows; ++r) {
    const std::uint32_t cells = glyphRow(paint.fonts, slot, glyph, r) & visible;
    if (cells == 0) continue;
    const int y = rowTop(paint, y0, r);
    if (aspect == kAspectShadow) {
      drawShadowRow(paint, x0, y, cells, colour, rows, r);
    } else {
      fillDots(paint, x0, y, dotColumns(cells, aspect), dotColour(paint, colour, rows, r, x0));
    }
  }
}

void drawBuiltInLetter(PreviewPaint& paint, const BuiltInLetter& letter, int glyph, int x0, int y0,
                       int colour, int slot, bool selected, int aspect) {
  if (slot == 6 && aspect == kAspectWideDoubleWide && glyph == glyphOf('w')) {
    paint.fonts.slot[slot].advance[glyph][aspect] = kFancyWideW;
  }
  const int advance = glyphAdvance(paint.fonts, slot, glyph, aspect);
  if (selected) drawSelectionBox(paint, x0, y0, slot, advance, BoxShape::builtIn);
  const std::uint32_t visible = firstColumns(advance);
  const int rows = cellRows(slot);
  for (int r = 0; r < letter.rowCount; ++r) {
    fillDots(paint, x0, rowTop(paint, y0, r), letter.rows[r] & visible,
             dotColour(paint, colour, rows, r, x0));
  }
}

}  // namespace

void drawSignCharacter(PreviewPaint& paint, int code, int x0, int y0, int colour, int slot,
                       bool selected, int aspect) {
  if (aspect < kAspectNormal || aspect > kAspectShadow) {
    paint.boxes.showMaintenanceNumber(kAttributeReport, aspect);
    return;
  }
  const int glyph = glyphOf(code);
  // Slots 2, 4, 7, 8 and 9 have no built-in drawings; their letters are drawn
  // from the file glyph like any other character rather than left out.
  BuiltInLetter letter;
  if (paint.profile.protocol == kBuiltInLetterProtocol && slot != 0 &&
      (aspect == kAspectWide || aspect == kAspectWideDoubleWide) &&
      findBuiltInLetter(slot, aspect, code, letter)) {
    drawBuiltInLetter(paint, letter, glyph, x0, y0, colour, slot, selected, aspect);
    return;
  }
  if (selected) {
    drawSelectionBox(paint, x0, y0, slot, glyphAdvance(paint.fonts, slot, glyph, aspect),
                     boxShape(aspect));
  }
  drawFileGlyph(paint, glyph, x0, y0, colour, slot, aspect);
}

void drawDot(platform::Canvas& canvas, int x, int y, int size, platform::Rgb colour) {
  canvas.fillRect(x, y, x + size, y + size, colour);
}

void fillBox(platform::Canvas& canvas, int left, int top, int right, int bottom,
             platform::Rgb colour) {
  canvas.fillRect(left, top, right, bottom, colour);
}

void fillBlack(platform::Canvas& canvas, int left, int top, int right, int bottom) {
  canvas.fillRect(left, top, right, bottom, platform::kBlack);
}

void drawLine(platform::Canvas& canvas, int x1, int y1, int x2, int y2) {
  canvas.drawLine(x1, y1, x2, y2, platform::kBlack);
}

void drawPicture(platform::Canvas& canvas, const platform::Picture& picture, int x, int y,
                 double scale) {
  canvas.drawPicture(picture, x, y, static_cast<int>(picture.width * scale),
                     static_cast<int>(picture.height * scale));
}

void drawSignWidePicture(platform::Canvas& canvas, const platform::Picture& picture, int x, int y,
                         double scale, std::int32_t xres) {
  canvas.drawPicture(picture, x, y, static_cast<int>(xres * kUnitsPerColumn * scale),
                     static_cast<int>(picture.height * scale));
}

}  // namespace orvex
