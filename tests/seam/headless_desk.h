#pragma once
// The headless backend as the seam's contract drives it: the user's acts go
// through its user entry points and wait in its queue for the loop.
#include <deque>
#include <functional>
#include <span>
#include <string>

#include "platform/headless/headless_menus.h"
#include "platform/headless/headless_message_boxes.h"
#include "platform/headless/headless_windows.h"

namespace testing_support {

class HeadlessDesk {
 public:
  static constexpr const char* kName = "Headless";

  platform::Windows& windows() { return windows_; }
  platform::MessageBoxService& boxes() { return boxes_; }
  platform::Menus& menus() { return menus_; }

  // Lets the backend finish what it has pending (the first paints).
  void settle() { windows_.runMessageLoop({}); }
  // Runs the program's loop with `acts` done inside it; the acts post the
  // quit.
  int runLoop(const std::function<void()>& acts,
              std::span<const platform::Accelerator> table = {}) {
    acts();
    return windows_.runMessageLoop(table);
  }
  // Runs a modal dialog with `user` acting in it once it is shown.
  std::int32_t runModalDialog(const platform::DialogTemplate& dialog, platform::WindowId owner,
                              platform::WindowProcedure procedure,
                              std::function<void(platform::WindowId)> user) {
    windows_.onNextModalDialog(std::move(user));
    return windows_.runModalDialog(dialog, owner, std::move(procedure));
  }

  void pressKey(std::int32_t virtualKey) { windows_.userPressesKey(virtualKey); }
  void typeCharacter(std::int32_t code) { windows_.userTypesCharacter(code); }
  void focusControl(platform::WindowId dialog, std::int32_t id) {
    windows_.userFocusesControl(dialog, id);
  }
  void clickButton(platform::WindowId dialog, std::int32_t id) { windows_.userClicks(dialog, id); }
  void clickCloseBox(platform::WindowId window) { windows_.userClosesWindow(window); }
  void moveMouse(platform::WindowId window, platform::Point at, std::int32_t keyFlags) {
    windows_.userMovesMouse(window, at, keyFlags);
  }
  void pressMouse(platform::WindowId window) { windows_.userPressesMouse(window); }
  void releaseMouse(platform::WindowId window, platform::Point at) {
    windows_.userReleasesMouse(window, at);
  }
  void turnWheel(platform::WindowId window, std::int32_t notches) {
    windows_.userTurnsWheel(window, notches);
  }
  // The answer the user gives the next message box.
  void answerNextBox(platform::BoxAnswer answer) { boxes_.answerNext(answer); }
  // The file the user picks in the next file chooser (by its name in the
  // current folder), or that they cancel it.
  void pickInNextFileChooser(const std::string& name) { windows_.answerNextFileChoice(name); }
  void cancelNextFileChooser() {}
  // The user opens the menu bar's menu that holds the item `text` and
  // clicks the item; false when it is greyed out.
  bool chooseMenuItem(platform::WindowId window, std::int32_t command, const char*) {
    return menus_.userChooses(window, command);
  }
  // Whether the keyboard went to the window's menu bar.
  bool menuBarHasTheKeyboard(platform::WindowId window) {
    return menus_.menuBarOpenings(window) > 0;
  }

 private:
  platform::HeadlessWindows windows_;
  platform::HeadlessMessageBoxes boxes_;
  platform::HeadlessMenus menus_;
};

}  // namespace testing_support
