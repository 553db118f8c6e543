#include "platform/headless/headless_windows.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace platform {

namespace {

constexpr const char* kPlainKind = "HeadlessWindow";

// The frame that a style puts around the client area.
struct Frame {
  std::int32_t side = 0, top = 0, bottom = 0;
};

constexpr std::int32_t kBorderWidth = 1;
constexpr std::int32_t kSizingFrameWidth = 4;

Frame frameOf(std::uint32_t style) {
  Frame f;
  if (style & kStyleSizingBorder)
    f.side = kSizingFrameWidth;
  else if (style & kStyleBorder)
    f.side = kBorderWidth;
  f.top = f.bottom = f.side;
  if (style & kStyleCaption) f.top += kHeadlessMetrics.captionHeight;
  return f;
}

}  // namespace

const HeadlessControl* HeadlessWindow::control(std::int32_t id) const {
  for (const HeadlessControl& c : controls)
    if (c.id == id) return &c;
  return nullptr;
}

void HeadlessWindows::refuse(const char* call, const char* what, WindowId window, std::int32_t id) {
  char text[128];
  if (id != 0)
    std::snprintf(text, sizeof text, "%s: %s %d in window %d", call, what, static_cast<int>(id),
                  static_cast<int>(window));
  else
    std::snprintf(text, sizeof text, "%s: %s %d", call, what, static_cast<int>(window));
  refusals_.emplace_back(text);
}

HeadlessWindow* HeadlessWindows::find(WindowId window, const char* call) {
  if (window >= 1 && window <= static_cast<WindowId>(windows_.size())) {
    HeadlessWindow& w = windows_[static_cast<std::size_t>(window - 1)];
    if (!w.destroyed) return &w;
  }
  refuse(call, "no window", window);
  return nullptr;
}

const HeadlessWindow& HeadlessWindows::window(WindowId window) const {
  static const HeadlessWindow nowhere;
  if (window < 1 || window > static_cast<WindowId>(windows_.size())) return nowhere;
  return windows_[static_cast<std::size_t>(window - 1)];
}

WindowId HeadlessWindows::addRecord(HeadlessWindow record) {
  windows_.push_back(std::move(record));
  return static_cast<WindowId>(windows_.size());
}

bool HeadlessWindows::registerKind(const WindowKind& kind) {
  for (const WindowKind& k : kinds_)
    if (std::strcmp(k.name, kind.name) == 0) return false;
  kinds_.push_back(kind);
  return true;
}

WindowId HeadlessWindows::createWindow(const char* kind, const char* title, std::uint32_t style,
                                       const Placement& placement, WindowId parent) {
  const auto k = std::find_if(kinds_.begin(), kinds_.end(),
                              [&](const WindowKind& w) { return std::strcmp(w.name, kind) == 0; });
  if (k == kinds_.end()) {
    refusals_.push_back(std::string("createWindow: no kind ") + kind);
    return kNoWindow;
  }
  if (parent != kNoWindow && find(parent, "createWindow") == nullptr) return kNoWindow;
  HeadlessWindow w;
  w.kind = k->name;
  w.title = title != nullptr ? title : "";
  w.style = style;
  w.parent = parent;
  w.background = k->background;
  w.procedure = k->procedure;
  placeRecord(w, placement);
  const WindowId id = addRecord(std::move(w));
  deliver({.kind = MessageKind::Create, .window = id});
  return id;
}

void HeadlessWindows::placeRecord(HeadlessWindow& w, const Placement& placement) {
  const Frame f = frameOf(w.style);
  w.placement = placement;
  w.client = {0, 0, std::max(w.minimumWidth, placement.width - 2 * f.side),
              std::max(w.minimumHeight, placement.height - f.top - f.bottom)};
  w.placement.width = w.client.right + 2 * f.side;
  w.placement.height = w.client.bottom + f.top + f.bottom;
}

void HeadlessWindows::setMinimumClientSize(WindowId window, std::int32_t width,
                                           std::int32_t height) {
  HeadlessWindow* w = find(window, "setMinimumClientSize");
  if (w == nullptr) return;
  w->minimumWidth = std::max(0, width);
  w->minimumHeight = std::max(0, height);
  moveWindow(window, w->placement);
}

WindowId HeadlessWindows::addWindow(std::int32_t width, std::int32_t height) {
  registerKind({.name = kPlainKind});
  const WindowId id = createWindow(kPlainKind, "", 0, {0, 0, width, height}, kNoWindow);
  showWindow(id, true);
  return id;
}

void HeadlessWindows::setClientSize(WindowId window, std::int32_t width, std::int32_t height) {
  HeadlessWindow* w = find(window, "setClientSize");
  if (w == nullptr) return;
  const Frame f = frameOf(w->style);
  moveWindow(window,
             {w->placement.x, w->placement.y, width + 2 * f.side, height + f.top + f.bottom});
}

void HeadlessWindows::moveWindow(WindowId window, const Placement& placement) {
  HeadlessWindow* w = find(window, "moveWindow");
  if (w == nullptr) return;
  const bool moved = placement.x != w->placement.x || placement.y != w->placement.y;
  const Rect before = w->client;
  placeRecord(*w, placement);
  const Rect after = w->client;
  if (moved)
    deliver({.kind = MessageKind::Move, .window = window, .x = placement.x, .y = placement.y});
  if (after != before) {
    invalidateAll(window, true);
    deliver({.kind = MessageKind::Size,
             .window = window,
             .width = after.right,
             .height = after.bottom});
  }
}

void HeadlessWindows::showWindow(WindowId window, bool shown) {
  HeadlessWindow* w = find(window, "showWindow");
  if (w == nullptr) return;
  // A window that appears has everything to paint.
  if (shown && !w->visible) w->wholeInvalid = w->wholeErase = true;
  w->visible = shown;
}

Rect HeadlessWindows::windowRect(WindowId window) {
  HeadlessWindow* w = find(window, "windowRect");
  if (w == nullptr) return {};
  std::int32_t left = w->placement.x, top = w->placement.y;
  // A child stands in its parent's client area, which is inside the
  // parent's frame.
  if ((w->style & kStyleChild) && w->parent != kNoWindow) {
    const Rect outer = windowRect(w->parent);
    const Frame f = frameOf(windows_[static_cast<std::size_t>(w->parent - 1)].style);
    left += outer.left + f.side;
    top += outer.top + f.top;
  }
  return {left, top, left + w->placement.width, top + w->placement.height};
}

bool HeadlessWindows::controlScreenRect(WindowId dialog, std::int32_t id, Rect& rect) {
  const HeadlessControl* c = findControl(dialog, id, "controlScreenRect");
  if (c == nullptr) return false;
  const Rect outer = windowRect(dialog);
  const Frame f = frameOf(windows_[static_cast<std::size_t>(dialog - 1)].style);
  const std::int32_t left = outer.left + f.side, top = outer.top + f.top;
  rect = {left + c->rect.left, top + c->rect.top, left + c->rect.right, top + c->rect.bottom};
  return true;
}

TextExtent HeadlessWindows::textExtent(WindowId window, const char* text, int length,
                                       const Font& font) {
  if (find(window, "textExtent") == nullptr) return {};
  const HeadlessCanvas measure(0, 0);
  return {measure.textWidth(text, length, font), measure.lineHeight(font)};
}

Rect HeadlessWindows::clientRect(WindowId window) {
  HeadlessWindow* w = find(window, "clientRect");
  return w != nullptr ? w->client : Rect{};
}

void HeadlessWindows::destroyWindow(WindowId window) {
  HeadlessWindow* w = find(window, "destroyWindow");
  if (w == nullptr || w->destroying) return;
  w->destroying = true;
  // The window still answers during its Destroy, as its handler reads its
  // rectangle; then its children and owned pop-ups go, then it.
  deliver({.kind = MessageKind::Destroy, .window = window});
  for (std::size_t i = 0; i < windows_.size(); ++i) {
    const HeadlessWindow& other = windows_[i];
    if (other.parent == window && !other.destroyed && !other.destroying)
      destroyWindow(static_cast<WindowId>(i + 1));
  }
  w->destroyed = true;
  w->visible = false;
  w->timerRunning = false;
  if (focus_ == window) {
    focus_ = kNoWindow;
    focusedControl_ = 0;
  }
  if (caret_.window == window) caret_ = HeadlessCaret{};
}

void HeadlessWindows::invalidate(WindowId window, const Rect& area, bool erase) {
  if (HeadlessWindow* w = find(window, "invalidate")) w->invalid.push_back({area, erase});
}

void HeadlessWindows::invalidateAll(WindowId window, bool erase) {
  HeadlessWindow* w = find(window, "invalidateAll");
  if (w == nullptr) return;
  w->wholeInvalid = true;
  w->wholeErase = w->wholeErase || erase;
}

void HeadlessWindows::markPainted(WindowId window) {
  HeadlessWindow* w = find(window, "markPainted");
  if (w == nullptr) return;
  w->wholeInvalid = w->wholeErase = false;
  w->invalid.clear();
}

void HeadlessWindows::paint(WindowId window) {
  HeadlessWindow* w = find(window, "paint");
  if (w == nullptr) return;
  const std::int32_t width = w->client.right, height = w->client.bottom;
  HeadlessCanvas* canvas = w->framebuffer.get();
  if (canvas == nullptr || canvas->width() != width || canvas->height() != height) {
    w->framebuffer = std::make_unique<HeadlessCanvas>(width, height, w->background);
    canvas = w->framebuffer.get();
  } else if (w->wholeErase) {
    canvas->clear(w->background);
  } else {
    for (const Invalidation& i : w->invalid)
      if (i.erase)
        canvas->fillRect(i.area.left, i.area.top, i.area.right, i.area.bottom, w->background);
  }
  // The requests are taken before the procedure paints, so that what it
  // asks for while painting waits for the next paint.
  markPainted(window);
  ++w->paints;
  deliver({.kind = MessageKind::Paint, .window = window, .canvas = canvas});
}

void HeadlessWindows::updateNow(WindowId window) {
  HeadlessWindow* w = find(window, "updateNow");
  if (w == nullptr) return;
  ++w->updates;
  if (w->needsPaint()) paint(window);
}

void HeadlessWindows::scrollContents(WindowId window, std::int32_t dy) {
  if (HeadlessWindow* w = find(window, "scrollContents")) w->scrolledBy += dy;
}

void HeadlessWindows::sendSizeNotice(WindowId window) {
  HeadlessWindow* w = find(window, "sendSizeNotice");
  if (w == nullptr) return;
  ++w->sizeNotices;
  deliver({.kind = MessageKind::Size,
           .window = window,
           .width = w->client.right,
           .height = w->client.bottom});
}

void HeadlessWindows::setScrollRange(WindowId window, std::int32_t minimum, std::int32_t maximum) {
  HeadlessWindow* w = find(window, "setScrollRange");
  if (w == nullptr) return;
  w->scrollMinimum = minimum;
  w->scrollMaximum = maximum;
}

void HeadlessWindows::setScrollPosition(WindowId window, std::int32_t position) {
  if (HeadlessWindow* w = find(window, "setScrollPosition")) w->scrollPosition = position;
}

SystemMetrics HeadlessWindows::systemMetrics() { return metrics_; }
Rect HeadlessWindows::workArea(const Rect&) { return workArea_; }
Point HeadlessWindows::pointerPosition() { return pointer_; }
WindowId HeadlessWindows::focus() { return focus_; }

void HeadlessWindows::setFocus(WindowId window) {
  if (find(window, "setFocus") == nullptr || (focus_ == window && focusedControl_ == 0)) return;
  const WindowId before = focus_;
  const bool beforeOnControl = focusedControl_ != 0;
  focus_ = window;
  focusedControl_ = 0;
  if (before != kNoWindow && !beforeOnControl)
    deliver({.kind = MessageKind::KillFocus, .window = before});
  deliver({.kind = MessageKind::SetFocus, .window = window});
}

void HeadlessWindows::createCaret(WindowId window, std::int32_t width, std::int32_t height) {
  if (find(window, "createCaret") == nullptr) return;
  // A new caret replaces the old one and starts hidden, as the system's does.
  caret_ = HeadlessCaret{window, width, height, 0, 0, true, false};
}

void HeadlessWindows::setCaretPosition(std::int32_t x, std::int32_t y) {
  caret_.x = x;
  caret_.y = y;
}

void HeadlessWindows::showCaret() { caret_.visible = caret_.exists; }
void HeadlessWindows::hideCaret() { caret_.visible = false; }
void HeadlessWindows::destroyCaret() { caret_ = HeadlessCaret{}; }

void HeadlessWindows::setCursor(Cursor cursor) {
  cursor_ = cursor;
  if (cursor == Cursor::Busy) ++busyCursorShows_;
}

}  // namespace platform
