// Windows on Qt: creation, geometry, destroy, scrolling, the keyboard
// focus, the metrics and the cursor.
#include "platform/qt/qt_windows.h"

#include <QApplication>
#include <QCursor>
#include <QFontMetrics>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QTimer>
#include <algorithm>
#include <cstring>

#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_text.h"

namespace platform {

namespace {

// The border the backend draws inside the outer rectangle of a window
// that the desktop does not frame.
constexpr std::int32_t kBorderWidth = 1;
constexpr std::int32_t kSizingFrameWidth = 4;

std::int32_t borderOf(std::uint32_t style) {
  if (style & kStyleSizingBorder) return kSizingFrameWidth;
  return (style & kStyleBorder) ? kBorderWidth : 0;
}

Point screenOrigin(const QWidget& widget) {
  const QPoint at = widget.mapToGlobal(QPoint(0, 0));
  return {at.x(), at.y()};
}

}  // namespace

QtWindows::QtWindows(std::string resourceFolder) : resourceFolder_(std::move(resourceFolder)) {
  // The program ends its loop itself, when its main window goes.
  QApplication::setQuitOnLastWindowClosed(false);
  caretBlink_ = new QTimer(this);
  const int flash = QApplication::cursorFlashTime();
  caretBlink_->setInterval(flash > 0 ? flash / 2 : 500);
  connect(caretBlink_, &QTimer::timeout, this, [this] {
    caretBlinkOn_ = !caretBlinkOn_;
    updateCaret();
  });
}

QtWindows::~QtWindows() {
  closing_ = true;
  setCursor(Cursor::Arrow);
  // Children and owned pop-ups go with the top-level widgets they sit in.
  for (QtWindow& w : windows_)
    if (w.frame && w.frame->parentWidget() == nullptr) delete w.frame.data();
}

void QtWindows::refuse(const char* call, const char* what, WindowId window, std::int32_t id) const {
  if (id != 0)
    qWarning("%s: %s %d in window %d", call, what, static_cast<int>(id), static_cast<int>(window));
  else
    qWarning("%s: %s %d", call, what, static_cast<int>(window));
}

QtWindow* QtWindows::find(WindowId window, const char* call) {
  if (window >= 1 && window <= static_cast<WindowId>(windows_.size()) && !at(window).destroyed)
    return &at(window);
  refuse(call, "no window", window);
  return nullptr;
}

const QtWindow* QtWindows::record(WindowId window) const {
  if (window < 1 || window > static_cast<WindowId>(windows_.size())) return nullptr;
  return &windows_[static_cast<std::size_t>(window - 1)];
}

QWidget* QtWindows::clientWidget(WindowId window) const {
  const QtWindow* w = record(window);
  return w != nullptr && !w->destroyed ? w->client : nullptr;
}

QWidget* QtWindows::frameWidget(WindowId window) const {
  const QtWindow* w = record(window);
  return w != nullptr && !w->destroyed ? w->frame.data() : nullptr;
}

QWidget* QtWindows::mainWindowWidget() const {
  for (const QtWindow& w : windows_)
    if (!w.destroyed && !w.isDialog && !(w.style & kStyleChild)) return w.frame.data();
  return nullptr;
}

void QtWindows::watch(QObject* object, WindowId window, Role role, std::int32_t control) {
  watched_[object] = {window, role, control};
  object->installEventFilter(this);
}

bool QtWindows::registerKind(const WindowKind& kind) {
  for (const WindowKind& k : kinds_)
    if (std::strcmp(k.name, kind.name) == 0) return false;
  kinds_.push_back(kind);
  return true;
}

WindowId QtWindows::createWindow(const char* kind, const char* title, std::uint32_t style,
                                 const Placement& placement, WindowId parent) {
  const auto k = std::find_if(kinds_.begin(), kinds_.end(),
                              [&](const WindowKind& w) { return std::strcmp(w.name, kind) == 0; });
  if (k == kinds_.end()) {
    qWarning("createWindow: no kind %s", kind);
    return kNoWindow;
  }
  if (parent != kNoWindow && find(parent, "createWindow") == nullptr) return kNoWindow;
  QtWindow w;
  w.kind = k->name;
  w.style = style;
  w.parent = parent;
  w.background = k->background;
  w.procedure = k->procedure;
  QWidget* frame = nullptr;
  if ((style & kStyleChild) && parent != kNoWindow) {
    frame = new QWidget(at(parent).client);
  } else {
    w.decorated = (style & kStyleCaption) != 0;
    // An owned window stays above its owner and goes with it.
    QWidget* owner = parent != kNoWindow ? at(parent).frame->window() : nullptr;
    Qt::WindowFlags flags = owner != nullptr ? Qt::Tool : Qt::Window;
    if (!w.decorated) flags |= Qt::FramelessWindowHint;
    frame = new QWidget(owner, flags);
  }
  return addWindow(std::move(w), frame, title, placement);
}

WindowId QtWindows::addWindow(QtWindow record, QWidget* frame, const char* title,
                              const Placement& placement) {
  if (frame->isWindow()) frame->setWindowTitle(toQString(title));
  frame->setVisible(false);  // until shown, also inside a parent that is
  QWidget* client = new QWidget(frame);
  client->setMouseTracking(true);
  client->setAttribute(Qt::WA_OpaquePaintEvent);
  client->show();
  record.frame = frame;
  record.client = client;
  windows_.push_back(std::move(record));
  const auto id = static_cast<WindowId>(windows_.size());
  QtWindow& w = at(id);
  if (w.style & kStyleVerticalScrollBar) {
    w.scrollBar = new QScrollBar(Qt::Vertical, frame);
    w.scrollBar->setRange(0, 0);
    w.scrollBar->show();
    connect(w.scrollBar, &QAbstractSlider::actionTriggered, this,
            [this, id](int action) { scrollBarAction(id, action); });
  }
  watch(frame, id, Role::Frame);
  watch(client, id, Role::Client);
  placeWindow(id, placement);
  w.reportedPosition = {frame->x(), frame->y()};
  w.reportedOrigin = screenOrigin(*client);
  w.reportedWidth = client->width();
  w.reportedHeight = client->height();
  deliver({.kind = MessageKind::Create, .window = id});
  return id;
}

void QtWindows::scrollBarAction(WindowId window, int action) {
  QtWindow& w = at(window);
  if (w.destroyed) return;
  ScrollRequest request;
  switch (action) {
    case QAbstractSlider::SliderSingleStepSub:
      request.kind = ScrollRequestKind::LineUp;
      break;
    case QAbstractSlider::SliderSingleStepAdd:
      request.kind = ScrollRequestKind::LineDown;
      break;
    case QAbstractSlider::SliderPageStepSub:
      request.kind = ScrollRequestKind::PageUp;
      break;
    case QAbstractSlider::SliderPageStepAdd:
      request.kind = ScrollRequestKind::PageDown;
      break;
    case QAbstractSlider::SliderMove:
      request = {ScrollRequestKind::ThumbTrack, w.scrollBar->sliderPosition()};
      break;
    case QAbstractSlider::SliderToMinimum:
      request.kind = ScrollRequestKind::Top;
      break;
    case QAbstractSlider::SliderToMaximum:
      request.kind = ScrollRequestKind::Bottom;
      break;
    default:
      break;
  }
  deliver({.kind = MessageKind::VerticalScroll, .window = window, .scroll = request});
  // The program moves the thumb (setScrollPosition); only a dragged thumb
  // follows the mouse meanwhile.
  if (action != QAbstractSlider::SliderMove && !w.destroyed)
    w.scrollBar->setSliderPosition(w.scrollPosition);
}

void QtWindows::placeWindow(WindowId window, const Placement& placement) {
  QtWindow& w = at(window);
  w.placement = placement;
  if (w.decorated) {
    // The outer rectangle is the frame's, which the desktop draws: the
    // client gets what the frame leaves of it. Until the window manager
    // has framed the window the frame is not known and the client gets it
    // all; keepOuterSize gives the frame its share once it is there.
    const QMargins m = w.frameMargins;
    w.frame->move(placement.x, placement.y);
    w.frame->resize(std::max(0, placement.width - m.left() - m.right()),
                    std::max(0, placement.height - m.top() - m.bottom()));
  } else {
    w.frame->setGeometry(placement.x, placement.y, std::max(0, placement.width),
                         std::max(0, placement.height));
  }
  layOutFrame(window);
}

bool QtWindows::keepOuterSize(WindowId window) {
  QtWindow& w = at(window);
  if (!w.decorated) return false;
  const QRect outer = w.frame->frameGeometry(), inner = w.frame->geometry();
  const QMargins m(inner.left() - outer.left(), inner.top() - outer.top(),
                   outer.right() - inner.right(), outer.bottom() - inner.bottom());
  if (m == w.frameMargins) return false;
  w.frameMargins = m;
  // Where it stands is the desktop's business (it may have placed it).
  w.frame->resize(std::max(0, w.placement.width - m.left() - m.right()),
                  std::max(0, w.placement.height - m.top() - m.bottom()));
  layOutFrame(window);
  return true;
}

void QtWindows::layOutFrame(WindowId window) {
  QtWindow& w = at(window);
  const int margin = w.decorated ? 0 : borderOf(w.style);
  const int bar =
      w.scrollBar != nullptr ? QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0;
  const int width = std::max(0, w.frame->width() - 2 * margin - bar);
  const int height = std::max(0, w.frame->height() - 2 * margin);
  w.client->setGeometry(margin, margin, width, height);
  if (w.scrollBar != nullptr) w.scrollBar->setGeometry(margin + width, margin, bar, height);
}

void QtWindows::reportGeometry(WindowId window) {
  // A frame that came or changed first takes its share of the outer size;
  // the resize that follows reports again.
  if (keepOuterSize(window)) return;
  QtWindow& w = at(window);
  const Point position{w.frame->x(), w.frame->y()};
  // The window manager puts its frame around a window once it is shown:
  // the frame keeps its corner, the client and its controls move down by
  // the title bar. Both are moves for the program, which keeps the screen
  // rectangles of controls.
  const Point origin = screenOrigin(*w.client);
  if (position != w.reportedPosition || origin != w.reportedOrigin) {
    w.reportedPosition = position;
    w.reportedOrigin = origin;
    w.placement.x = position.x;
    w.placement.y = position.y;
    deliver({.kind = MessageKind::Move, .window = window, .x = position.x, .y = position.y});
  }
  if (w.destroyed) return;
  const std::int32_t width = w.client->width(), height = w.client->height();
  if (width != w.reportedWidth || height != w.reportedHeight) {
    w.reportedWidth = width;
    w.reportedHeight = height;
    const Rect outer = windowRect(window);
    w.placement.width = outer.right - outer.left;
    w.placement.height = outer.bottom - outer.top;
    invalidateAll(window, true);
    deliver({.kind = MessageKind::Size, .window = window, .width = width, .height = height});
  }
}

void QtWindows::moveWindow(WindowId window, const Placement& placement) {
  if (find(window, "moveWindow") == nullptr) return;
  placeWindow(window, placement);
  reportGeometry(window);
}

void QtWindows::showWindow(WindowId window, bool shown) {
  QtWindow* w = find(window, "showWindow");
  if (w == nullptr) return;
  // A window that appears has everything to paint.
  if (shown && w->frame->isHidden()) w->wholeInvalid = w->wholeErase = true;
  w->frame->setVisible(shown);
}

void QtWindows::setMinimumClientSize(WindowId window, std::int32_t width, std::int32_t height) {
  QtWindow* w = find(window, "setMinimumClientSize");
  if (w == nullptr) return;
  // The client fills the frame widget but for the border the backend draws.
  const int border = w->decorated ? 0 : 2 * borderOf(w->style);
  w->frame->setMinimumSize(std::max(0, width + border), std::max(0, height + border));
}

Rect QtWindows::windowRect(WindowId window) {
  QtWindow* w = find(window, "windowRect");
  if (w == nullptr) return {};
  // A top-level window's frame is where the desktop says it is.
  const QRect frame = w->decorated ? w->frame->frameGeometry() : w->frame->geometry();
  std::int32_t left = frame.x(), top = frame.y();
  const std::int32_t width = frame.width(), height = frame.height();
  // A child stands in its parent's client area, which is inside the
  // parent's frame.
  if ((w->style & kStyleChild) && w->parent != kNoWindow) {
    const QPoint origin = at(w->parent).client->mapToGlobal(QPoint(0, 0));
    left += origin.x();
    top += origin.y();
  }
  return {left, top, left + width, top + height};
}

Rect QtWindows::clientRect(WindowId window) {
  QtWindow* w = find(window, "clientRect");
  return w != nullptr ? Rect{0, 0, w->client->width(), w->client->height()} : Rect{};
}

void QtWindows::destroyWindow(WindowId window) {
  QtWindow* w = find(window, "destroyWindow");
  if (w == nullptr || w->destroying) return;
  w->destroying = true;
  // The window still answers during its Destroy; then its children and
  // owned pop-ups go, then it.
  deliver({.kind = MessageKind::Destroy, .window = window});
  for (std::size_t i = 0; i < windows_.size(); ++i) {
    const QtWindow& other = windows_[i];
    if (other.parent == window && !other.destroyed && !other.destroying)
      destroyWindow(static_cast<WindowId>(i + 1));
  }
  w->destroyed = true;
  if (w->timer != nullptr) w->timer->stop();
  if (focus_ == window) {
    focus_ = kNoWindow;
    focusOnControl_ = false;
  }
  if (caret_.window == window) destroyCaret();
  watched_.erase(w->client);
  for (const QtControl& c : w->controls) watched_.erase(c.widget);
  if (w->frame) {
    watched_.erase(w->frame.data());
    w->frame->hide();
    w->frame->deleteLater();
  }
}

void QtWindows::deliver(const Message& message) {
  // The procedure may make windows and grow the table, so it runs from a
  // copy of its own.
  const WindowProcedure procedure = at(message.window).procedure;
  if (procedure) procedure(message);
}

void QtWindows::scrollContents(WindowId window, std::int32_t dy) {
  QtWindow* w = find(window, "scrollContents");
  if (w == nullptr || dy == 0) return;
  const std::int32_t height = w->client->height(), width = w->client->width();
  QImage& picture = w->picture;
  const int rows = static_cast<int>(std::lround(std::abs(dy) * picture.devicePixelRatio()));
  if (!picture.isNull() && rows < picture.height()) {
    const qsizetype line = picture.bytesPerLine();
    uchar* bits = picture.bits();
    const std::size_t kept = static_cast<std::size_t>(picture.height() - rows) * line;
    if (dy < 0)
      std::memmove(bits, bits + rows * line, kept);
    else
      std::memmove(bits + rows * line, bits, kept);
  } else {
    invalidateAll(window, true);
  }
  // What came into view is painted afresh.
  const Rect uncovered = dy < 0 ? Rect{0, std::max(0, height + dy), width, height}
                                : Rect{0, 0, width, std::min(height, dy)};
  invalidate(window, uncovered, true);
  w->client->update();
}

void QtWindows::sendSizeNotice(WindowId window) {
  QtWindow* w = find(window, "sendSizeNotice");
  if (w == nullptr) return;
  deliver({.kind = MessageKind::Size,
           .window = window,
           .width = w->client->width(),
           .height = w->client->height()});
}

void QtWindows::setScrollRange(WindowId window, std::int32_t minimum, std::int32_t maximum) {
  QtWindow* w = find(window, "setScrollRange");
  if (w == nullptr || w->scrollBar == nullptr) return;
  // The program's own settings are no requests of the user's.
  const QSignalBlocker quiet(w->scrollBar);
  w->scrollBar->setRange(minimum, maximum);
  w->scrollBar->setValue(w->scrollPosition);
}

void QtWindows::setScrollPosition(WindowId window, std::int32_t position) {
  QtWindow* w = find(window, "setScrollPosition");
  if (w == nullptr) return;
  w->scrollPosition = position;
  if (w->scrollBar == nullptr) return;
  const QSignalBlocker quiet(w->scrollBar);
  w->scrollBar->setValue(position);
}

SystemMetrics QtWindows::systemMetrics() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QRect area = screen != nullptr ? screen->geometry() : QRect();
  const QStyle* style = QApplication::style();
  return {area.width(), area.height(), style->pixelMetric(QStyle::PM_TitleBarHeight),
          style->pixelMetric(QStyle::PM_DefaultFrameWidth),
          QFontMetrics(QApplication::font()).height()};
}

Rect QtWindows::workArea(const Rect& window) {
  const QRect wanted(window.left, window.top, window.right - window.left,
                     window.bottom - window.top);
  const QScreen* best = QGuiApplication::primaryScreen();
  qint64 most = 0;
  for (const QScreen* screen : QGuiApplication::screens()) {
    const QRect shared = screen->geometry().intersected(wanted);
    const qint64 area = qint64{shared.width()} * shared.height();
    if (!shared.isEmpty() && area > most) {
      most = area;
      best = screen;
    }
  }
  if (best == nullptr) return {};
  const QRect a = best->availableGeometry();
  return {a.left(), a.top(), a.left() + a.width(), a.top() + a.height()};
}

bool QtWindows::controlScreenRect(WindowId dialog, std::int32_t id, Rect& rect) {
  const QtControl* c = findControl(dialog, id, "controlScreenRect");
  if (c == nullptr) return false;
  const QPoint at = c->widget->mapToGlobal(QPoint(0, 0));
  rect = {at.x(), at.y(), at.x() + c->widget->width(), at.y() + c->widget->height()};
  return true;
}

TextExtent QtWindows::textExtent(WindowId window, const char* text, int length, const Font& font) {
  const QtWindow* w = find(window, "textExtent");
  if (w == nullptr) return {};
  const QFontMetrics metrics(qtFontOf(font, w->client->font()), w->client);
  return {length > 0 ? metrics.horizontalAdvance(toQString(text, length)) : 0, metrics.height()};
}

Point QtWindows::pointerPosition() {
  const QPoint at = QCursor::pos();
  return {at.x(), at.y()};
}

void QtWindows::setCursor(Cursor cursor) {
  const bool busy = cursor == Cursor::Busy;
  if (busy == busy_) return;
  busy_ = busy;
  if (busy)
    QApplication::setOverrideCursor(Qt::WaitCursor);
  else
    QApplication::restoreOverrideCursor();
}

}  // namespace platform
