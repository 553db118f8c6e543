#include "editor/app/window_set.h"

#include "editor/app/view_updates.h"
#include "editor/store/edit_session.h"
#include "editor/toolbar/panel_variants.h"

namespace orvex {
namespace {

constexpr platform::Rgb kMenuBackground{240, 240, 240};

constexpr std::uint32_t kMainWindowStyle =
    platform::kStyleCaption | platform::kStyleSystemMenu | platform::kStyleSizingBorder |
    platform::kStyleMinimizeBox | platform::kStyleMaximizeBox;
constexpr std::uint32_t kTextWindowStyle = platform::kStyleChild | platform::kStyleClipSiblings |
                                           platform::kStyleBorder |
                                           platform::kStyleVerticalScrollBar;

constexpr std::uint32_t kSampleWindowStyle =
    platform::kStyleChild | platform::kStyleClipSiblings | platform::kStyleBorder;

platform::WindowId createMainWindow(platform::Windows& windows,
                                    const platform::WindowProcedure& procedure, const char* title) {
  windows.registerKind({kMainWindowKind, kMenuBackground, "ICON_PEN", procedure});
  return windows.createWindow(kMainWindowKind, title, kMainWindowStyle, {100, 16, 534, 400},
                              platform::kNoWindow);
}

platform::WindowId createTextWindow(platform::Windows& windows, platform::WindowId mainWindow,
                                    const platform::WindowProcedure& procedure) {
  windows.registerKind({"Text", kTextWindowBackground, "ICON_PEN", procedure});
  return windows.createWindow("Text", "Saisie", kTextWindowStyle, {4, 4, 517, 220}, mainWindow);
}

platform::WindowId createSampleWindow(platform::Windows& windows, platform::WindowId mainWindow,
                                      const platform::WindowProcedure& procedure) {
  windows.registerKind({"Car", platform::kBlack, "ICON_PEN", procedure});
  return windows.createWindow("Car", "Font", kSampleWindowStyle, {350, 294, 0, 0}, mainWindow);
}

}  // namespace

WindowSet::WindowSet(platform::Windows& windowSystem, const platform::PanelTemplates& panels,
                     char countryLetter, const WindowProcedures& procedures, const char* mainTitle,
                     AnimationPictureSet animations)
    : windows(windowSystem),
      mainWindow(createMainWindow(windows, procedures.main, mainTitle)),
      textWindow(createTextWindow(windows, mainWindow, procedures.text)),
      sampleWindow(createSampleWindow(windows, mainWindow, procedures.sample)),
      messageBar(createPanel(
          windows, panels,
          messageBarTemplateName(windows.systemMetrics().systemFontHeight, countryLetter),
          mainWindow, platform::DialogPlacement::Child, procedures.messageBar)),
      toolbarBar(createPanel(windows, panels,
                             toolbarTemplateName(windows.systemMetrics().systemFontHeight),
                             mainWindow, platform::DialogPlacement::Child, procedures.toolbar)),
      toolbar(windows, messageBar, toolbarBar),
      popUps(windows, panels, mainWindow, animations, procedures.toolbar) {}

void WindowSet::attach(EditSession& session) { noteMainWindowSize(*this, session.view); }

}  // namespace orvex
