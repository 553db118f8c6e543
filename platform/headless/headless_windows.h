#pragma once
// The window system for tests and command-line tools: no screen, only the
// state a window system keeps. Windows and dialogs have their geometry,
// visibility, parent, title and controls; posted messages wait in a queue
// that the message loop dispatches; paints draw into a framebuffer per
// window that stays for a test to read. A test acts as the user through
// the "user" calls (keys, clicks, list choices, the mouse, the wheel, the
// close box, timer ticks), which give the procedures the messages a desktop
// gives them for the same acts, and reads the state back.
//
// A call that names a window or control that does not exist (kNoWindow
// included) changes nothing and is recorded in refusals(), so a test can
// fail on code that talks to windows it never made.
#include <deque>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless/headless_canvas.h"
#include "platform/window.h"

namespace platform {

// What the loops return when the queue ran empty before a quit (or, for a
// modal dialog, before the dialog ended), so that a test never waits.
constexpr std::int32_t kNoQuit = std::numeric_limits<std::int32_t>::min();

// The metrics of the headless screen.
constexpr SystemMetrics kHeadlessMetrics{1920, 1080, 19, 3, 16};

struct Invalidation {
  Rect area;
  bool erase = false;
};

struct ComboItem {
  std::string text;
  std::int32_t value = 0;
};

struct HeadlessControl {
  std::int32_t id = 0;
  ControlKind kind = ControlKind::PushButton;
  Rect rect;
  std::string text;
  bool enabled = true;
  bool visible = true;
  bool pressed = false;
  PictureKind pictureKind = PictureKind::Icon;
  std::int32_t picture = 0;  // resource number, 0: none
  std::vector<ComboItem> items;
  std::int32_t selected = -1;  // item position, -1: none
};

struct HeadlessWindow {
  std::string kind;  // the kind's name, or the template's for a dialog
  std::string title;
  std::uint32_t style = 0;
  WindowId parent = kNoWindow;  // the parent of a child, the owner of a pop-up
  Placement placement;          // as last placed
  std::int32_t minimumWidth = 0, minimumHeight = 0;  // of the client
  Rect client;
  bool visible = false;
  bool destroying = false;  // its Destroy is being delivered
  bool destroyed = false;
  bool isDialog = false;
  bool modal = false;
  bool modalEnded = false;
  std::int32_t modalResult = 0;
  std::vector<HeadlessControl> controls;

  bool wholeInvalid = false;
  bool wholeErase = false;
  std::vector<Invalidation> invalid;  // areas asked for since the last paint
  int paints = 0;
  std::int32_t scrolledBy = 0;  // sum of every scroll of the contents
  std::int32_t scrollMinimum = 0, scrollMaximum = 0, scrollPosition = 0;
  int sizeNotices = 0;
  int updates = 0;
  bool timerRunning = false;
  std::int32_t timerPeriod = 0;

  Rgb background;
  WindowProcedure procedure;
  std::unique_ptr<HeadlessCanvas> framebuffer;  // from the first paint on

  const HeadlessControl* control(std::int32_t id) const;
  bool needsPaint() const { return wholeInvalid || !invalid.empty(); }
};

struct HeadlessCaret {
  WindowId window = kNoWindow;
  std::int32_t width = 0, height = 0;
  std::int32_t x = 0, y = 0;
  bool exists = false;
  bool visible = false;
};

class HeadlessWindows final : public Windows {
 public:
  // Helpers for tests and tools: a shown top-level window without a frame
  // whose client area is width by height pixels, made through createWindow
  // with a kind that handles nothing; and a new client size for it.
  WindowId addWindow(std::int32_t width, std::int32_t height);
  void setClientSize(WindowId window, std::int32_t width, std::int32_t height);

  // The window's record; a window that never existed reads as an empty one.
  const HeadlessWindow& window(WindowId window) const;
  const HeadlessCaret& caret() const { return caret_; }
  // Paints the window now: erases what was asked (everything on the first
  // paint) and delivers Paint with its framebuffer.
  void paint(WindowId window);
  // Forgets the repaint requests without painting.
  void markPainted(WindowId window);
  Cursor cursor() const { return cursor_; }
  int busyCursorShows() const { return busyCursorShows_; }
  // How often the program let the windows paint while it blocked, and how
  // many input messages that dropped.
  int blockedPaintPasses() const { return blockedPaintPasses_; }
  int droppedInputMessages() const { return droppedInputMessages_; }
  std::size_t queuedMessages() const { return queue_.size(); }

  // What was refused, one text each: "invalidate: no window 7".
  const std::vector<std::string>& refusals() const { return refusals_; }
  void clearRefusals() { refusals_.clear(); }

  // The user, as the desktop hears them: each queues what a real window
  // system would and is refused (false) for a window or control that does
  // not exist.
  //
  // A key press goes to the focus window: key-down, then the character the
  // key types (without Shift or Control held: 'A' types 'a', Enter 13, the
  // arrows and function keys nothing), then key-up. Typing a character is
  // the press of the key that types it: key-down (for a key that has a
  // virtual-key code: letters, digits, Space, Backspace, Tab, Enter, Escape,
  // Control with a letter), the character, key-up. A key-down that the
  // accelerator table or a modal dialog turns into a command types nothing.
  // While the focus is on a dialog control (userFocusesControl) the control
  // keeps the keys; only accelerators, and in a modal dialog Enter (which
  // presses the focused push button) and Escape, reach the dialog.
  bool userPressesKey(std::int32_t virtualKey);
  bool userTypesCharacter(std::int32_t code);
  // The keyboard focus moves onto an enabled, shown control of a dialog, as
  // by Tab or a click: the window that had it hears KillFocus.
  bool userFocusesControl(WindowId dialog, std::int32_t id);
  // A click or a list choice as a command to the control's dialog (refused
  // for a disabled or hidden control).
  bool userClicks(WindowId dialog, std::int32_t id);
  bool userChoosesItem(WindowId dialog, std::int32_t id, std::int32_t position);
  bool userEditsText(WindowId dialog, std::int32_t id, const char* text);
  // The close box of a top-level window: a dialog hears it as the command
  // kDialogCancel, any other window is destroyed with what it owns.
  bool userClosesWindow(WindowId window);
  // The mouse in a window's client area: moving it with the buttons and
  // keys of `keyFlags` held, and pressing a button, which activates the
  // window before anything else.
  bool userMovesMouse(WindowId window, Point at, std::int32_t keyFlags);
  bool userPressesMouse(WindowId window);
  // Letting the button go at `at` (with the keys of `keyFlags` held) reaches
  // the window as a move without the button held.
  bool userReleasesMouse(WindowId window, Point at, std::int32_t keyFlags = 0);
  // The wheel turned over a window with a vertical scroll bar by whole
  // notches, away from the user (positive) or towards: one line request a
  // notch. Refused for a window without the scroll bar.
  bool userTurnsWheel(WindowId window, std::int32_t notches);
  // A tick of a running timer 0.
  bool timerTick(WindowId window);
  // Runs `script` with the dialog of the next modal dialog once it has
  // received Create, before its loop starts; the script plays the user.
  void onNextModalDialog(std::function<void(WindowId dialog)> script);
  // The path the user picks in the next file chooser; a chooser with no
  // answer waiting is cancelled. The choosers shown so far, in order.
  void answerNextFileChoice(std::string path) { fileAnswers_.push_back(std::move(path)); }
  struct ShownFileChooser {
    WindowId owner = kNoWindow;
    FileChoice choice = FileChoice::Open;
    std::string title, pattern, suggested;
  };
  const std::vector<ShownFileChooser>& fileChoosers() const { return fileChoosers_; }
  void setPointerPosition(Point position) { pointer_ = position; }
  // The screen and system font the program measures (kHeadlessMetrics
  // until set).
  void setSystemMetrics(const SystemMetrics& metrics) { metrics_ = metrics; }
  // The work area workArea reports: the whole headless screen until set.
  void setWorkArea(const Rect& area) { workArea_ = area; }

  // The window system's operations (platform/window_operations.h).
#define PLATFORM_WINDOW_OPERATION(result, name, parameters) result name parameters override;
#include "platform/window_operations.h"
#undef PLATFORM_WINDOW_OPERATION

 private:
  struct QueuedMessage {
    bool quit = false;
    bool close = false;  // the close box of message.window
    std::int32_t exitCode = 0;
    Message message{};
    std::uint64_t sequence = 0;  // in the order of posting
    std::int32_t typed = -1;     // a key-down's character, -1: none
    bool atControl = false;      // a key that a focused control keeps
  };

  // The live window, or nullptr after recording that `call` was refused.
  HeadlessWindow* find(WindowId window, const char* call);
  HeadlessWindow* findDialog(WindowId dialog, const char* call);
  HeadlessControl* findControl(WindowId dialog, std::int32_t id, const char* call);
  HeadlessControl* findCombo(WindowId dialog, std::int32_t id, const char* call);
  void refuse(const char* call, const char* what, WindowId window, std::int32_t id = 0);
  // Queues a message, the quit or what the user's hand did, in the order of
  // posting.
  void enqueue(QueuedMessage queued);
  bool queueKeyPress(std::int32_t virtualKey, std::int32_t typed, const char* call);
  // The command a queued key-down stands for: an accelerator of `table`,
  // or Enter and Escape in the running modal dialog `modal`.
  bool translateKey(const QueuedMessage& queued, std::span<const Accelerator> table,
                    WindowId modal, Message& command) const;
  // Delivers what the loop took: a message, with the character its key
  // types, or the close box.
  void dispatchQueued(const QueuedMessage& queued);
  WindowId addRecord(HeadlessWindow record);
  void placeRecord(HeadlessWindow& w, const Placement& placement);
  // Calls the window's procedure with the message, which must be for a
  // live window; dispatch also paints for a Paint and drops a message whose
  // window went away while it was queued.
  void deliver(const Message& message);
  void dispatch(const Message& message);
  // Takes the next queued message, painting the windows that wait for it
  // first when the queue is empty; false when nothing is left at all.
  bool nextMessage(QueuedMessage& next);
  void paintWaitingWindows();

  std::deque<HeadlessWindow> windows_;  // window n is entry n - 1; a deque keeps references
  std::vector<WindowKind> kinds_;
  std::deque<QueuedMessage> queue_;
  std::deque<std::function<void(WindowId)>> modalScripts_;
  std::deque<std::string> fileAnswers_;
  std::vector<ShownFileChooser> fileChoosers_;
  std::vector<std::string> refusals_;
  WindowId focus_ = kNoWindow;
  std::int32_t focusedControl_ = 0;  // the control of focus_ that has the keys, 0: none
  HeadlessCaret caret_;
  Cursor cursor_ = Cursor::Arrow;
  int busyCursorShows_ = 0;
  int blockedPaintPasses_ = 0;
  int droppedInputMessages_ = 0;
  std::uint64_t posted_ = 0;            // messages posted so far
  std::uint64_t postedAtLastTake_ = 0;  // when the loop took its last message
  Point pointer_;
  SystemMetrics metrics_ = kHeadlessMetrics;
  Rect workArea_{0, 0, kHeadlessMetrics.screenWidth, kHeadlessMetrics.screenHeight};
};

}  // namespace platform
