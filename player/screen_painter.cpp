#include "player/screen_painter.h"

#include <algorithm>

#include "editor/render/animation_pictures.h"
#include "editor/render/led_renderer.h"
#include "editor/glyphs/sign_fonts.h"
#include "editor/config/settings.h"

namespace player {
namespace {

// The eight-line signs centre a line in steps of whole character cells.
constexpr int kEightLineCentringStep = 6;
constexpr int kEightLineProtocol = 2;

// Calls draw(code, character) for every glyph of the line, a field giving
// the characters of its text in its own attributes.
template <typename Draw>
void forEachGlyph(const SignLine& line, const SignClock& clock, Draw draw) {
  for (const SignCharacter& c : line.characters) {
    if (c.field == Field::none) {
      draw(c.code, c);
      continue;
    }
    char text[kFieldTextSize];
    const int length = c.field == Field::time ? timeText(clock, text) : dateText(clock, c.dateNumeric, text);
    for (int i = 0; i < length; ++i) draw(static_cast<std::uint8_t>(text[i]), c);
  }
}

}  // namespace

ScreenPainter::ScreenPainter(const orvex::DisplayProfile& profile, orvex::SignFonts& fonts,
                             const orvex::LedPreview& preview, orvex::Boxes& boxes)
    : profile_(profile), fonts_(fonts), preview_(preview), boxes_(boxes) {
  preview_.metrics.dotPitch = 1;
  preview_.metrics.dotSize = 1;
}

int ScreenPainter::lineWidth(const SignLine& line, const SignClock& clock) const {
  int width = 0;
  forEachGlyph(line, clock, [&](std::uint8_t code, const SignCharacter& c) {
    width += orvex::characterWidth(fonts_, c.slot, orvex::glyphOf(code), c.aspect, 1);
  });
  return width;
}

int ScreenPainter::startColumn(const SignLine& line, int width, const SignClock& clock) const {
  if (line.leftJustified) return 0;
  const int free = width - lineWidth(line, clock);
  if (free <= 0) return 0;
  if (profile_.protocol == kEightLineProtocol)
    return kEightLineCentringStep * (free / (2 * kEightLineCentringStep));
  return free / 2;
}

int ScreenPainter::drawLine(orvex::PreviewPaint& paint, DotCanvas& canvas, const SignLine& line,
                            int x, int top, const SignClock& clock) {
  forEachGlyph(line, clock, [&](std::uint8_t code, const SignCharacter& c) {
    canvas.setFlashing(c.flash);
    orvex::drawSignCharacter(paint, code, x, top - orvex::kCharacterDotTop, c.colour, c.slot, false,
                             c.aspect);
    x += orvex::characterWidth(fonts_, c.slot, orvex::glyphOf(code), c.aspect, 1);
    orvex::stepAutoColour(paint);
  });
  canvas.setFlashing(false);
  // The line's end counts as a character of the colour cycle, as in the editor.
  orvex::stepAutoColour(paint);
  return x;
}

// Lines first..first+count-1 at the rows the sign's rule gives them in `room`.
void ScreenPainter::drawLines(orvex::PreviewPaint& paint, DotCanvas& canvas,
                              const std::vector<SignLine>& lines, int first, int count,
                              const orvex::PageRoom& room, const SignClock& clock, int width) {
  for (int k = 0; k < count; ++k) {
    const SignLine& line = lines[first + k];
    drawLine(paint, canvas, line, startColumn(line, width, clock),
             orvex::lineTopRow(room, k, count, lineRows(line)), clock);
  }
}

void ScreenPainter::draw(const SignText& text, const SignGeometry& g, const SignScreen& screen,
                         const SignClock& clock, DotFrame& frame) {
  const SignSegment* segment =
      screen.segment < static_cast<int>(text.segments.size()) ? &text.segments[screen.segment]
                                                                : nullptr;
  int width = g.width;
  if (screen.rotating && segment) {
    int total = 0;
    for (const SignLine& line : segment->lines) total += lineWidth(line, clock);
    width = std::max(width, total);
  }
  if (frame.width != width || frame.height != g.height)
    frame.resize(width, g.height);
  else
    frame.clear();
  DotCanvas canvas(frame);
  orvex::PreviewPaint paint{canvas, preview_, fonts_, profile_, boxes_, 0};

  drawLines(paint, canvas, text.header, 0, g.headerLines, g.header, clock, g.width);
  if (!segment) return;
  const int top = g.headerRows;
  const int rows = g.height - g.headerRows;
  if (screen.animation) {
    const std::int32_t id = orvex::animationPictureId(
        preview_.pictureSet, orvex::pictureIndexForCode(screen.animation), false);
    if (const platform::Picture* picture = preview_.pictures.find(id))
      canvas.drawPicture(*picture, 0, top, g.width, rows);
    return;
  }
  if (screen.rotating) {
    // One row of all the segment's lines, vertically in the middle.
    int tallest = 0;
    for (const SignLine& line : segment->lines) tallest = std::max(tallest, lineRows(line));
    const int lineTop = top + std::max(0, (rows - tallest) / 2);
    int x = 0;
    for (const SignLine& line : segment->lines) x = drawLine(paint, canvas, line, x, lineTop, clock);
    return;
  }
  drawLines(paint, canvas, segment->lines, screen.firstLine, screen.lineCount, g.text, clock,
            g.width);
}

}  // namespace player
