#pragma once
// How a sign of a profile divides its dots and its text: the rows its lines
// and its header take, and the screens a text is shown in, one after the
// other. A screen is as many lines of a segment as the sign shows at once;
// a rotating segment is one screen whose lines run on as one.
#include <vector>

#include "editor/render/sign_pages.h"
#include "player/sign_text.h"

namespace orvex {
struct DisplayProfile;
}

namespace player {

struct SignGeometry {
  int width = 0;         // dot columns
  int height = 0;        // dot rows of the whole sign
  int stripRows = 0;     // the eight-line signs: rows of one line strip; 0 otherwise
  int lineCapacity = 1;  // lines of a segment that one screen shows
  int headerLines = 0;   // lines the header holds at the top
  int headerRows = 0;    // rows the header holds at the top
  orvex::PageRoom text;    // what a screen offers the text below the header
  orvex::PageRoom header;  // the rows of the header's lines
};

constexpr int kEightLineStrips = 8;

// The sign of `profile` with a header of `headerLines` lines. A header that
// would leave the text no line is not shown.
SignGeometry signGeometry(const orvex::DisplayProfile& profile, int headerLines);

struct SignScreen {
  int segment = 0;  // in SignText::segments
  int firstLine = 0, lineCount = 0;
  int mode = kHoldMode;
  int speed = 3;
  char animation = 0;
  bool rotating = false;
};

// Every screen of the text in showing order; an empty segment still shows an
// empty screen. Clears `screens` first.
void screensOf(const SignText& text, const SignGeometry& geometry,
               std::vector<SignScreen>& screens);

// Rows of a line: the cell rows of its tallest font; an empty line's those
// of the font in force at its end.
int lineRows(const SignLine& line);

constexpr bool isRotating(int mode) { return mode == 4 || mode == 5; }

}  // namespace player
