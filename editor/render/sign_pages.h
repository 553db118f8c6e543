#pragma once
// Which line of a text the sign shows on which of its screens (pages), and
// at which dot row: one rule for the editor's preview, its status line and
// the sign player.
//
// A screen of a sign of one to three lines shows at most as many lines as
// the sign has, less the lines of the header above them, and no more than
// their dot rows fit into the rows the header leaves. A line is as tall as
// its tallest face; an empty line as the face in force at its end. The first
// line of a screen stands on it however tall (the sign cuts it off at its
// edge). The lines of a screen share its rows in equal bands, each line in
// the middle of its band. The eight-line signs show one line a strip,
// however tall. A change of mode and an animation begin a screen of their
// own.
#include <cstdint>

namespace orvex {

struct DisplayProfile;

struct PageRoom {
  int lines = 1;       // lines a screen shows at most
  int rows = 1;        // dot rows the lines share
  int top = 0;         // the sign's row where those rows begin
  int bands = 0;       // equal bands the rows are shared in; 0: one a line on the screen
  bool strips = false;  // the eight-line signs: a line a band, however tall
};

// The lines of the sign of `profile`: Number of lines, 8 on the eight-line signs.
int signLines(const DisplayProfile& profile);

// The header's lines that the sign shows: none when they leave the text no line.
int shownHeaderLines(const DisplayProfile& profile, int headerLines);

// What a screen offers the text below a header of `headerLines` lines.
PageRoom textRoom(const DisplayProfile& profile, int headerLines);
// What the header's own lines take: the top rows, a line's share each.
PageRoom headerRoom(const DisplayProfile& profile, int headerLines);
// What the header offers while it is written: a line's share of the rows for
// each of the sign's lines.
PageRoom headerEditingRoom(const DisplayProfile& profile);

// Puts lines on screens one after another.
class PageFiller {
 public:
  explicit PageFiller(const PageRoom& room) : room_(room) {}
  // Places the next line, `rows` tall; `ownScreen`: it begins a new screen
  // whatever room the screen before has left. Returns its screen, from 0.
  int place(int rows, bool ownScreen = false);
  int page() const { return page_; }
  // The place of the line just placed on its screen, from 0.
  int lineOnPage() const { return count_ - 1; }

 private:
  PageRoom room_;
  int page_ = -1;
  int count_ = 0;
  int used_ = 0;
};

// The sign's dot row where line `k` of the `count` lines of a screen begins,
// the line being `rows` tall.
int lineTopRow(const PageRoom& room, int k, int count, int rows);

}  // namespace orvex
