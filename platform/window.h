#pragma once
// The window system as the programs see it: windows of registered kinds with
// their procedures, the message queue and loop, timer 0, modeless and modal
// dialogs made from templates with their controls by identifier, repaint
// requests, scrolling, the keyboard focus, the caret, the cursor and the
// system's metrics. The desktop backend maps it onto Qt Widgets (one widget
// per window and per control, a QTimer for timer 0); the headless backend
// keeps the same state for tests and command-line tools.
//
// A call that names a window or control that does not exist changes
// nothing; where the call has a result it reports the failure.
#include <cstdint>
#include <span>

#include "platform/canvas.h"
#include "platform/dialogs.h"
#include "platform/geometry.h"
#include "platform/messages.h"

namespace platform {

// A kind of window: every window created of it shares its procedure, its
// background (what erasing paints) and its icon (a resource name).
struct WindowKind {
  const char* name = "";
  Rgb background{};
  const char* icon = "";
  WindowProcedure procedure{};
};

// Window style flags. Without kStyleChild a window is a top-level window
// (an owned one when it has a parent).
constexpr std::uint32_t kStyleChild = 1u << 0;
constexpr std::uint32_t kStyleBorder = 1u << 1;        // a thin line around it
constexpr std::uint32_t kStyleCaption = 1u << 2;       // a title bar
constexpr std::uint32_t kStyleSystemMenu = 1u << 3;    // the title bar's menu and close box
constexpr std::uint32_t kStyleSizingBorder = 1u << 4;  // a frame the user drags to resize
constexpr std::uint32_t kStyleMinimizeBox = 1u << 5;
constexpr std::uint32_t kStyleMaximizeBox = 1u << 6;
constexpr std::uint32_t kStyleVerticalScrollBar = 1u << 7;
constexpr std::uint32_t kStyleClipSiblings = 1u << 8;  // siblings on top are not painted over

// The mouse pointer: the arrow, or the wait cursor while the program blocks.
enum class Cursor { Arrow, Busy };

// How much room a text takes: its width, and the height of its line (the
// cell drawText fills from its top).
struct TextExtent {
  std::int32_t width = 0, height = 0;
  friend bool operator==(const TextExtent&, const TextExtent&) = default;
};

struct SystemMetrics {
  std::int32_t screenWidth = 0, screenHeight = 0;
  std::int32_t captionHeight = 0;      // a title bar
  std::int32_t dialogFrameHeight = 0;  // the frame of a dialog, top or bottom
  std::int32_t systemFontHeight = 0;   // a line of the system font
};

class Windows {
 public:
  virtual ~Windows() = default;

  // Windows. registerKind refuses (false) a kind of a name already taken;
  // createWindow refuses (kNoWindow) an unknown kind or parent. A new
  // window receives Create before createWindow returns, and stays hidden
  // until it is shown.
  virtual bool registerKind(const WindowKind& kind) = 0;
  virtual WindowId createWindow(const char* kind, const char* title, std::uint32_t style,
                                const Placement& placement, WindowId parent) = 0;
  // Moves and sizes the window; it receives Move when its position changed
  // and Size when its client size did.
  virtual void moveWindow(WindowId window, const Placement& placement) = 0;
  virtual void showWindow(WindowId window, bool shown) = 0;
  // The smallest client area the user can size a top-level window to; a
  // placement below it gives the window this size.
  virtual void setMinimumClientSize(WindowId window, std::int32_t width, std::int32_t height) = 0;
  // The outer rectangle on the screen, and the client area (left and top 0).
  virtual Rect windowRect(WindowId window) = 0;
  virtual Rect clientRect(WindowId window) = 0;
  // Delivers Destroy to the window and then to its children and owned
  // pop-ups, which go with it.
  virtual void destroyWindow(WindowId window) = 0;

  // Repaint requests; the paint follows when the queue is empty, or at
  // once with updateNow.
  virtual void invalidate(WindowId window, const Rect& area, bool erase) = 0;
  virtual void invalidateAll(WindowId window, bool erase) = 0;
  virtual void updateNow(WindowId window) = 0;
  // Moves the client area's picture by dy pixels (negative: up) and asks for
  // the uncovered part to be painted.
  virtual void scrollContents(WindowId window, std::int32_t dy) = 0;
  // Delivers a size notice with the window's present size, so that it lays
  // out its children again.
  virtual void sendSizeNotice(WindowId window) = 0;

  // The vertical scroll bar: thumb positions minimum..maximum.
  virtual void setScrollRange(WindowId window, std::int32_t minimum, std::int32_t maximum) = 0;
  virtual void setScrollPosition(WindowId window, std::int32_t position) = 0;

  // Messages. postMessage queues the message for its window; sendMessage
  // delivers it at once. Both refuse (false) a window that does not exist.
  virtual bool postMessage(const Message& message) = 0;
  virtual bool sendMessage(const Message& message) = 0;
  // Queues the quit message: the loop ends with `exitCode` when it arrives.
  virtual void postQuit(std::int32_t exitCode) = 0;
  // Takes the messages of every window in turn, translating key-downs of
  // the accelerator table into commands, until the quit message; returns
  // its exit code.
  virtual std::int32_t runMessageLoop(std::span<const Accelerator> accelerators) = 0;

  // Timer 0 of a window: a Timer message every period until it is stopped;
  // starting it again restarts it with the new period.
  virtual void startTimer(WindowId window, std::int32_t periodMilliseconds) = 0;
  virtual void stopTimer(WindowId window) = 0;

  // Dialogs. A modeless dialog is a window (hidden until shown) whose
  // procedure receives Create once its controls exist, and a Command for
  // every click, list choice and edit of a control. A modal dialog is shown
  // at once and runs its own loop until endDialog; runModalDialog returns
  // the result given there. Enter, Escape and the close box reach a modal
  // dialog's procedure as the commands kDialogOk and kDialogCancel.
  // Both refuse an unknown parent or owner.
  virtual WindowId createDialog(const DialogTemplate& dialog, WindowId parent,
                                DialogPlacement placement, WindowProcedure procedure) = 0;
  virtual std::int32_t runModalDialog(const DialogTemplate& dialog, WindowId owner,
                                      WindowProcedure procedure) = 0;
  virtual void endDialog(WindowId dialog, std::int32_t result) = 0;

  // Controls of a dialog, by identifier. A disabled or hidden control sends
  // no commands.
  virtual void enableControl(WindowId dialog, std::int32_t id, bool enabled) = 0;
  virtual bool controlEnabled(WindowId dialog, std::int32_t id) = 0;
  virtual void showControl(WindowId dialog, std::int32_t id, bool shown) = 0;
  virtual bool controlVisible(WindowId dialog, std::int32_t id) = 0;
  // A picture button shown pressed in, as a toggle that is on.
  virtual void pressControl(WindowId dialog, std::int32_t id, bool pressed) = 0;
  // The picture of a picture button: an icon or a bitmap resource by number.
  virtual void setControlPicture(WindowId dialog, std::int32_t id, PictureKind kind,
                                 std::int32_t resource) = 0;
  // The text of a button, label or edit field, or what a combo list shows.
  // controlText copies it zero-terminated, cut to the buffer, and returns
  // its whole length, -1 when there is no such control.
  virtual void setControlText(WindowId dialog, std::int32_t id, const char* text) = 0;
  virtual std::int32_t controlText(WindowId dialog, std::int32_t id, char* buffer,
                                   std::int32_t capacity) = 0;

  // Combo lists: items of a text and an int value. addComboItem returns the
  // item's position, which a sorted list chooses; selectComboItem(-1)
  // selects none, and a position that is no item is refused. Results are -1
  // for no such control or item. Selecting from the program sends no
  // notice; only the user's choice does.
  virtual void resetComboList(WindowId dialog, std::int32_t id) = 0;
  virtual std::int32_t addComboItem(WindowId dialog, std::int32_t id, const char* text,
                                    std::int32_t value) = 0;
  virtual std::int32_t comboItemCount(WindowId dialog, std::int32_t id) = 0;
  virtual void selectComboItem(WindowId dialog, std::int32_t id, std::int32_t position) = 0;
  virtual std::int32_t selectedComboItem(WindowId dialog, std::int32_t id) = 0;
  virtual std::int32_t comboItemValue(WindowId dialog, std::int32_t id, std::int32_t position) = 0;
  // Adds the names of the ordinary files of the current folder that match
  // `pattern` ("*.ini"; letter case does not count) to the combo list, with
  // value 0; returns how many, -1 for no such control.
  virtual std::int32_t listFilesInCombo(WindowId dialog, std::int32_t id, const char* pattern) = 0;

  // A control's rectangle on the screen; false (and `rect` untouched) when
  // there is no such control.
  virtual bool controlScreenRect(WindowId dialog, std::int32_t id, Rect& rect) = 0;

  virtual SystemMetrics systemMetrics() = 0;
  // The part of a screen that windows may take (without the desktop's
  // panels and docks): of the screen that holds the most of `window`, or of
  // the primary screen when it lies on none.
  virtual Rect workArea(const Rect& window) = 0;
  // The mouse pointer's position on the screen.
  virtual Point pointerPosition() = 0;
  // The room Windows-1252 text takes in `font` as the window's paint would
  // draw it (an empty font: the window's own), measured outside a paint;
  // nothing for no such window.
  virtual TextExtent textExtent(WindowId window, const char* text, int length,
                                const Font& font) = 0;

  // For a program that blocks in a long wait (a transmission, the wait for
  // the sign's answer) and calls this now and then: the windows get the
  // paints they are due, an uncovered window is shown again and the desktop
  // hears that the program is alive. The program takes no input while it
  // blocks: keys, clicks, mouse moves and close requests that arrive
  // meanwhile are dropped. Posted messages other than input wait for the
  // loop; timer ticks are skipped.
  virtual void paintWhileBlocked() = 0;

  virtual void setFocus(WindowId window) = 0;
  virtual WindowId focus() = 0;

  // The one caret of the program, as the system keeps it: created in a
  // window with a size, placed in that window's client coordinates, shown,
  // hidden and destroyed.
  virtual void createCaret(WindowId window, std::int32_t width, std::int32_t height) = 0;
  virtual void setCaretPosition(std::int32_t x, std::int32_t y) = 0;
  virtual void showCaret() = 0;
  virtual void hideCaret() = 0;
  virtual void destroyCaret() = 0;

  // The pointer over every window of the program.
  virtual void setCursor(Cursor cursor) = 0;
};

}  // namespace platform
