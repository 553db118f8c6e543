// The operations of the window system, each once: platform/window.h makes
// them the pure virtual members of Windows, and each backend declares its
// overrides from this same list, so the seam has one declaration. Include it
// only inside a class, with PLATFORM_WINDOW_OPERATION(result, name,
// parameters) defined, after platform/window.h's types (no include guard on
// purpose).

// Windows. registerKind refuses (false) a kind of a name already taken;
// createWindow refuses (kNoWindow) an unknown kind or parent. A new
// window receives Create before createWindow returns, and stays hidden
// until it is shown.
PLATFORM_WINDOW_OPERATION(bool, registerKind, (const WindowKind& kind))
PLATFORM_WINDOW_OPERATION(WindowId, createWindow,
                          (const char* kind, const char* title, std::uint32_t style,
                           const Placement& placement, WindowId parent))
// Moves and sizes the window; it receives Move when its position changed
// and Size when its client size did.
PLATFORM_WINDOW_OPERATION(void, moveWindow, (WindowId window, const Placement& placement))
PLATFORM_WINDOW_OPERATION(void, showWindow, (WindowId window, bool shown))
// The smallest client area the user can size a top-level window to; a
// placement below it gives the window this size.
PLATFORM_WINDOW_OPERATION(void, setMinimumClientSize,
                          (WindowId window, std::int32_t width, std::int32_t height))
// The outer rectangle on the screen, and the client area (left and top 0).
PLATFORM_WINDOW_OPERATION(Rect, windowRect, (WindowId window))
PLATFORM_WINDOW_OPERATION(Rect, clientRect, (WindowId window))
// Delivers Destroy to the window and then to its children and owned
// pop-ups, which go with it.
PLATFORM_WINDOW_OPERATION(void, destroyWindow, (WindowId window))

// Repaint requests; the paint follows when the queue is empty, or at
// once with updateNow.
PLATFORM_WINDOW_OPERATION(void, invalidate, (WindowId window, const Rect& area, bool erase))
PLATFORM_WINDOW_OPERATION(void, invalidateAll, (WindowId window, bool erase))
PLATFORM_WINDOW_OPERATION(void, updateNow, (WindowId window))
// Moves the client area's picture by dy pixels (negative: up) and asks for
// the uncovered part to be painted.
PLATFORM_WINDOW_OPERATION(void, scrollContents, (WindowId window, std::int32_t dy))
// Delivers a size notice with the window's present size, so that it lays
// out its children again.
PLATFORM_WINDOW_OPERATION(void, sendSizeNotice, (WindowId window))

// The vertical scroll bar: thumb positions minimum..maximum.
PLATFORM_WINDOW_OPERATION(void, setScrollRange,
                          (WindowId window, std::int32_t minimum, std::int32_t maximum))
PLATFORM_WINDOW_OPERATION(void, setScrollPosition, (WindowId window, std::int32_t position))

// Messages. postMessage queues the message for its window; sendMessage
// delivers it at once. Both refuse (false) a window that does not exist.
PLATFORM_WINDOW_OPERATION(bool, postMessage, (const Message& message))
PLATFORM_WINDOW_OPERATION(bool, sendMessage, (const Message& message))
// Queues the quit message: the loop ends with `exitCode` when it arrives.
PLATFORM_WINDOW_OPERATION(void, postQuit, (std::int32_t exitCode))
// Takes the messages of every window in turn, translating key-downs of
// the accelerator table into commands, until the quit message; returns
// its exit code.
PLATFORM_WINDOW_OPERATION(std::int32_t, runMessageLoop, (std::span<const Accelerator> accelerators))

// Timer 0 of a window: a Timer message every period until it is stopped;
// starting it again restarts it with the new period.
PLATFORM_WINDOW_OPERATION(void, startTimer, (WindowId window, std::int32_t periodMilliseconds))
PLATFORM_WINDOW_OPERATION(void, stopTimer, (WindowId window))

// Dialogs. A modeless dialog is a window (hidden until shown) whose
// procedure receives Create once its controls exist, and a Command for
// every click, list choice and edit of a control. A modal dialog is shown
// at once and runs its own loop until endDialog; runModalDialog returns
// the result given there. Enter, Escape and the close box reach a modal
// dialog's procedure as the commands kDialogOk and kDialogCancel.
// Both refuse an unknown parent or owner.
PLATFORM_WINDOW_OPERATION(WindowId, createDialog,
                          (const DialogTemplate& dialog, WindowId parent, DialogPlacement placement,
                           WindowProcedure procedure))
PLATFORM_WINDOW_OPERATION(std::int32_t, runModalDialog,
                          (const DialogTemplate& dialog, WindowId owner, WindowProcedure procedure))
PLATFORM_WINDOW_OPERATION(void, endDialog, (WindowId dialog, std::int32_t result))

// A file chooser, modal over `owner`: it starts in the current folder and
// shows the files that match `pattern` ("*.json"), offering `suggested` as
// the name for a save. The title is Windows-1252. True, with the path the
// user chose (absolute, in the system's own bytes), when they chose one;
// false when they cancelled, and for an owner that does not exist.
PLATFORM_WINDOW_OPERATION(bool, chooseFile,
                          (WindowId owner, FileChoice choice, const char* title,
                           const char* pattern, const char* suggested, std::string& path))

// Controls of a dialog, by identifier. A disabled or hidden control sends
// no commands.
PLATFORM_WINDOW_OPERATION(void, enableControl, (WindowId dialog, std::int32_t id, bool enabled))
PLATFORM_WINDOW_OPERATION(bool, controlEnabled, (WindowId dialog, std::int32_t id))
PLATFORM_WINDOW_OPERATION(void, showControl, (WindowId dialog, std::int32_t id, bool shown))
PLATFORM_WINDOW_OPERATION(bool, controlVisible, (WindowId dialog, std::int32_t id))
// A picture button shown pressed in, as a toggle that is on.
PLATFORM_WINDOW_OPERATION(void, pressControl, (WindowId dialog, std::int32_t id, bool pressed))
// The picture of a picture button: an icon or a bitmap resource by number.
PLATFORM_WINDOW_OPERATION(void, setControlPicture,
                          (WindowId dialog, std::int32_t id, PictureKind kind,
                           std::int32_t resource))
// The text of a button, label or edit field, or what a combo list shows.
// controlText copies it zero-terminated, cut to the buffer, and returns
// its whole length, -1 when there is no such control.
PLATFORM_WINDOW_OPERATION(void, setControlText,
                          (WindowId dialog, std::int32_t id, const char* text))
PLATFORM_WINDOW_OPERATION(std::int32_t, controlText,
                          (WindowId dialog, std::int32_t id, char* buffer, std::int32_t capacity))

// Combo lists: items of a text and an int value. addComboItem returns the
// item's position, which a sorted list chooses; selectComboItem(-1)
// selects none, and a position that is no item is refused. Results are -1
// for no such control or item. Selecting from the program sends no
// notice; only the user's choice does.
PLATFORM_WINDOW_OPERATION(void, resetComboList, (WindowId dialog, std::int32_t id))
PLATFORM_WINDOW_OPERATION(std::int32_t, addComboItem,
                          (WindowId dialog, std::int32_t id, const char* text, std::int32_t value))
PLATFORM_WINDOW_OPERATION(std::int32_t, comboItemCount, (WindowId dialog, std::int32_t id))
PLATFORM_WINDOW_OPERATION(void, selectComboItem,
                          (WindowId dialog, std::int32_t id, std::int32_t position))
PLATFORM_WINDOW_OPERATION(std::int32_t, selectedComboItem, (WindowId dialog, std::int32_t id))
PLATFORM_WINDOW_OPERATION(std::int32_t, comboItemValue,
                          (WindowId dialog, std::int32_t id, std::int32_t position))
// Adds the names of the ordinary files of the current folder that match
// `pattern` ("*.ini"; letter case does not count) to the combo list, with
// value 0; returns how many, -1 for no such control.
PLATFORM_WINDOW_OPERATION(std::int32_t, listFilesInCombo,
                          (WindowId dialog, std::int32_t id, const char* pattern))

// A control's rectangle on the screen; false (and `rect` untouched) when
// there is no such control.
PLATFORM_WINDOW_OPERATION(bool, controlScreenRect, (WindowId dialog, std::int32_t id, Rect& rect))

PLATFORM_WINDOW_OPERATION(SystemMetrics, systemMetrics, ())
// The part of a screen that windows may take (without the desktop's
// panels and docks): of the screen that holds the most of `window`, or of
// the primary screen when it lies on none.
PLATFORM_WINDOW_OPERATION(Rect, workArea, (const Rect& window))
// The mouse pointer's position on the screen.
PLATFORM_WINDOW_OPERATION(Point, pointerPosition, ())
// The room Windows-1252 text takes in `font` as the window's paint would
// draw it (an empty font: the window's own), measured outside a paint;
// nothing for no such window.
PLATFORM_WINDOW_OPERATION(TextExtent, textExtent,
                          (WindowId window, const char* text, int length, const Font& font))

// For a program that blocks in a long wait (a transmission, the wait for
// the sign's answer) and calls this now and then: the windows get the
// paints they are due, an uncovered window is shown again and the desktop
// hears that the program is alive. The program takes no input while it
// blocks: keys, clicks, mouse moves and close requests that arrive
// meanwhile are dropped. Posted messages other than input wait for the
// loop; timer ticks are skipped.
PLATFORM_WINDOW_OPERATION(void, paintWhileBlocked, ())

PLATFORM_WINDOW_OPERATION(void, setFocus, (WindowId window))
PLATFORM_WINDOW_OPERATION(WindowId, focus, ())

// The one caret of the program, as the system keeps it: created in a
// window with a size, placed in that window's client coordinates, shown,
// hidden and destroyed.
PLATFORM_WINDOW_OPERATION(void, createCaret,
                          (WindowId window, std::int32_t width, std::int32_t height))
PLATFORM_WINDOW_OPERATION(void, setCaretPosition, (std::int32_t x, std::int32_t y))
PLATFORM_WINDOW_OPERATION(void, showCaret, ())
PLATFORM_WINDOW_OPERATION(void, hideCaret, ())
PLATFORM_WINDOW_OPERATION(void, destroyCaret, ())

// The pointer over every window of the program.
PLATFORM_WINDOW_OPERATION(void, setCursor, (Cursor cursor))
