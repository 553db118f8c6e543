// The headless queue and loops: posting and sending, the message loop with
// its accelerator table, timer 0, modal dialogs, and the user's input that a
// test queues.
#include <algorithm>

#include "platform/headless/headless_windows.h"

namespace platform {

namespace {

constexpr std::int32_t kEnterKey = 0x0D;
constexpr std::int32_t kEscapeKey = 0x1B;

// Enter and Escape in a modal dialog reach its procedure as the commands
// kDialogOk and kDialogCancel, as the desktop's dialogs send them. No
// control has the keyboard focus here, so Enter never presses a button.
bool dialogKey(const Message& m, WindowId dialog) {
  return m.kind == MessageKind::KeyDown && m.window == dialog &&
         (m.code == kEnterKey || m.code == kEscapeKey);
}

// What the user's hand puts into the queue; every command in it comes from
// a click, a list choice or an edit of a control.
bool isInput(const Message& m) {
  switch (m.kind) {
    case MessageKind::KeyDown:
    case MessageKind::KeyUp:
    case MessageKind::Character:
    case MessageKind::Command:
    case MessageKind::MouseMove:
    case MessageKind::MouseActivate:
    case MessageKind::VerticalScroll:
      return true;
    default:
      return false;
  }
}

}  // namespace

void HeadlessWindows::deliver(const Message& message) {
  // The procedure may make windows and grow the table, so it runs from a
  // copy of its own.
  const WindowProcedure procedure =
      windows_[static_cast<std::size_t>(message.window - 1)].procedure;
  if (procedure) procedure(message);
}

void HeadlessWindows::dispatch(const Message& message) {
  const HeadlessWindow& w = window(message.window);
  if (w.destroyed) return;
  if (message.kind == MessageKind::Paint)
    paint(message.window);
  else
    deliver(message);
}

bool HeadlessWindows::postMessage(const Message& message) {
  if (find(message.window, "postMessage") == nullptr) return false;
  queue_.push_back({.message = message, .sequence = ++posted_});
  return true;
}

bool HeadlessWindows::sendMessage(const Message& message) {
  if (find(message.window, "sendMessage") == nullptr) return false;
  dispatch(message);
  return true;
}

void HeadlessWindows::postQuit(std::int32_t exitCode) {
  queue_.push_back({.quit = true, .exitCode = exitCode, .sequence = ++posted_});
}

void HeadlessWindows::paintWaitingWindows() {
  for (std::size_t i = 0; i < windows_.size(); ++i) {
    // Only what is on the screen is painted: the window and every parent
    // it sits inside are shown.
    bool onScreen = true;
    for (const HeadlessWindow* w = &windows_[i]; onScreen; w = &window(w->parent)) {
      onScreen = w->visible && !w->destroyed;
      if (!(w->style & kStyleChild) || w->parent == kNoWindow) break;
    }
    if (onScreen && windows_[i].needsPaint()) paint(static_cast<WindowId>(i + 1));
  }
}

void HeadlessWindows::paintWhileBlocked() {
  const std::size_t before = queue_.size();
  std::erase_if(queue_, [this](const QueuedMessage& q) {
    return !q.quit && q.sequence > postedAtLastTake_ && isInput(q.message);
  });
  droppedInputMessages_ += static_cast<int>(before - queue_.size());
  paintWaitingWindows();
  ++blockedPaintPasses_;
}

bool HeadlessWindows::nextMessage(QueuedMessage& next) {
  // As on the desktop, paints wait until nothing else is queued; one round
  // of them, so that a paint that asks for another cannot keep the loop
  // going.
  if (queue_.empty()) paintWaitingWindows();
  if (queue_.empty()) return false;
  next = queue_.front();
  queue_.pop_front();
  postedAtLastTake_ = posted_;
  return true;
}

std::int32_t HeadlessWindows::runMessageLoop(std::span<const Accelerator> accelerators) {
  QueuedMessage next;
  while (nextMessage(next)) {
    if (next.quit) return next.exitCode;
    const Message& m = next.message;
    const auto translated =
        m.kind != MessageKind::KeyDown
            ? accelerators.end()
            : std::find_if(accelerators.begin(), accelerators.end(),
                           [&](const Accelerator& a) { return a.virtualKey == m.code; });
    if (translated == accelerators.end())
      dispatch(m);
    else
      dispatch({.kind = MessageKind::Command,
                .window = m.window,
                .code = translated->command,
                .notification = Notification::Accelerator});
  }
  return kNoQuit;
}

void HeadlessWindows::startTimer(WindowId window, std::int32_t periodMilliseconds) {
  HeadlessWindow* w = find(window, "startTimer");
  if (w == nullptr) return;
  w->timerRunning = true;
  w->timerPeriod = periodMilliseconds;
}

void HeadlessWindows::stopTimer(WindowId window) {
  if (HeadlessWindow* w = find(window, "stopTimer")) w->timerRunning = false;
}

bool HeadlessWindows::timerTick(WindowId window) {
  const HeadlessWindow* w = find(window, "timerTick");
  if (w == nullptr || !w->timerRunning) return false;
  return postMessage({.kind = MessageKind::Timer, .window = window});
}

bool HeadlessWindows::userPressesKey(std::int32_t virtualKey) {
  if (find(focus_, "userPressesKey") == nullptr) return false;
  postMessage({.kind = MessageKind::KeyDown, .window = focus_, .code = virtualKey});
  return postMessage({.kind = MessageKind::KeyUp, .window = focus_, .code = virtualKey});
}

bool HeadlessWindows::userTypesCharacter(std::int32_t code) {
  if (find(focus_, "userTypesCharacter") == nullptr) return false;
  return postMessage({.kind = MessageKind::Character, .window = focus_, .code = code});
}

bool HeadlessWindows::postDialogCommand(WindowId dialog, std::int32_t command, const char* call) {
  const HeadlessWindow* w = findDialog(dialog, call);
  if (w == nullptr || !w->modal) return false;
  return postMessage({.kind = MessageKind::Command, .window = dialog, .code = command});
}

bool HeadlessWindows::userConfirmsDialog(WindowId dialog) {
  return postDialogCommand(dialog, kDialogOk, "userConfirmsDialog");
}

bool HeadlessWindows::userCancelsDialog(WindowId dialog) {
  return postDialogCommand(dialog, kDialogCancel, "userCancelsDialog");
}

bool HeadlessWindows::userClosesDialog(WindowId dialog) {
  return postDialogCommand(dialog, kDialogCancel, "userClosesDialog");
}

void HeadlessWindows::onNextModalDialog(std::function<void(WindowId dialog)> script) {
  modalScripts_.push_back(std::move(script));
}

std::int32_t HeadlessWindows::runModalDialog(const DialogTemplate& dialog, WindowId owner,
                                             WindowProcedure procedure) {
  const WindowId id =
      createDialog(dialog, owner, DialogPlacement::OwnedPopUp, std::move(procedure));
  if (id == kNoWindow) return -1;
  windows_[static_cast<std::size_t>(id - 1)].modal = true;
  showWindow(id, true);
  if (!modalScripts_.empty()) {
    const std::function<void(WindowId)> script = std::move(modalScripts_.front());
    modalScripts_.pop_front();
    script(id);
  }
  std::int32_t result = kNoQuit;
  QueuedMessage next;
  while (!window(id).modalEnded && nextMessage(next)) {
    if (next.quit) {
      // The quit belongs to the program's own loop, which the dialog ends
      // into.
      queue_.push_front(next);
      break;
    }
    if (dialogKey(next.message, id))
      dispatch({.kind = MessageKind::Command,
                .window = id,
                .code = next.message.code == kEnterKey ? kDialogOk : kDialogCancel});
    else
      dispatch(next.message);
  }
  if (window(id).modalEnded) result = window(id).modalResult;
  destroyWindow(id);
  return result;
}

void HeadlessWindows::endDialog(WindowId dialog, std::int32_t result) {
  HeadlessWindow* w = findDialog(dialog, "endDialog");
  if (w == nullptr) return;
  if (!w->modal) {
    refuse("endDialog", "no modal dialog", dialog);
    return;
  }
  w->modalEnded = true;
  w->modalResult = result;
}

}  // namespace platform
