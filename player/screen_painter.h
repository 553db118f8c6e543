#pragma once
// Draws one screen of the sign into a dot frame with the editor's own sign
// fonts and LED renderer (at one pixel a dot), so a character looks on the
// player exactly as in the editor's preview: its glyph, aspect, built-in
// letters, shadow and colour, the rainbow by row and the automatic cycle
// stepping once per character and line end.
#include "editor/glyphs/led_preview.h"
#include "player/dot_frame.h"
#include "player/sign_clock.h"
#include "player/sign_screens.h"

namespace orvex {
class Boxes;
struct DisplayProfile;
struct SignFonts;
}  // namespace orvex

namespace player {

class ScreenPainter {
 public:
  // Keeps the references; takes the colour cycle and the animation pictures
  // of `preview`.
  ScreenPainter(const orvex::DisplayProfile& profile, orvex::SignFonts& fonts,
                const orvex::LedPreview& preview, orvex::Boxes& boxes);

  // Draws the header and the screen, the fields filled from `clock`, into
  // `frame`, which becomes as large as the sign (a rotating screen: as wide
  // as its line when that is wider, the line starting at column 0).
  void draw(const SignText& text, const SignGeometry& geometry, const SignScreen& screen,
            const SignClock& clock, DotFrame& frame);

  // Dot columns of a line: every character's advance and the gap behind it.
  int lineWidth(const SignLine& line, const SignClock& clock) const;

 private:
  int drawLine(orvex::PreviewPaint& paint, DotCanvas& canvas, const SignLine& line, int x, int top,
               const SignClock& clock);
  int startColumn(const SignLine& line, int width, const SignClock& clock) const;
  void drawLines(orvex::PreviewPaint& paint, DotCanvas& canvas, const std::vector<SignLine>& lines,
                 int first, int count, const orvex::PageRoom& room, const SignClock& clock,
                 int width);

  const orvex::DisplayProfile& profile_;
  orvex::SignFonts& fonts_;
  orvex::LedPreview preview_;
  orvex::Boxes& boxes_;
};

}  // namespace player
