#pragma once
// The message overview: every message at a glance, in the main window's part
// right of the text entry window. One child window paints a column of cells,
// each with the message's number (as the message bar counts, from 1), its
// on/off light, a mark when it has a header and a small LED picture of its
// first page; the current message's cell is marked. A click opens a message
// as the message bar does, a drag moves it to another place in the list, and
// Delete (while the overview has the keyboard) deletes it after the question
// the menu asks. Other keys go back to the main window, and on to the text.
// It scrolls with its scroll bar and the wheel, and it is hidden while the
// main window leaves it too little room.
#include <cstdint>

#include "editor/app/message_thumbnails.h"
#include "platform/window.h"

namespace orvex {

struct EditSession;
struct EditorScreen;
struct ViewChanges;

// The window's background and the current message's mark.
constexpr platform::Rgb kOverviewBackground{255, 255, 255};
constexpr platform::Rgb kCurrentCellFill{204, 228, 247};
constexpr platform::Rgb kCurrentCellFrame{0, 120, 215};
constexpr platform::Rgb kLightOn{0, 190, 0};
constexpr platform::Rgb kLightOff{200, 0, 0};

// Sizes, in pixels: the LED picture's dots, the cells and the room around them.
struct OverviewMetrics {
  std::int32_t dotPitch = 2, dotSize = 1;
  std::int32_t margin = 4;      // around the column of cells
  std::int32_t gap = 6;         // between two cells
  std::int32_t padding = 4;     // inside a cell
  std::int32_t panelInset = 3;  // black around the dots
  std::int32_t scrollBar = 20;  // room the scroll bar may take from the window
};

class MessageOverview {
 public:
  MessageOverview(platform::Windows& windows, platform::WindowId mainWindow, EditSession& session,
                  const platform::WindowProcedure& procedure);
  MessageOverview(const MessageOverview&) = delete;
  MessageOverview& operator=(const MessageOverview&) = delete;

  platform::WindowId window() const { return window_; }
  bool shown() const { return shown_; }

  // The least width of the main window's part that shows it.
  std::int32_t neededWidth() const;
  // Places it in the main window's `room`, shown when the room is wide
  // enough, hidden otherwise.
  void place(const platform::Placement& room);

  // What a message handled by any of the editor's windows changed: the
  // current message's cell repaints, and when another message was shown
  // (or the list changed) the list is counted again and the current cell
  // scrolled into view.
  void noteChanges(const ViewChanges& changes);

  // The cell geometry, in the overview's client coordinates.
  std::int32_t cellWidth() const;
  std::int32_t cellHeight() const;
  platform::Rect cellRect(int number) const;
  // The black panel of the cell's LED picture.
  platform::Rect panelRect(int number) const;
  // The message whose cell lies under (x, y), -1 for none.
  int cellAt(std::int32_t x, std::int32_t y) const;
  // The place in the list a message dropped at y goes: before the cell
  // whose upper half y lies in, 0 to the number of messages.
  int slotAt(std::int32_t y) const;

  int messageCount() const { return count_; }
  int firstShown() const { return top_; }
  // Cells wholly inside the window.
  int cellsShown() const;
  // Scrolls so that message `first` is the top cell, kept within the list.
  void scrollTo(int first);

  void paint(platform::Canvas& canvas);
  // Every cell repaints.
  void invalidateAll();

  MessageThumbnails& thumbnails() { return thumbnails_; }

  // What the mouse is doing over it.
  struct Mouse {
    std::int32_t x = 0, y = 0;
    int pressed = -1;  // the message pressed, until the button is let go
    std::int32_t pressX = 0, pressY = 0;
    bool dragging = false;
    int drop = -1;  // the slot the dragged message would go to
  };
  Mouse mouse;

 private:
  void recount();
  void keepCurrentInView();
  void showScrollBar();
  void paintCell(platform::Canvas& canvas, int number, bool current, bool checkFiles);

  platform::Windows& windows_;
  EditSession& session_;
  platform::WindowId window_;
  OverviewMetrics metrics_;
  MessageThumbnails thumbnails_;
  std::int32_t labelHeight_ = 0;
  std::int32_t height_ = 0;  // of the client area
  bool shown_ = false;
  int count_ = 1;
  int top_ = 0;
  int current_ = -1;  // the current message when changes were last noted
  // The only repaint asked since the last paint is the current cell's, for
  // typing: that paint draws the current cell alone and looks at no
  // message's files. Any other paint looks at the files of every shown
  // message (another program may have changed them) and draws every cell.
  bool typingOnly_ = false;
  bool wholePending_ = false;
};

void messageOverviewProcedure(EditorScreen& screen, const platform::Message& message);

}  // namespace orvex
