#pragma once
// Dialog templates: a dialog's title, size and controls, each control named
// by an identifier that the program's code addresses it by. The desktop
// backend makes one widget per control from the same records.
#include <cstdint>
#include <span>

#include "platform/geometry.h"

namespace platform {

enum class ControlKind {
  PushButton,     // a button with a text
  PictureButton,  // a button that shows an icon or a bitmap
  ComboList,      // a drop-down list, items in the order they were added
  SortedCombo,    // a drop-down list that keeps its items sorted by text
  Edit,           // a one-line text field
  StaticText,     // a label
  Group,          // a frame around other controls
};

// Control style flags.
constexpr std::uint32_t kControlDisabled = 1u << 0;  // starts greyed out
constexpr std::uint32_t kControlHidden = 1u << 1;    // starts hidden

struct ControlTemplate {
  std::int32_t id = 0;
  ControlKind kind = ControlKind::PushButton;
  const char* text = "";  // Windows-1252
  Rect rect{};            // in the dialog's client coordinates
  std::uint32_t style = 0;
};

struct DialogTemplate {
  const char* name = "";
  const char* title = "";
  std::int32_t width = 0, height = 0;  // client size
  std::span<const ControlTemplate> controls{};
};

// A modeless dialog lives inside its parent's client area, or as a pop-up
// of its own that belongs to (and is destroyed with) its owner.
enum class DialogPlacement { Child, OwnedPopUp };

enum class PictureKind { Icon, Bitmap };

// What runModalDialog returns when the window system ends a modal dialog for
// the user instead of the program ending it through endDialog: Escape, the
// close box, or Enter while no button has the keyboard focus (on a button,
// Enter presses it). The dialog procedure receives no command for these.
constexpr std::int32_t kDialogDismissed = -2;

}  // namespace platform
