#include "platform/headless/headless_menus.h"

namespace platform {
namespace {

const MenuItem* findItem(const std::vector<MenuItem>& items, std::int32_t command) {
  for (const MenuItem& item : items) {
    if (item.submenu.empty() && item.command == command && !item.text.empty()) return &item;
    if (const MenuItem* inner = findItem(item.submenu, command)) return inner;
  }
  return nullptr;
}

const MenuItem* findBound(const std::vector<MenuItem>& items, Shortcut shortcut) {
  for (const MenuItem& item : items) {
    if (item.submenu.empty() && item.shortcutBound && item.shortcut == shortcut) return &item;
    if (const MenuItem* inner = findBound(item.submenu, shortcut)) return inner;
  }
  return nullptr;
}

const HeadlessMenu* menuOf(const std::map<WindowId, HeadlessMenu>& menus, WindowId window) {
  const auto found = menus.find(window);
  return found != menus.end() ? &found->second : nullptr;
}

}  // namespace

void HeadlessMenus::setMenuBar(WindowId window, const std::vector<MenuItem>& menus,
                               const MenuHandler& handler) {
  bars_[window] = {menus, handler};
}

void HeadlessMenus::setContextMenu(WindowId window, const std::vector<MenuItem>& items,
                                   const MenuHandler& handler) {
  contextMenus_[window] = {items, handler};
}

void HeadlessMenus::enableMenuItem(WindowId window, std::int32_t command, bool enabled) {
  disabled_[{window, command}] = !enabled;
}

void HeadlessMenus::openMenuBar(WindowId window) {
  const HeadlessMenu* bar = menuOf(bars_, window);
  if (bar == nullptr) return;
  ++barOpenings_[window];
  const MenuHandler handler = bar->handler;  // its first menu opens
  if (handler.opening) handler.opening();
}

const HeadlessMenu* HeadlessMenus::menuBar(WindowId window) const { return menuOf(bars_, window); }

const HeadlessMenu* HeadlessMenus::contextMenu(WindowId window) const {
  return menuOf(contextMenus_, window);
}

const MenuItem* HeadlessMenus::item(WindowId window, std::int32_t command) const {
  for (const HeadlessMenu* menu : {menuBar(window), contextMenu(window)})
    if (menu != nullptr)
      if (const MenuItem* found = findItem(menu->items, command)) return found;
  return nullptr;
}

bool HeadlessMenus::itemEnabled(WindowId window, std::int32_t command) const {
  const auto found = disabled_.find({window, command});
  return item(window, command) != nullptr && (found == disabled_.end() || !found->second);
}

int HeadlessMenus::menuBarOpenings(WindowId window) const {
  const auto found = barOpenings_.find(window);
  return found != barOpenings_.end() ? found->second : 0;
}

bool HeadlessMenus::choose(std::map<WindowId, HeadlessMenu>& menus, WindowId window,
                           std::int32_t command) {
  const auto found = menus.find(window);
  if (found == menus.end() || findItem(found->second.items, command) == nullptr) return false;
  const MenuHandler handler = found->second.handler;  // the handler may replace the menu
  if (handler.opening) handler.opening();
  if (!itemEnabled(window, command)) return false;
  if (handler.chosen) handler.chosen(command);
  return true;
}

bool HeadlessMenus::userChooses(WindowId window, std::int32_t command) {
  return choose(bars_, window, command);
}

bool HeadlessMenus::userChoosesInContextMenu(WindowId window, std::int32_t command) {
  return choose(contextMenus_, window, command);
}

bool HeadlessMenus::userPressesShortcut(WindowId window, Shortcut shortcut) {
  const HeadlessMenu* bar = menuBar(window);
  const MenuItem* bound = bar != nullptr ? findBound(bar->items, shortcut) : nullptr;
  if (bound == nullptr || !itemEnabled(window, bound->command)) return false;
  const MenuHandler handler = bar->handler;
  if (handler.chosen) handler.chosen(bound->command);
  return true;
}

}  // namespace platform
