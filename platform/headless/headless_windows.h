#pragma once
// The window system for tests and command-line tools: no screen, only the
// state a window system keeps. Windows and dialogs have their geometry,
// visibility, parent, title and controls; posted messages wait in a queue
// that the message loop dispatches; paints draw into a framebuffer per
// window that stays for a test to read. A test acts as the user through
// the "user" calls (keys, clicks, list choices, timer ticks) and reads the
// state back.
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

  // The user. Each queues what the window system would: a key-down and a
  // key-up, or a character, for the focus window; a click or a list choice
  // as a command to the control's dialog (refused for a disabled or hidden
  // control); a tick of a running timer 0.
  bool userPressesKey(std::int32_t virtualKey);
  bool userTypesCharacter(std::int32_t code);
  bool userClicks(WindowId dialog, std::int32_t id);
  bool userChoosesItem(WindowId dialog, std::int32_t id, std::int32_t position);
  bool userEditsText(WindowId dialog, std::int32_t id, const char* text);
  // Enter, and Escape or the close box, in a modal dialog: the commands
  // kDialogOk and kDialogCancel.
  bool userConfirmsDialog(WindowId dialog);
  bool userCancelsDialog(WindowId dialog);
  bool userClosesDialog(WindowId dialog);
  bool timerTick(WindowId window);
  // Runs `script` with the dialog of the next modal dialog once it has
  // received Create, before its loop starts; the script plays the user.
  void onNextModalDialog(std::function<void(WindowId dialog)> script);
  void setPointerPosition(Point position) { pointer_ = position; }
  // The screen and system font the program measures (kHeadlessMetrics
  // until set).
  void setSystemMetrics(const SystemMetrics& metrics) { metrics_ = metrics; }

  bool registerKind(const WindowKind& kind) override;
  WindowId createWindow(const char* kind, const char* title, std::uint32_t style,
                        const Placement& placement, WindowId parent) override;
  void moveWindow(WindowId window, const Placement& placement) override;
  void showWindow(WindowId window, bool shown) override;
  void setMinimumClientSize(WindowId window, std::int32_t width, std::int32_t height) override;
  Rect windowRect(WindowId window) override;
  Rect clientRect(WindowId window) override;
  void destroyWindow(WindowId window) override;

  void invalidate(WindowId window, const Rect& area, bool erase) override;
  void invalidateAll(WindowId window, bool erase) override;
  void updateNow(WindowId window) override;
  void scrollContents(WindowId window, std::int32_t dy) override;
  void sendSizeNotice(WindowId window) override;
  void setScrollRange(WindowId window, std::int32_t minimum, std::int32_t maximum) override;
  void setScrollPosition(WindowId window, std::int32_t position) override;

  bool postMessage(const Message& message) override;
  bool sendMessage(const Message& message) override;
  void postQuit(std::int32_t exitCode) override;
  std::int32_t runMessageLoop(std::span<const Accelerator> accelerators) override;
  void startTimer(WindowId window, std::int32_t periodMilliseconds) override;
  void stopTimer(WindowId window) override;

  WindowId createDialog(const DialogTemplate& dialog, WindowId parent, DialogPlacement placement,
                        WindowProcedure procedure) override;
  std::int32_t runModalDialog(const DialogTemplate& dialog, WindowId owner,
                              WindowProcedure procedure) override;
  void endDialog(WindowId dialog, std::int32_t result) override;

  void enableControl(WindowId dialog, std::int32_t id, bool enabled) override;
  bool controlEnabled(WindowId dialog, std::int32_t id) override;
  void showControl(WindowId dialog, std::int32_t id, bool shown) override;
  bool controlVisible(WindowId dialog, std::int32_t id) override;
  void pressControl(WindowId dialog, std::int32_t id, bool pressed) override;
  void setControlPicture(WindowId dialog, std::int32_t id, PictureKind kind,
                         std::int32_t resource) override;
  void setControlText(WindowId dialog, std::int32_t id, const char* text) override;
  std::int32_t controlText(WindowId dialog, std::int32_t id, char* buffer,
                           std::int32_t capacity) override;
  void resetComboList(WindowId dialog, std::int32_t id) override;
  std::int32_t addComboItem(WindowId dialog, std::int32_t id, const char* text,
                            std::int32_t value) override;
  std::int32_t comboItemCount(WindowId dialog, std::int32_t id) override;
  void selectComboItem(WindowId dialog, std::int32_t id, std::int32_t position) override;
  std::int32_t selectedComboItem(WindowId dialog, std::int32_t id) override;
  std::int32_t comboItemValue(WindowId dialog, std::int32_t id, std::int32_t position) override;
  std::int32_t listFilesInCombo(WindowId dialog, std::int32_t id, const char* pattern) override;

  bool controlScreenRect(WindowId dialog, std::int32_t id, Rect& rect) override;
  SystemMetrics systemMetrics() override { return metrics_; }
  // The whole headless screen, or the area setWorkArea gave.
  Rect workArea(const Rect&) override { return workArea_; }
  void setWorkArea(const Rect& area) { workArea_ = area; }
  Point pointerPosition() override { return pointer_; }
  TextExtent textExtent(WindowId window, const char* text, int length, const Font& font) override;
  // Drops the input (keys, characters, mouse messages, scroll requests and
  // the commands of clicks and list choices) queued since the loop took the
  // message being handled, as what the user did while the program blocked,
  // and paints the windows that wait for it. Input queued before stays, as
  // typed ahead.
  void paintWhileBlocked() override;

  void setFocus(WindowId window) override;
  WindowId focus() override { return focus_; }
  void createCaret(WindowId window, std::int32_t width, std::int32_t height) override;
  void setCaretPosition(std::int32_t x, std::int32_t y) override;
  void showCaret() override;
  void hideCaret() override;
  void destroyCaret() override;
  void setCursor(Cursor cursor) override;

 private:
  struct QueuedMessage {
    bool quit = false;
    std::int32_t exitCode = 0;
    Message message{};
    std::uint64_t sequence = 0;  // in the order of posting
  };

  // The live window, or nullptr after recording that `call` was refused.
  HeadlessWindow* find(WindowId window, const char* call);
  HeadlessWindow* findDialog(WindowId dialog, const char* call);
  HeadlessControl* findControl(WindowId dialog, std::int32_t id, const char* call);
  HeadlessControl* findCombo(WindowId dialog, std::int32_t id, const char* call);
  void refuse(const char* call, const char* what, WindowId window, std::int32_t id = 0);
  // Posts `command` to a modal dialog as the keyboard or its frame would.
  bool postDialogCommand(WindowId dialog, std::int32_t command, const char* call);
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
  std::vector<std::string> refusals_;
  WindowId focus_ = kNoWindow;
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
