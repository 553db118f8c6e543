// The queue and loops on Qt: posted messages wait in the backend's queue
// and are taken one at a time between Qt's own events while a loop runs;
// the quit message ends the loop it reaches; timer 0 is a QTimer; modal
// dialogs run QDialog::exec.
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <algorithm>

#include "platform/qt/qt_windows.h"

namespace platform {

namespace {

// The event that asks the backend to take the next queued message.
const QEvent::Type kTakeMessage = static_cast<QEvent::Type>(QEvent::registerEventType());

}  // namespace

void QtWindows::dispatch(const Message& message) {
  if (message.window < 1 || message.window > static_cast<WindowId>(windows_.size()) ||
      at(message.window).destroyed)
    return;
  if (message.kind != MessageKind::Paint) {
    deliver(message);
    return;
  }
  paintWindow(message.window);
  at(message.window).client->update();
}

bool QtWindows::postMessage(const Message& message) {
  if (find(message.window, "postMessage") == nullptr) return false;
  queue_.push_back({.message = message});
  schedulePump();
  return true;
}

bool QtWindows::sendMessage(const Message& message) {
  if (find(message.window, "sendMessage") == nullptr) return false;
  dispatch(message);
  return true;
}

void QtWindows::postQuit(std::int32_t exitCode) {
  queue_.push_back({.quit = true, .exitCode = exitCode});
  schedulePump();
}

void QtWindows::schedulePump() {
  if (pumpScheduled_ || queue_.empty() || loopDepth_ == 0) return;
  pumpScheduled_ = true;
  QCoreApplication::postEvent(this, new QEvent(kTakeMessage));
}

bool QtWindows::event(QEvent* event) {
  if (event->type() != kTakeMessage) return QObject::event(event);
  pumpScheduled_ = false;
  // A program that blocks takes its queued messages once it is back in its
  // loop (paintWhileBlocked schedules them again).
  if (!blocked_) pumpOne();
  return true;
}

// Runs Qt's pending events with a filter on the whole application that
// drops the user's input and the close requests of the desktop.
void QtWindows::paintWhileBlocked() {
  if (blocked_) return;
  blocked_ = true;
  qApp->installEventFilter(this);
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  qApp->removeEventFilter(this);
  blocked_ = false;
  schedulePump();
}

void QtWindows::pumpOne() {
  if (loopDepth_ == 0 || queue_.empty()) return;
  const QueuedMessage next = queue_.front();
  queue_.pop_front();
  if (next.quit) {
    if (!modalDialogs_.empty()) {
      // The quit belongs to the program's own loop, which the dialog ends
      // into.
      queue_.push_front(next);
      at(modalDialogs_.back()).ending = true;
      if (auto* dialog = qobject_cast<QDialog*>(frameWidget(modalDialogs_.back()))) dialog->done(0);
      return;
    }
    // What was queued after the quit waits for the next loop.
    QCoreApplication::exit(next.exitCode);
    return;
  }
  const Message& m = next.message;
  if (m.kind != MessageKind::KeyDown || !translateAccelerator(m.window, m.code)) dispatch(m);
  if (queue_.empty()) paintWaitingWindows();
  schedulePump();
}

bool QtWindows::translateAccelerator(WindowId window, std::int32_t virtualKey) {
  if (!acceleratorsActive_) return false;
  const auto entry = std::find_if(accelerators_.begin(), accelerators_.end(),
                                  [&](const Accelerator& a) { return a.virtualKey == virtualKey; });
  if (entry == accelerators_.end()) return false;
  dispatch({.kind = MessageKind::Command,
            .window = window,
            .code = entry->command,
            .notification = Notification::Accelerator});
  return true;
}

std::int32_t QtWindows::runMessageLoop(std::span<const Accelerator> accelerators) {
  accelerators_.assign(accelerators.begin(), accelerators.end());
  acceleratorsActive_ = true;
  ++loopDepth_;
  schedulePump();
  const int exitCode = QApplication::exec();
  --loopDepth_;
  acceleratorsActive_ = false;
  // What waited behind the quit waits no longer for its paint.
  paintWaitingWindows();
  return exitCode;
}

void QtWindows::startTimer(WindowId window, std::int32_t periodMilliseconds) {
  QtWindow* w = find(window, "startTimer");
  if (w == nullptr) return;
  if (w->timer == nullptr) {
    w->timer = new QTimer(w->client);
    connect(w->timer, &QTimer::timeout, this, [this, window] {
      // A tick while the program blocks is skipped: the next one comes.
      if (!blocked_ && !at(window).destroyed)
        deliver({.kind = MessageKind::Timer, .window = window});
    });
  }
  w->timer->start(std::max(0, static_cast<int>(periodMilliseconds)));
}

void QtWindows::stopTimer(WindowId window) {
  QtWindow* w = find(window, "stopTimer");
  if (w != nullptr && w->timer != nullptr) w->timer->stop();
}

std::int32_t QtWindows::runModalDialog(const DialogTemplate& dialog, WindowId owner,
                                       WindowProcedure procedure) {
  const WindowId id =
      makeDialog(dialog, owner, DialogPlacement::OwnedPopUp, std::move(procedure), true);
  if (id == kNoWindow) return -1;
  // The dialog's own loop translates no accelerators of the program's.
  const bool programAccelerators = acceleratorsActive_;
  acceleratorsActive_ = false;
  ++loopDepth_;
  modalDialogs_.push_back(id);
  schedulePump();
  auto* frame = static_cast<QDialog*>(frameWidget(id));
  // A dialog may end while it is made, before its loop.
  if (frame != nullptr && !at(id).modalEnded) frame->exec();
  modalDialogs_.pop_back();
  --loopDepth_;
  acceleratorsActive_ = programAccelerators;
  const QtWindow& w = at(id);
  const std::int32_t result = w.modalEnded ? w.modalResult : -1;
  if (!w.destroyed) destroyWindow(id);
  schedulePump();
  return result;
}

void QtWindows::endDialog(WindowId dialog, std::int32_t result) {
  QtWindow* w = findDialog(dialog, "endDialog");
  if (w == nullptr) return;
  if (!w->modal) {
    refuse("endDialog", "no modal dialog", dialog);
    return;
  }
  w->modalEnded = true;
  w->modalResult = result;
  w->ending = true;
  if (auto* frame = qobject_cast<QDialog*>(w->frame.data())) frame->done(static_cast<int>(result));
}

}  // namespace platform
