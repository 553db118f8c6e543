#include "editor/shell/window_set.h"

#include "editor/store/edit_session.h"
#include "editor/toolbar/bar_templates.h"

namespace orvex {
namespace {

constexpr platform::Rgb kMenuBackground{240, 240, 240};

constexpr std::uint32_t kMainWindowStyle =
    platform::kStyleCaption | platform::kStyleSystemMenu | platform::kStyleSizingBorder |
    platform::kStyleMinimizeBox | platform::kStyleMaximizeBox;
constexpr std::uint32_t kTextWindowStyle = platform::kStyleChild | platform::kStyleClipSiblings |
                                           platform::kStyleBorder |
                                           platform::kStyleVerticalScrollBar;

platform::WindowId createMainWindow(platform::Windows& windows) {
  windows.registerKind({"RoravoZe", kMenuBackground, "ICON_PEN", {}});
  return windows.createWindow("RoravoZe", "", kMainWindowStyle, {100, 16, 534, 400},
                              platform::kNoWindow);
}

platform::WindowId createTextWindow(platform::Windows& windows, platform::WindowId mainWindow) {
  windows.registerKind({"Text", kTextWindowBackground, "ICON_PEN", {}});
  return windows.createWindow("Text", "Saisie", kTextWindowStyle, {4, 4, 517, 220}, mainWindow);
}

}  // namespace

WindowSet::WindowSet(platform::Windows& windowSystem)
    : windows(windowSystem),
      mainWindow(createMainWindow(windows)),
      textWindow(createTextWindow(windows, mainWindow)),
      messageBar(windows.createDialog(kMessageBarTemplate, mainWindow,
                                      platform::DialogPlacement::Child, {})),
      toolbarBar(windows.createDialog(kToolbarTemplate, mainWindow,
                                      platform::DialogPlacement::Child, {})),
      toolbar(windows, messageBar, toolbarBar) {}

void WindowSet::attach(EditSession& e) {
  ViewState& v = e.view;
  v.windows = &windows;
  v.toolbar = &toolbar;
  v.mainWindow = mainWindow;
  v.textWindow = textWindow;
}

}  // namespace orvex
