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
#include <string>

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

// What a file chooser asks the user for: a file that exists, to open, or a
// name to save under (the chooser asks before it lets an existing file be
// replaced).
enum class FileChoice { Open, Save };

struct SystemMetrics {
  std::int32_t screenWidth = 0, screenHeight = 0;
  std::int32_t captionHeight = 0;      // a title bar
  std::int32_t dialogFrameHeight = 0;  // the frame of a dialog, top or bottom
  std::int32_t systemFontHeight = 0;   // a line of the system font
};

// The window system: every operation is described in
// platform/window_operations.h, the one list that this interface and its
// backends declare from.
class Windows {
 public:
  virtual ~Windows() = default;

#define PLATFORM_WINDOW_OPERATION(result, name, parameters) virtual result name parameters = 0;
#include "platform/window_operations.h"
#undef PLATFORM_WINDOW_OPERATION
};

}  // namespace platform
