#include "platform/qt/qt_menus.h"

#include <QApplication>
#include <QMouseEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include "platform/qt/qt_keys.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/qt_windows.h"

namespace platform {
namespace {

QKeySequence keySequenceOf(Shortcut shortcut) {
  const int key = qtKeyOf(shortcut.virtualKey);
  if (key == 0) return {};
  Qt::KeyboardModifiers held;
  if (shortcut.modifiers & kShortcutControl) held |= Qt::ControlModifier;
  if (shortcut.modifiers & kShortcutShift) held |= Qt::ShiftModifier;
  if (shortcut.modifiers & kShortcutAlt) held |= Qt::AltModifier;
  return QKeySequence(QKeyCombination(held, static_cast<Qt::Key>(key)));
}

}  // namespace

void QtMenus::addItems(QMenu& menu, const std::vector<MenuItem>& items,
                       const MenuHandler& handler, Actions& actions) {
  for (const MenuItem& item : items) {
    if (!item.submenu.empty()) {
      QMenu* inner = menu.addMenu(toQString(item.text.c_str()));
      addItems(*inner, item.submenu, handler, actions);
      continue;
    }
    if (item.text.empty()) {
      menu.addSeparator();
      continue;
    }
    QString text = toQString(item.text.c_str());
    const QKeySequence keys = keySequenceOf(item.shortcut);
    QAction* action = menu.addAction(text);
    if (!keys.isEmpty() && item.shortcutBound) {
      action->setShortcut(keys);
      action->setShortcutContext(Qt::WindowShortcut);
    } else if (!keys.isEmpty()) {
      action->setText(text + '\t' + keys.toString(QKeySequence::NativeText));
    }
    const std::int32_t command = item.command;
    connect(action, &QAction::triggered, this, [handler, command] {
      if (handler.chosen) handler.chosen(command);
    });
    actions.emplace(command, action);
  }
}

void QtMenus::setMenuBar(WindowId window, const std::vector<MenuItem>& menus,
                         const MenuHandler& handler) {
  QWidget* frame = windows_.frameWidget(window);
  if (frame == nullptr) return;
  WindowMenus& m = menus_[window];
  m.barActions.clear();
  auto* bar = new QMenuBar;
  for (const MenuItem& entry : menus) {
    QMenu* menu = bar->addMenu(toQString(entry.text.c_str()));
    connect(menu, &QMenu::aboutToShow, this, [this, window, handler] {
      rememberKeyboard(window);
      if (handler.opening) handler.opening();
    });
    // The bar takes the keyboard as the menu closes by Escape; once the
    // close is done, it goes back.
    connect(menu, &QMenu::aboutToHide, this, [this, window] {
      QTimer::singleShot(0, this, [this, window] { giveKeyboardBack(window); });
    });
    addItems(*menu, entry.submenu, handler, m.barActions);
    // The shortcuts work while the menu is closed: the window holds them.
    frame->addActions(menu->actions());
  }
  m.bar = bar;
  m.barHandler = handler;
  windows_.attachMenuBar(window, bar);
}

void QtMenus::setContextMenu(WindowId window, const std::vector<MenuItem>& items,
                             const MenuHandler& handler) {
  QWidget* client = windows_.clientWidget(window);
  if (client == nullptr) return;
  WindowMenus& m = menus_[window];
  m.contextActions.clear();
  delete m.context;
  m.context = new QMenu(client);
  m.contextHandler = handler;
  addItems(*m.context, items, handler, m.contextActions);
  if (m.contextClient != client) client->installEventFilter(this);
  m.contextClient = client;
}

void QtMenus::enableMenuItem(WindowId window, std::int32_t command, bool enabled) {
  const auto found = menus_.find(window);
  if (found == menus_.end()) return;
  for (Actions* actions : {&found->second.barActions, &found->second.contextActions}) {
    const auto [from, to] = actions->equal_range(command);
    for (auto it = from; it != to; ++it)
      if (!it->second.isNull()) it->second->setEnabled(enabled);
  }
}

void QtMenus::openMenuBar(WindowId window) {
  QMenuBar* bar = menuBarWidget(window);
  if (bar == nullptr || bar->actions().isEmpty()) return;
  // Only the first menu opens, and the keyboard focus stays where it was:
  // the open menu takes the keys while it is up (the arrows go on to the
  // bar's other menus). Focusing the bar itself would keep the keyboard
  // there once the menus are left, and again after any box a chosen item
  // shows: the user's typing and the next F10 would go nowhere.
  bar->setActiveAction(bar->actions().first());
}

void QtMenus::rememberKeyboard(WindowId window) {
  WindowMenus& m = menus_[window];
  QWidget* now = QApplication::focusWidget();
  if (now != nullptr && now != m.bar && qobject_cast<QMenu*>(now->window()) == nullptr)
    m.keyboardBefore = now;
}

// A menu closed by Escape leaves the bar with the keyboard and its title
// marked, a state the desktop's style does not show: the caret would stand
// in the text while typing and the next F10 went to the bar. So a menu
// left without a choice, and with no other menu of the bar opened in its
// place, gives the keyboard back to the widget that had it when the menus
// opened, and the bar leaves its keyboard state as it loses the focus.
void QtMenus::giveKeyboardBack(WindowId window) {
  const auto found = menus_.find(window);
  if (found == menus_.end()) return;
  WindowMenus& m = found->second;
  if (m.bar.isNull() || !m.bar->hasFocus() || QApplication::activePopupWidget() != nullptr)
    return;
  if (m.keyboardBefore.isNull())
    m.bar->clearFocus();
  else
    m.keyboardBefore->setFocus(Qt::MenuBarFocusReason);
}

QMenuBar* QtMenus::menuBarWidget(WindowId window) const {
  const auto found = menus_.find(window);
  return found != menus_.end() ? found->second.bar.data() : nullptr;
}

// The press of the right button is the window's click (the window system
// backend takes it); its release opens the menu, as on other desktops.
bool QtMenus::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::MouseButtonRelease) return false;
  const auto* mouse = static_cast<QMouseEvent*>(event);
  if (mouse->button() != Qt::RightButton) return false;
  for (auto& [window, m] : menus_) {
    if (m.contextClient != watched || m.context == nullptr) continue;
    if (m.contextHandler.opening) m.contextHandler.opening();
    m.context->popup(mouse->globalPosition().toPoint());
    return true;
  }
  return false;
}

}  // namespace platform
