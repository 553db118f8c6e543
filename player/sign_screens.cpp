#include "player/sign_screens.h"

#include <algorithm>

#include "editor/glyphs/sign_fonts.h"
#include "editor/config/settings.h"

namespace player {
namespace {

constexpr int kEightLineProtocol = 2;
constexpr int kEmptyLineSlot = 1;

}  // namespace

int lineRows(const SignLine& line) {
  int rows = 0;
  for (const SignCharacter& c : line.characters) rows = std::max(rows, orvex::cellRows(c.slot));
  return rows > 0 ? rows : orvex::cellRows(kEmptyLineSlot);
}

SignGeometry signGeometry(const orvex::DisplayProfile& profile, int headerLines) {
  SignGeometry g;
  g.width = std::max(1, static_cast<int>(profile.xres));
  const int rows = std::max(1, static_cast<int>(profile.yres));
  if (profile.protocol >= kEightLineProtocol) {
    g.stripRows = rows;
    g.height = rows * kEightLineStrips;
    g.headerLines = headerLines < kEightLineStrips ? headerLines : 0;
    g.headerRows = g.headerLines * rows;
    g.lineCapacity = kEightLineStrips - g.headerLines;
    return g;
  }
  g.height = rows;
  const int lines = std::max(1, static_cast<int>(profile.lineCount));
  g.headerLines = headerLines < lines ? headerLines : 0;
  g.headerRows = rows * g.headerLines / lines;
  g.lineCapacity = lines - g.headerLines;
  return g;
}

void screensOf(const SignText& text, const SignGeometry& g, std::vector<SignScreen>& screens) {
  screens.clear();
  const int bodyRows = g.height - g.headerRows;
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
    for (int first = 0; first < lines;) {
      // A screen takes lines while they fit the rows the header leaves; the
      // strips of the eight-line signs hold one line each, however tall.
      int count = 0, used = 0;
      while (first + count < lines && count < g.lineCapacity) {
        const int rows = lineRows(segment.lines[first + count]);
        if (g.stripRows == 0 && count > 0 && used + rows > bodyRows) break;
        used += rows;
        ++count;
      }
      screen.firstLine = first;
      screen.lineCount = count;
      screens.push_back(screen);
      first += count;
    }
  }
}

}  // namespace player
