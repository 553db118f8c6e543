#pragma once
// Menus without a screen: each window's menu bar and context menu are kept
// as they were given, with the enabling of every command, so a test reads
// them back and plays the user: it chooses an item (the menu opens first,
// as it does on the desktop), presses a shortcut, or sees F10 reach the bar.
#include <map>
#include <utility>
#include <vector>

#include "platform/menus.h"

namespace platform {

struct HeadlessMenu {
  std::vector<MenuItem> items;  // for a menu bar: its menus
  MenuHandler handler;
};

class HeadlessMenus final : public Menus {
 public:
  void setMenuBar(WindowId window, const std::vector<MenuItem>& menus,
                  const MenuHandler& handler) override;
  void setContextMenu(WindowId window, const std::vector<MenuItem>& items,
                      const MenuHandler& handler) override;
  void enableMenuItem(WindowId window, std::int32_t command, bool enabled) override;
  void openMenuBar(WindowId window) override;

  // What the window has; nullptr for none.
  const HeadlessMenu* menuBar(WindowId window) const;
  const HeadlessMenu* contextMenu(WindowId window) const;
  // The first item of that command in the window's menu bar, else in its
  // context menu, searched through the submenus; nullptr for none.
  const MenuItem* item(WindowId window, std::int32_t command) const;
  bool itemEnabled(WindowId window, std::int32_t command) const;
  // How often the keyboard was sent to the window's menu bar (which opens
  // its first menu).
  int menuBarOpenings(WindowId window) const;

  // The user opens the menu bar's menus (or the context menu) and chooses
  // the item of that command; false, with nothing chosen, when there is no
  // such item or it is greyed out once the menu has opened.
  bool userChooses(WindowId window, std::int32_t command);
  bool userChoosesInContextMenu(WindowId window, std::int32_t command);
  // The user presses a key chord in the window: the item whose bound
  // shortcut it is gets chosen, as the desktop does before the window sees
  // the key. False when no enabled item has it bound: the key then goes to
  // the window as any other key.
  bool userPressesShortcut(WindowId window, Shortcut shortcut);

 private:
  bool choose(std::map<WindowId, HeadlessMenu>& menus, WindowId window, std::int32_t command);

  std::map<WindowId, HeadlessMenu> bars_;
  std::map<WindowId, HeadlessMenu> contextMenus_;
  std::map<std::pair<WindowId, std::int32_t>, bool> disabled_;
  std::map<WindowId, int> barOpenings_;
};

}  // namespace platform
