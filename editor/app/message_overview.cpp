#include "editor/app/message_overview.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "editor/app/editor_menus.h"
#include "editor/app/editor_screen.h"
#include "editor/store/edit_session.h"
#include "editor/store/message_files.h"
#include "editor/store/message_list.h"
#include "editor/store/message_order.h"
#include "editor/store/view_changes.h"
#include "platform/regular_file.h"

namespace orvex {
namespace {

using platform::Message;
using platform::MessageKind;

constexpr char kOverviewKind[] = "Overview";
constexpr std::uint32_t kOverviewStyle = platform::kStyleChild | platform::kStyleClipSiblings |
                                         platform::kStyleBorder |
                                         platform::kStyleVerticalScrollBar;

constexpr std::int32_t kDeleteKey = 0x2E, kUpKey = 0x26, kDownKey = 0x28;
// The pointer moves this far (horizontally plus vertically) with the button
// held before a press becomes a drag.
constexpr std::int32_t kDragDistance = 5;
// The header mark: a small sign whose upper line is lit.
constexpr platform::Rgb kHeaderMarkLine{255, 165, 0};
constexpr platform::Rgb kHeaderMarkRest{80, 80, 80};
constexpr platform::Rgb kLabelColour{0, 0, 0};
constexpr std::int32_t kDropLineHeight = 3;
constexpr std::int32_t kSmallestLight = 6;
constexpr char kWidestNumber[] = "255";

std::int32_t dotsAcross(const OverviewMetrics& m, std::int32_t dots) {
  return dots * m.dotPitch - (m.dotPitch - m.dotSize) + 2 * m.panelInset;
}

}  // namespace

MessageOverview::MessageOverview(platform::Windows& windows, platform::WindowId mainWindow,
                                 EditSession& session, const platform::WindowProcedure& procedure)
    : windows_(windows), session_(session), thumbnails_(session) {
  windows_.registerKind({kOverviewKind, kOverviewBackground, "ICON_PEN", procedure});
  window_ = windows_.createWindow(kOverviewKind, "Messages", kOverviewStyle, {0, 0, 0, 0},
                                  mainWindow);
  labelHeight_ = windows_.textExtent(window_, kWidestNumber, 3, platform::Font{}).height;
  recount();
}

std::int32_t MessageOverview::cellWidth() const {
  const OverviewMetrics& m = metrics_;
  return 2 * m.padding + dotsAcross(m, thumbnails_.columns());
}

std::int32_t MessageOverview::cellHeight() const {
  const OverviewMetrics& m = metrics_;
  return 3 * m.padding + labelHeight_ + dotsAcross(m, thumbnails_.rows());
}

std::int32_t MessageOverview::neededWidth() const {
  return cellWidth() + 2 * metrics_.margin + metrics_.scrollBar;
}

void MessageOverview::place(const platform::Placement& room) {
  const bool fits = room.width >= neededWidth() && room.height > 0;
  if (fits) {
    windows_.moveWindow(window_, room);
    height_ = windows_.clientRect(window_).bottom;
  }
  if (fits != shown_) {
    shown_ = fits;
    windows_.showWindow(window_, fits);
    if (fits) recount();
  }
  if (!fits) return;
  scrollTo(top_);
  keepCurrentInView();
  invalidateAll();
}

void MessageOverview::invalidateAll() {
  typingOnly_ = false;
  wholePending_ = true;
  windows_.invalidateAll(window_, false);
}

void MessageOverview::recount() {
  count_ = std::max(countMessages(session_.profile), session_.store.currentMessage) + 1;
  current_ = session_.store.currentMessage;
}

int MessageOverview::cellsShown() const {
  const std::int32_t step = cellHeight() + metrics_.gap;
  return std::max(1, (height_ - 2 * metrics_.margin + metrics_.gap) / step);
}

void MessageOverview::scrollTo(int first) {
  top_ = std::clamp(first, 0, std::max(0, count_ - cellsShown()));
  showScrollBar();
}

void MessageOverview::showScrollBar() {
  windows_.setScrollRange(window_, 0, std::max(0, count_ - cellsShown()));
  windows_.setScrollPosition(window_, top_);
}

void MessageOverview::keepCurrentInView() {
  const int current = session_.store.currentMessage;
  if (current < top_) scrollTo(current);
  if (current >= top_ + cellsShown()) scrollTo(current - cellsShown() + 1);
}

void MessageOverview::noteChanges(const ViewChanges& changes) {
  const int current = session_.store.currentMessage;
  // Another message shown, or this one loaded again: the list may have
  // grown, shrunk or moved.
  const bool listChanged = changes.onOffShown || changes.headerShown != kUnchanged ||
                           changes.mainRepaint || current != current_;
  if (listChanged) {
    recount();
    if (!shown_) return;
    scrollTo(top_);
    keepCurrentInView();
    invalidateAll();
    return;
  }
  if (!shown_ || !(changes.wholeText || changes.textAreaCount > 0 || changes.statusChanged))
    return;
  if (!wholePending_) typingOnly_ = true;
  windows_.invalidate(window_, cellRect(current), false);
}

platform::Rect MessageOverview::cellRect(int number) const {
  const OverviewMetrics& m = metrics_;
  const std::int32_t top = m.margin + (number - top_) * (cellHeight() + m.gap);
  return {m.margin, top, m.margin + cellWidth(), top + cellHeight()};
}

platform::Rect MessageOverview::panelRect(int number) const {
  const OverviewMetrics& m = metrics_;
  const platform::Rect cell = cellRect(number);
  const std::int32_t left = cell.left + m.padding, top = cell.top + 2 * m.padding + labelHeight_;
  return {left, top, left + dotsAcross(m, thumbnails_.columns()),
          top + dotsAcross(m, thumbnails_.rows())};
}

int MessageOverview::cellAt(std::int32_t x, std::int32_t y) const {
  const OverviewMetrics& m = metrics_;
  if (x < m.margin || x >= m.margin + cellWidth() || y < m.margin) return -1;
  const std::int32_t step = cellHeight() + m.gap;
  const int number = top_ + (y - m.margin) / step;
  if ((y - m.margin) % step >= cellHeight() || number >= count_) return -1;
  return number;
}

int MessageOverview::slotAt(std::int32_t y) const {
  const std::int32_t step = cellHeight() + metrics_.gap;
  const std::int32_t from = y - metrics_.margin + metrics_.gap / 2 + cellHeight() / 2;
  const int slot = top_ + (from < 0 ? -1 : from / step);
  return std::clamp(slot, 0, count_);
}

void MessageOverview::paint(platform::Canvas& canvas) {
  const bool typing = typingOnly_;
  typingOnly_ = wholePending_ = false;
  const int current = session_.store.currentMessage;
  if (typing) {
    const platform::Rect cell = cellRect(current);
    canvas.fillRect(cell.left, cell.top, cell.right, cell.bottom, kOverviewBackground);
    paintCell(canvas, current, true, false);
    return;
  }
  // Every cell looks up its message's files, and another program may have
  // added or removed messages: the folder is listed once.
  platform::CurrentFolderListing listing;
  const int counted = count_;
  recount();
  if (count_ != counted) scrollTo(top_);
  const platform::Rect client = windows_.clientRect(window_);
  canvas.fillRect(0, 0, client.right, client.bottom, kOverviewBackground);
  const int end = std::min(count_, top_ + cellsShown() + 1);
  for (int number = top_; number < end; ++number) paintCell(canvas, number, number == current, true);
  if (!mouse.dragging || mouse.drop < 0) return;
  const platform::Rect cell = cellRect(mouse.drop);
  const std::int32_t y = cell.top - (metrics_.gap + kDropLineHeight) / 2;
  canvas.fillRect(cell.left, y, cell.right, y + kDropLineHeight, kCurrentCellFrame);
}

void MessageOverview::paintCell(platform::Canvas& canvas, int number, bool current,
                                bool checkFiles) {
  const OverviewMetrics& m = metrics_;
  const platform::Rect cell = cellRect(number);
  if (current) {
    canvas.fillRect(cell.left, cell.top, cell.right, cell.bottom, kCurrentCellFrame);
    canvas.fillRect(cell.left + 2, cell.top + 2, cell.right - 2, cell.bottom - 2,
                    kCurrentCellFill);
  }
  const MessageThumbnail& picture = thumbnails_.picture(number, checkFiles);

  // The label: number, light, header mark.
  char label[8];
  const int length = std::snprintf(label, sizeof label, "%d", number + 1);
  const std::int32_t x = cell.left + m.padding, y = cell.top + m.padding;
  canvas.drawText(x, y, label, length, platform::Font{}, kLabelColour);
  const std::int32_t numberWidth = canvas.textWidth(kWidestNumber, 3, platform::Font{});
  const std::int32_t light = std::max(kSmallestLight, labelHeight_ - 2 * m.padding);
  const std::int32_t lightX = x + numberWidth + 2 * m.padding;
  const std::int32_t lightY = y + (labelHeight_ - light) / 2;
  canvas.fillRect(lightX, lightY, lightX + light, lightY + light,
                  picture.on ? kLightOn : kLightOff);
  if (picture.header) {
    const std::int32_t markX = lightX + light + 2 * m.padding;
    canvas.fillRect(markX, lightY, markX + 2 * light, lightY + light, kHeaderMarkRest);
    canvas.fillRect(markX + 1, lightY + 1, markX + 2 * light - 1, lightY + light / 2,
                    kHeaderMarkLine);
  }

  // The first page, as LED dots on black.
  const platform::Rect panel = panelRect(number);
  canvas.fillRect(panel.left, panel.top, panel.right, panel.bottom, platform::kBlack);
  const std::int32_t dotX = panel.left + m.panelInset, dotY = panel.top + m.panelInset;
  for (const DotRun& run : picture.dots)
    canvas.fillDotRow(dotX + run.column * m.dotPitch, dotY + run.row * m.dotPitch, run.columns,
                      m.dotPitch, m.dotSize, run.colour);
}

namespace {

// The overview keeps the keyboard after its own commands: opening a message
// would give it to the main window.
void keepKeyboard(EditorScreen& screen) {
  screen.editor.edit.view.changes.focusMain = false;
  screen.windows.windows.setFocus(screen.overview.window());
}

void openFromOverview(EditorScreen& screen, int number) {
  EditSession& e = screen.editor.edit;
  if (number < 0 || number == e.store.currentMessage) return;
  openListedMessage(e, number);
  keepKeyboard(screen);
}

void onPress(EditorScreen& screen) {
  MessageOverview& o = screen.overview;
  MessageOverview::Mouse& mouse = o.mouse;
  mouse.pressed = o.cellAt(mouse.x, mouse.y);
  mouse.pressX = mouse.x;
  mouse.pressY = mouse.y;
  mouse.dragging = false;
  mouse.drop = -1;
  screen.windows.windows.setFocus(o.window());
  openFromOverview(screen, mouse.pressed);
  // A message that could not be left stays: nothing to drag.
  if (mouse.pressed != screen.editor.edit.store.currentMessage) mouse.pressed = -1;
}

// The button was let go: a dragged message goes where the drop line shows.
void drop(EditorScreen& screen) {
  MessageOverview& o = screen.overview;
  MessageOverview::Mouse& mouse = o.mouse;
  const int from = mouse.pressed, slot = mouse.drop;
  const bool dragged = mouse.dragging;
  mouse.pressed = mouse.drop = -1;
  mouse.dragging = false;
  if (!dragged) return;
  o.invalidateAll();
  const int to = slot > from ? slot - 1 : slot;
  if (slot < 0 || to == from) return;
  moveMessageTo(screen.editor.edit, from, to);
  keepKeyboard(screen);
}

void onMouseMove(EditorScreen& screen, const Message& m) {
  MessageOverview& o = screen.overview;
  MessageOverview::Mouse& mouse = o.mouse;
  mouse.x = m.x;
  mouse.y = m.y;
  if (mouse.pressed < 0) return;
  if (!(m.keyFlags & platform::kLeftButtonHeld)) return drop(screen);
  if (!mouse.dragging &&
      std::abs(m.x - mouse.pressX) + std::abs(m.y - mouse.pressY) < kDragDistance)
    return;
  mouse.dragging = true;
  // Dragged past the top or the bottom, the list scrolls a cell a move.
  const platform::Rect client = screen.windows.windows.clientRect(o.window());
  if (m.y < 0) o.scrollTo(o.firstShown() - 1);
  if (m.y >= client.bottom) o.scrollTo(o.firstShown() + 1);
  const int slot = o.slotAt(std::clamp(m.y, 0, client.bottom - 1));
  if (slot == mouse.drop) return;
  mouse.drop = slot;
  o.invalidateAll();
}

void onScroll(MessageOverview& o, platform::ScrollRequest request) {
  using Kind = platform::ScrollRequestKind;
  const int first = o.firstShown(), page = o.cellsShown();
  switch (request.kind) {
    case Kind::LineUp:
      return o.scrollTo(first - 1);
    case Kind::LineDown:
      return o.scrollTo(first + 1);
    case Kind::PageUp:
      return o.scrollTo(first - page);
    case Kind::PageDown:
      return o.scrollTo(first + page);
    case Kind::ThumbTrack:
      return o.scrollTo(request.thumbPosition);
    case Kind::Top:
      return o.scrollTo(0);
    case Kind::Bottom:
      return o.scrollTo(o.messageCount());
    case Kind::Other:
      return;
  }
}

// A key the overview does not take goes to the main window, which takes
// the keyboard back, so that typing goes on in the text.
void passToMain(EditorScreen& screen, Message m, bool keyboardBack) {
  platform::Windows& w = screen.windows.windows;
  if (keyboardBack) w.setFocus(screen.windows.mainWindow);
  m.window = screen.windows.mainWindow;
  w.sendMessage(m);
}

void deleteFromOverview(EditorScreen& screen) {
  EditSession& e = screen.editor.edit;
  if (e.store.editingHeader) return;  // as the menu's Delete
  const int number = e.store.currentMessage;
  if (!askToDeleteMessage(e, number)) return;
  deleteMessageNumber(e, number);
  keepKeyboard(screen);
}

void onKeyDown(EditorScreen& screen, const Message& m) {
  const int current = screen.editor.edit.store.currentMessage;
  switch (m.code) {
    case kDeleteKey:
      return deleteFromOverview(screen);
    case kUpKey:
      return openFromOverview(screen, current - 1);
    case kDownKey:
      if (current + 1 < screen.overview.messageCount()) openFromOverview(screen, current + 1);
      return;
    default:
      return passToMain(screen, m, true);
  }
}

}  // namespace

void messageOverviewProcedure(EditorScreen& screen, const Message& m) {
  MessageOverview& o = screen.overview;
  switch (m.kind) {
    case MessageKind::Paint:
      if (m.canvas != nullptr) o.paint(*m.canvas);
      break;
    case MessageKind::MouseActivate:
      onPress(screen);
      break;
    case MessageKind::MouseMove:
      onMouseMove(screen, m);
      break;
    case MessageKind::VerticalScroll:
      onScroll(o, m.scroll);
      o.invalidateAll();
      break;
    case MessageKind::KeyDown:
      onKeyDown(screen, m);
      break;
    case MessageKind::KeyUp:
    case MessageKind::Character:
    case MessageKind::Command:
      passToMain(screen, m, false);
      break;
    default:
      break;
  }
}

}  // namespace orvex
