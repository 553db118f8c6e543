// The headless queue and loops: posting and sending, the message loop with
// its accelerator table, timer 0, modal dialogs, and the user's input that a
// test queues.
#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "platform/headless/headless_windows.h"

namespace platform {

namespace {

constexpr std::int32_t kBackspaceKey = 0x08;
constexpr std::int32_t kTabKey = 0x09;
constexpr std::int32_t kEnterKey = 0x0D;
constexpr std::int32_t kEscapeKey = 0x1B;
constexpr std::int32_t kSpaceKey = 0x20;

bool isLetterKey(std::int32_t key) { return key >= 'A' && key <= 'Z'; }
bool isDigitKey(std::int32_t key) { return key >= '0' && key <= '9'; }
bool typesItself(std::int32_t key) {
  return key == kBackspaceKey || key == kTabKey || key == kEnterKey || key == kEscapeKey ||
         key == kSpaceKey || isDigitKey(key);
}

// What a key types with neither Shift nor Control held, as the desktop
// reports it; -1 for a key that types nothing.
std::int32_t characterOfKey(std::int32_t virtualKey) {
  if (isLetterKey(virtualKey)) return virtualKey - 'A' + 'a';
  return typesItself(virtualKey) ? virtualKey : -1;
}

// The key that types `code`: letters of either case, Control with a letter
// (codes 1 to 26, Backspace, Tab and Enter being keys of their own), and
// the keys that type themselves; 0 for a character of a key without a
// virtual-key code (punctuation, accented letters).
std::int32_t keyOfCharacter(std::int32_t code) {
  if (typesItself(code)) return code;
  if (code >= 'a' && code <= 'z') return code - 'a' + 'A';
  if (isLetterKey(code)) return code;
  if (code >= 1 && code <= 26) return 'A' + code - 1;
  return 0;
}

bool isKey(const Message& m) {
  return m.kind == MessageKind::KeyDown || m.kind == MessageKind::KeyUp ||
         m.kind == MessageKind::Character;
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

void HeadlessWindows::enqueue(QueuedMessage queued) {
  queued.sequence = ++posted_;
  queue_.push_back(std::move(queued));
}

bool HeadlessWindows::postMessage(const Message& message) {
  if (find(message.window, "postMessage") == nullptr) return false;
  enqueue({.message = message});
  return true;
}

bool HeadlessWindows::sendMessage(const Message& message) {
  if (find(message.window, "sendMessage") == nullptr) return false;
  dispatch(message);
  return true;
}

void HeadlessWindows::postQuit(std::int32_t exitCode) {
  enqueue({.quit = true, .exitCode = exitCode});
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

// Drops the input (keys, characters, mouse messages, scroll requests, the
// commands of clicks and list choices, the close box) queued since the loop
// took the message being handled, as what the user did while the program
// blocked, and paints the windows that wait for it. Input queued before
// stays, as typed ahead.
void HeadlessWindows::paintWhileBlocked() {
  const std::size_t before = queue_.size();
  std::erase_if(queue_, [this](const QueuedMessage& q) {
    return !q.quit && q.sequence > postedAtLastTake_ && (q.close || isInput(q.message));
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

bool HeadlessWindows::translateKey(const QueuedMessage& queued,
                                   std::span<const Accelerator> table, WindowId modal,
                                   Message& command) const {
  const Message& m = queued.message;
  if (m.kind != MessageKind::KeyDown) return false;
  if (modal != kNoWindow) {
    // Enter presses the push button that has the focus, or else stands for
    // OK; Escape stands for Cancel.
    if (m.window != modal || (m.code != kEnterKey && m.code != kEscapeKey)) return false;
    command = {.kind = MessageKind::Command, .window = modal, .code = kDialogCancel};
    if (m.code == kEscapeKey) return true;
    const HeadlessControl* c = focus_ == modal ? window(modal).control(focusedControl_) : nullptr;
    command.code = c != nullptr && c->kind == ControlKind::PushButton && c->enabled && c->visible
                       ? c->id
                       : kDialogOk;
    return true;
  }
  const auto entry = std::find_if(table.begin(), table.end(),
                                  [&](const Accelerator& a) { return a.virtualKey == m.code; });
  if (entry == table.end()) return false;
  command = {.kind = MessageKind::Command,
             .window = m.window,
             .code = entry->command,
             .notification = Notification::Accelerator};
  return true;
}

void HeadlessWindows::dispatchQueued(const QueuedMessage& queued) {
  const Message& m = queued.message;
  if (queued.close) {
    if (window(m.window).destroyed) return;
    if (window(m.window).isDialog)
      dispatch({.kind = MessageKind::Command, .window = m.window, .code = kDialogCancel});
    else
      destroyWindow(m.window);
    return;
  }
  if (queued.atControl && isKey(m)) return;
  dispatch(m);
  if (queued.typed >= 0)
    dispatch({.kind = MessageKind::Character, .window = m.window, .code = queued.typed});
}

std::int32_t HeadlessWindows::runMessageLoop(std::span<const Accelerator> accelerators) {
  QueuedMessage next;
  Message command;
  while (nextMessage(next)) {
    if (next.quit) return next.exitCode;
    if (translateKey(next, accelerators, kNoWindow, command))
      dispatch(command);
    else
      dispatchQueued(next);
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

bool HeadlessWindows::queueKeyPress(std::int32_t virtualKey, std::int32_t typed,
                                    const char* call) {
  if (find(focus_, call) == nullptr) return false;
  const bool atControl = focusedControl_ != 0;
  if (virtualKey == 0) {
    enqueue({.message = {.kind = MessageKind::Character, .window = focus_, .code = typed},
                .atControl = atControl});
    return true;
  }
  enqueue({.message = {.kind = MessageKind::KeyDown, .window = focus_, .code = virtualKey},
              .typed = typed,
              .atControl = atControl});
  enqueue({.message = {.kind = MessageKind::KeyUp, .window = focus_, .code = virtualKey},
              .atControl = atControl});
  return true;
}

bool HeadlessWindows::userPressesKey(std::int32_t virtualKey) {
  return queueKeyPress(virtualKey, characterOfKey(virtualKey), "userPressesKey");
}

bool HeadlessWindows::userTypesCharacter(std::int32_t code) {
  return queueKeyPress(keyOfCharacter(code), code, "userTypesCharacter");
}

bool HeadlessWindows::userFocusesControl(WindowId dialog, std::int32_t id) {
  const HeadlessControl* c = findControl(dialog, id, "userFocusesControl");
  if (c == nullptr || !c->enabled || !c->visible) return false;
  const WindowId before = focus_;
  const bool beforeOnControl = focusedControl_ != 0;
  focus_ = dialog;
  focusedControl_ = id;
  // A control's own focus is its own business; the window procedures hear
  // only of their windows'.
  if (before != kNoWindow && !beforeOnControl && !window(before).destroyed)
    deliver({.kind = MessageKind::KillFocus, .window = before});
  return true;
}

bool HeadlessWindows::userClosesWindow(WindowId window) {
  if (find(window, "userClosesWindow") == nullptr) return false;
  enqueue({.close = true, .message = {.window = window}});
  return true;
}

bool HeadlessWindows::userMovesMouse(WindowId window, Point at, std::int32_t keyFlags) {
  return postMessage(
      {.kind = MessageKind::MouseMove, .window = window, .x = at.x, .y = at.y, .keyFlags = keyFlags});
}

bool HeadlessWindows::userPressesMouse(WindowId window) {
  return postMessage({.kind = MessageKind::MouseActivate, .window = window});
}

bool HeadlessWindows::userReleasesMouse(WindowId window, Point at, std::int32_t keyFlags) {
  return userMovesMouse(window, at, keyFlags & ~kLeftButtonHeld);
}

bool HeadlessWindows::userTurnsWheel(WindowId window, std::int32_t notches) {
  const HeadlessWindow* w = find(window, "userTurnsWheel");
  if (w == nullptr || !(w->style & kStyleVerticalScrollBar)) return false;
  const ScrollRequest line{notches > 0 ? ScrollRequestKind::LineUp : ScrollRequestKind::LineDown};
  for (std::int32_t n = 0; n < std::abs(notches); ++n)
    postMessage({.kind = MessageKind::VerticalScroll, .window = window, .scroll = line});
  return true;
}

void HeadlessWindows::onNextModalDialog(std::function<void(WindowId dialog)> script) {
  modalScripts_.push_back(std::move(script));
}

bool HeadlessWindows::chooseFile(WindowId owner, FileChoice choice, const char* title,
                                 const char* pattern, const char* suggested, std::string& path) {
  if (find(owner, "chooseFile") == nullptr) return false;
  fileChoosers_.push_back({owner, choice, title, pattern, suggested});
  if (fileAnswers_.empty()) return false;
  path = std::move(fileAnswers_.front());
  fileAnswers_.pop_front();
  // The chooser names what it chose from the root, as a desktop's does.
  if (!path.empty() && path.front() != '/') path = std::filesystem::current_path() / path;
  return true;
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
  Message command;
  while (!window(id).modalEnded && nextMessage(next)) {
    if (next.quit) {
      // The quit belongs to the program's own loop, which the dialog ends
      // into, with no result of its own.
      queue_.push_front(next);
      result = -1;
      break;
    }
    if (translateKey(next, {}, id, command))
      dispatch(command);
    else
      dispatchQueued(next);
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
