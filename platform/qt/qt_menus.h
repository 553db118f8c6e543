#pragma once
// Menus on Qt Widgets: a QMenuBar in the top of a top-level window's frame
// (QtWindows keeps the client's size beside it), a QMenu opened by the
// right button in a window's client (on its release), one QAction
// per item. Bound shortcuts are the actions' shortcuts in their window;
// an unbound one is only written beside the item's text.
#include <QObject>
#include <QPointer>
#include <map>
#include <vector>

#include "platform/menus.h"

class QAction;
class QMenu;
class QMenuBar;

namespace platform {

class QtWindows;

class QtMenus final : public QObject, public Menus {
 public:
  explicit QtMenus(QtWindows& windows) : windows_(windows) {}

  void setMenuBar(WindowId window, const std::vector<MenuItem>& menus,
                  const MenuHandler& handler) override;
  void setContextMenu(WindowId window, const std::vector<MenuItem>& items,
                      const MenuHandler& handler) override;
  void enableMenuItem(WindowId window, std::int32_t command, bool enabled) override;
  void openMenuBar(WindowId window) override;

  // For tests: the window's menu bar, nullptr for none.
  QMenuBar* menuBarWidget(WindowId window) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct WindowMenus {
    QPointer<QMenuBar> bar;
    MenuHandler barHandler;
    QPointer<QMenu> context;
    MenuHandler contextHandler;
    QPointer<QWidget> contextClient;
    QPointer<QWidget> keyboardBefore;  // had the keyboard when the bar's menus opened
    // The actions by command, of the bar and of the context menu.
    std::multimap<std::int32_t, QPointer<QAction>> barActions, contextActions;
  };
  using Actions = std::multimap<std::int32_t, QPointer<QAction>>;

  void addItems(QMenu& menu, const std::vector<MenuItem>& items, const MenuHandler& handler,
                Actions& actions);
  void rememberKeyboard(WindowId window);
  void giveKeyboardBack(WindowId window);

  QtWindows& windows_;
  std::map<WindowId, WindowMenus> menus_;
};

}  // namespace platform
