// Events on Qt: what the frame, client and control widgets of a window
// hear from the desktop (resizes, moves, the close box, paints, the mouse
// and the wheel, keys, focus) as the window's messages.
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QWheelEvent>
#include <cstdlib>

#include "platform/qt/qt_keys.h"
#include "platform/qt/qt_windows.h"

namespace platform {

namespace {

// One notch of a mouse wheel, in Qt's eighths of a degree.
constexpr int kWheelNotch = 120;

std::int32_t keyFlagsOf(Qt::MouseButtons buttons, Qt::KeyboardModifiers held) {
  std::int32_t flags = 0;
  if (buttons & Qt::LeftButton) flags |= kLeftButtonHeld;
  if (buttons & Qt::RightButton) flags |= 0x0002;
  if (buttons & Qt::MiddleButton) flags |= 0x0010;
  if (held & Qt::ShiftModifier) flags |= kShiftHeld;
  if (held & Qt::ControlModifier) flags |= kControlHeld;
  return flags;
}

// The user's hand, and the desktop's request to close a window: what a
// program that blocks does not take.
bool isInputOrClose(const QEvent& event) {
  switch (event.type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::Close:
      return true;
    default:
      return false;
  }
}

}  // namespace

bool QtWindows::eventFilter(QObject* watched, QEvent* event) {
  // While the program blocks this filter sits on the whole application.
  if (blocked_ && isInputOrClose(*event)) return true;
  if (closing_) return false;
  const auto found = watched_.find(watched);
  if (found == watched_.end() || at(found->second.window).destroyed) return false;
  const Watched w = found->second;
  switch (w.role) {
    case Role::Frame:
      return handleFrameEvent(w.window, event);
    case Role::Client:
      return handleClientEvent(w.window, event);
    case Role::Control:
      if (event->type() == QEvent::FocusIn) focusArrives(w.window, true);
      if (event->type() == QEvent::FocusOut) focusLeaves(w.window, *event);
      if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        // What the control lets pass goes on to its dialog's client, which
        // must not take it for a key of its own.
        keyAtControl_ = event;
        return event->type() == QEvent::KeyPress && handleKey(w.window, false, event);
      }
      return false;
  }
  return false;
}

bool QtWindows::handleFrameEvent(WindowId window, QEvent* event) {
  QtWindow& w = at(window);
  switch (event->type()) {
    case QEvent::Resize:
      layOutFrame(window);
      return false;
    case QEvent::Move:
      reportGeometry(window);
      return false;
    case QEvent::Close:
      if (w.ending) return false;
      // A dialog hears of the close box as of Escape; any other window is
      // destroyed by it.
      event->ignore();
      if (w.isDialog)
        sendCommand(window, kDialogCancel, Notification::Clicked);
      else
        destroyWindow(window);
      return true;
    case QEvent::KeyPress: {
      if (!w.modal) return false;
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Escape) {
        sendCommand(window, kDialogCancel, Notification::Clicked);
        return true;
      }
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // Enter presses the button that has the focus, or else stands for OK.
        auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget());
        const auto found = button != nullptr ? watched_.find(button) : watched_.end();
        if (found != watched_.end() && found->second.window == window)
          button->click();
        else
          sendCommand(window, kDialogOk, Notification::Clicked);
        return true;
      }
      return false;
    }
    case QEvent::Paint: {
      // The client stands inside the border that the backend draws.
      if (w.client->x() == 0) return false;
      QPainter painter(w.frame);
      painter.fillRect(w.frame->rect(), QApplication::palette().color(QPalette::Dark));
      return true;
    }
    default:
      return false;
  }
}

bool QtWindows::handleClientEvent(WindowId window, QEvent* event) {
  QtWindow& w = at(window);
  switch (event->type()) {
    case QEvent::Paint:
      showPicture(window);
      return true;
    case QEvent::Resize:
      reportGeometry(window);
      return false;
    case QEvent::MouseMove:
    // A button let go is a move without it, so that a drag ends where the
    // button went up, not at the next move.
    case QEvent::MouseButtonRelease: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      const QPoint at = mouse->position().toPoint();
      deliver({.kind = MessageKind::MouseMove,
               .window = window,
               .x = at.x(),
               .y = at.y(),
               .keyFlags = keyFlagsOf(mouse->buttons(), mouse->modifiers())});
      return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      deliver({.kind = MessageKind::MouseActivate, .window = window});
      return true;
    case QEvent::Wheel: {
      if (!(w.style & kStyleVerticalScrollBar)) return false;
      // One scroll request a notch, as the desktop's scroll bars take it.
      wheelRest_ += static_cast<QWheelEvent*>(event)->angleDelta().y();
      while (std::abs(wheelRest_) >= kWheelNotch && !w.destroyed) {
        const bool up = wheelRest_ > 0;
        wheelRest_ += up ? -kWheelNotch : kWheelNotch;
        deliver({.kind = MessageKind::VerticalScroll,
                 .window = window,
                 .scroll = {up ? ScrollRequestKind::LineUp : ScrollRequestKind::LineDown}});
      }
      return true;
    }
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      return handleKey(window, true, event);
    case QEvent::FocusIn:
      focusArrives(window, false);
      return false;
    case QEvent::FocusOut:
      focusLeaves(window, *event);
      return false;
    default:
      return false;
  }
}

bool QtWindows::handleKey(WindowId window, bool toClient, QEvent* event) {
  const auto& key = static_cast<const QKeyEvent&>(*event);
  const std::int32_t virtualKey = virtualKeyOf(key);
  QtWindow& w = at(window);
  const bool passedOn = toClient && event == keyAtControl_;
  if (toClient) keyAtControl_ = nullptr;
  const bool forClient = toClient && !passedOn;
  if (event->type() == QEvent::KeyRelease) {
    if (!forClient || key.isAutoRepeat() || virtualKey == 0) return forClient;
    deliver({.kind = MessageKind::KeyUp, .window = window, .code = virtualKey});
    return true;
  }
  if (toClient && !forClient) return false;
  if (virtualKey != 0 && translateAccelerator(window, virtualKey)) return true;
  if (!forClient) return false;
  // Escape and Enter of a modal dialog go to its frame, which makes them
  // commands.
  if (w.modal &&
      (key.key() == Qt::Key_Escape || key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter))
    return false;
  if (virtualKey != 0)
    deliver({.kind = MessageKind::KeyDown, .window = window, .code = virtualKey});
  const std::int32_t character = characterOf(key);
  if (character >= 0 && !w.destroyed)
    deliver({.kind = MessageKind::Character, .window = window, .code = character});
  return true;
}

void QtWindows::focusArrives(WindowId window, bool onControl) {
  keyAtControl_ = nullptr;  // the next key goes to the new focus
  if (focus_ == window && focusOnControl_ == onControl) return;
  const WindowId before = focus_;
  const bool beforeOnControl = focusOnControl_;
  focus_ = window;
  focusOnControl_ = onControl;
  // A control's own focus is its own business; the window procedures hear
  // only of their windows'.
  if (before != kNoWindow && !beforeOnControl && !at(before).destroyed)
    deliver({.kind = MessageKind::KillFocus, .window = before});
  if (!onControl) deliver({.kind = MessageKind::SetFocus, .window = window});
}

void QtWindows::focusLeaves(WindowId window, const QEvent& event) {
  // Only the program losing the keyboard to another one takes the focus
  // from all of its windows; within the program the focus moves by
  // focusArrives.
  if (static_cast<const QFocusEvent&>(event).reason() != Qt::ActiveWindowFocusReason ||
      focus_ != window)
    return;
  const bool onControl = focusOnControl_;
  focus_ = kNoWindow;
  focusOnControl_ = false;
  if (!onControl) deliver({.kind = MessageKind::KillFocus, .window = window});
}

WindowId QtWindows::focus() { return focus_; }

void QtWindows::setFocus(WindowId window) {
  QtWindow* w = find(window, "setFocus");
  if (w == nullptr) return;
  focusArrives(window, false);
  w->client->setFocus(Qt::OtherFocusReason);
}

}  // namespace platform
