// Repaints on Qt: the repaint requests, the paint that brings a window's
// picture up to date through its procedure, the picture shown 1:1 in device
// pixels, and the caret drawn over it.
#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_windows.h"

namespace platform {

namespace {

QRect qtRectOf(const Rect& r) { return {r.left, r.top, r.right - r.left, r.bottom - r.top}; }

}  // namespace

void QtWindows::invalidate(WindowId window, const Rect& area, bool erase) {
  QtWindow* w = find(window, "invalidate");
  if (w == nullptr) return;
  w->invalid.push_back({area, erase});
  w->client->update(qtRectOf(area));
}

void QtWindows::invalidateAll(WindowId window, bool erase) {
  QtWindow* w = find(window, "invalidateAll");
  if (w == nullptr) return;
  w->wholeInvalid = true;
  w->wholeErase = w->wholeErase || erase;
  w->client->update();
}

void QtWindows::updateNow(WindowId window) {
  QtWindow* w = find(window, "updateNow");
  if (w == nullptr || !w->needsPaint()) return;
  paintWindow(window);
  if (w->client->isVisible()) w->client->repaint();
}

void QtWindows::paintWindow(WindowId window) {
  QtWindow& w = at(window);
  const qreal ratio = w.client->devicePixelRatioF();
  const QSize size(qRound(w.client->width() * ratio), qRound(w.client->height() * ratio));
  const QColor background(w.background.red, w.background.green, w.background.blue);
  // A new size starts a new picture, erased whole.
  const bool fresh = w.picture.size() != size || w.picture.devicePixelRatio() != ratio;
  if (fresh) {
    w.picture = QImage(size, QImage::Format_RGB32);
    w.picture.setDevicePixelRatio(ratio);
  }
  if (fresh || w.wholeErase) w.picture.fill(background);
  std::vector<QtInvalidation> erased;
  if (!fresh && !w.wholeErase) erased.swap(w.invalid);
  // The requests are taken before the procedure paints, so that what it
  // asks for while painting waits for the next paint.
  w.wholeInvalid = w.wholeErase = false;
  w.invalid.clear();
  ++w.paints;
  QtCanvas canvas(w.picture, w.client->font());
  for (const QtInvalidation& i : erased)
    if (i.erase)
      canvas.fillRect(i.area.left, i.area.top, i.area.right, i.area.bottom, w.background);
  deliver({.kind = MessageKind::Paint, .window = window, .canvas = &canvas});
}

bool QtWindows::paintWaits() const { return loopDepth_ > 0 && !blocked_ && !queue_.empty(); }

void QtWindows::paintWaitingWindows() {
  for (const QtWindow& w : windows_)
    if (!w.destroyed && w.needsPaint()) w.client->update();
}

void QtWindows::showPicture(WindowId window) {
  QtWindow& w = at(window);
  const qreal ratio = w.client->devicePixelRatioF();
  const bool stale = w.picture.isNull() || w.picture.devicePixelRatio() != ratio ||
                     w.picture.size() != QSize(qRound(w.client->width() * ratio),
                                               qRound(w.client->height() * ratio));
  if (stale || (w.needsPaint() && !paintWaits())) paintWindow(window);
  QPainter painter(w.client);
  // The picture has the widget's device pixel ratio, so it lands on the
  // screen pixel for pixel, never scaled.
  painter.drawImage(0, 0, w.picture);
  if (caret_.window == window && caret_.visible && caretBlinkOn_) {
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.fillRect(caretRect(), Qt::white);
  }
}

QRect QtWindows::caretRect() const {
  return {caret_.x, caret_.y, std::max(1, caret_.width), std::max(1, caret_.height)};
}

void QtWindows::updateCaret() {
  if (QWidget* client = clientWidget(caret_.window)) client->update(caretRect());
}

void QtWindows::createCaret(WindowId window, std::int32_t width, std::int32_t height) {
  if (find(window, "createCaret") == nullptr) return;
  updateCaret();
  // A new caret replaces the old one and starts hidden, as the system's does.
  caret_ = QtCaret{window, width, height, 0, 0, true, false};
  caretBlink_->stop();
}

void QtWindows::setCaretPosition(std::int32_t x, std::int32_t y) {
  updateCaret();
  caret_.x = x;
  caret_.y = y;
  caretBlinkOn_ = true;
  updateCaret();
}

void QtWindows::showCaret() {
  if (!caret_.exists) return;
  caret_.visible = true;
  caretBlinkOn_ = true;
  caretBlink_->start();
  updateCaret();
}

void QtWindows::hideCaret() {
  caret_.visible = false;
  caretBlink_->stop();
  updateCaret();
}

void QtWindows::destroyCaret() {
  updateCaret();
  caret_ = QtCaret{};
  caretBlink_->stop();
}

}  // namespace platform
