#include "player/sign_screens.h"

#include <algorithm>

#include "editor/glyphs/sign_fonts.h"
#include "editor/config/settings.h"

namespace player {
namespace {

constexpr int kEightLineProtocol = 2;

}  // namespace

int lineRows(const SignLine& line) {
  int rows = 0;
  for (const SignCharacter& c : line.characters) rows = std::max(rows, orvex::cellRows(c.slot));
  return rows > 0 ? rows : orvex::cellRows(line.endSlot);
}

SignGeometry signGeometry(const orvex::DisplayProfile& profile, int headerLines) {
  SignGeometry g;
  g.width = std::max(1, static_cast<int>(profile.xres));
  g.text = orvex::textRoom(profile, headerLines);
  g.header = orvex::headerRoom(profile, headerLines);
  g.headerLines = g.header.lines;
  g.headerRows = g.header.rows;
  g.lineCapacity = g.text.lines;
  g.height = g.text.top + g.text.rows;
  if (profile.protocol >= kEightLineProtocol) g.stripRows = std::max(1, static_cast<int>(profile.yres));
  return g;
}

void screensOf(const SignText& text, const SignGeometry& g, std::vector<SignScreen>& screens) {
  screens.clear();
  for (int s = 0; s < static_cast<int>(text.segments.size()); ++s) {
    const SignSegment& segment = text.segments[s];
    SignScreen screen;
    screen.segment = s;
    screen.mode = segment.mode;
    screen.speed = segment.speed;
    screen.animation = segment.animation;
    screen.rotating = !segment.animation && isRotating(segment.mode);
    const int lines = static_cast<int>(segment.lines.size());
    if (screen.animation || screen.rotating || lines == 0) {
      screen.lineCount = screen.animation ? 0 : lines;
      screens.push_back(screen);
      continue;
    }
    // A segment begins a screen of its own; its lines fill screens as the
    // sign's rule says.
    orvex::PageFiller filler(g.text);
    for (int k = 0; k < lines; ++k) {
      filler.place(lineRows(segment.lines[k]), k == 0);
      if (filler.lineOnPage() > 0) {
        ++screens.back().lineCount;
        continue;
      }
      screen.firstLine = k;
      screen.lineCount = 1;
      screens.push_back(screen);
    }
  }
}

}  // namespace player
