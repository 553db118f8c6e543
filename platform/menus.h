#pragma once
// Menus: the menu bar of a top-level window, above its client area and
// outside it, and the context menu of a window, which a click of the right
// button opens at the pointer. Items are named by command numbers that the
// program chooses; choosing one reports its number to the menu's handler.
// Texts are Windows-1252 bytes; a backend converts them for display.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/messages.h"

namespace platform {

// Modifier flags of a shortcut.
constexpr std::uint32_t kShortcutControl = 1u << 0;
constexpr std::uint32_t kShortcutShift = 1u << 1;
constexpr std::uint32_t kShortcutAlt = 1u << 2;

// A key chord: a virtual-key code with the modifiers held; key 0 is none.
struct Shortcut {
  std::int32_t virtualKey = 0;
  std::uint32_t modifiers = 0;
  friend bool operator==(const Shortcut&, const Shortcut&) = default;
};

// One item. An item with a submenu opens it; an item with neither text nor
// submenu is a separator line.
struct MenuItem {
  std::int32_t command = 0;
  std::string text;  // "&" before the letter that chooses it from the keyboard
  // Shown beside the text. A bound shortcut chooses the item whenever its
  // window is active; an unbound one only says which key of the program
  // does the same thing.
  Shortcut shortcut{};
  bool shortcutBound = false;
  std::vector<MenuItem> submenu;
};

struct MenuHandler {
  std::function<void(std::int32_t command)> chosen;
  // Before a menu opens (from the bar, or the context menu): the time to
  // bring the items' enabling up to date.
  std::function<void()> opening;
};

class Menus {
 public:
  virtual ~Menus() = default;
  // Gives the top-level window a menu bar of these menus (each entry's
  // text is the menu's title, its submenu the menu), replacing any it had.
  // The bar is part of the window, not of its client area: what the
  // client area reports and paints starts below it.
  virtual void setMenuBar(WindowId window, const std::vector<MenuItem>& menus,
                          const MenuHandler& handler) = 0;
  virtual void setContextMenu(WindowId window, const std::vector<MenuItem>& items,
                              const MenuHandler& handler) = 0;
  // Enables or greys out the items of that command in the window's menu
  // bar and context menu. A greyed-out item, and its shortcut, choose
  // nothing.
  virtual void enableMenuItem(WindowId window, std::int32_t command, bool enabled) = 0;
  // The keyboard goes to the window's menu bar: its first menu opens and
  // the arrow keys, Enter and Escape work the menus from there.
  virtual void openMenuBar(WindowId window) = 0;
};

}  // namespace platform
