#include "editor/app/editor_screen.h"

#include <utility>

#include "editor/app/view_updates.h"
#include "editor/toolbar/bar_commands.h"
#include "editor/toolbar/font_sample.h"
#include "editor/toolbar/popup_commands.h"

namespace orvex {
namespace {

// Both bars and the pop-up panels: a command ends any tip, then acts; the
// pointer over a bar hides a tip it has left and restarts the tip timer.
// The message bar also paints its message counter (its controls draw
// themselves), and a paint counts as a pointer move.
void barProcedure(EditorScreen& screen, const platform::Message& m) {
  platform::Windows& w = screen.windows.windows;
  const platform::WindowId main = screen.windows.mainWindow;
  switch (m.kind) {
    case platform::MessageKind::Command:
      endTip(screen.tips);
      barCommand(screen.editor.sign, screen.windows.toolbar, m.code);
      popUpCommand(screen.editor.edit, screen.windows.popUps, popUpAnchor(screen),
                   screen.windows.sampleWindow, m.code);
      return;
    case platform::MessageKind::Paint:
      if (m.window == screen.windows.messageBar && m.canvas != nullptr) {
        const MessageStore& s = screen.editor.edit.store;
        drawMessageCounter(*m.canvas, screen.status, s, s.currentMessage);
      }
      hideTipIfOutside(screen.tips, screen.windows.popUps.anyShown());
      w.startTimer(main, kTipRestartMilliseconds);
      return;
    case platform::MessageKind::MouseMove:
      screen.main.mouseX = m.x;
      screen.main.mouseY = m.y;
      hideTipIfOutside(screen.tips, screen.windows.popUps.anyShown());
      w.startTimer(main, kTipRestartMilliseconds);
      return;
    default:
      return;
  }
}

// A click into the main window or the text entry window closes the pop-up
// panels. The panels never take the keyboard, so the main window keeps it
// while one is open and gets no focus back that would close them.
void closePopUpsOnClick(EditorScreen& screen, const platform::Message& m) {
  if (m.kind == platform::MessageKind::MouseActivate) screen.windows.popUps.hideAll();
}

// Every procedure of the editor's windows: the message is handled, then the
// windows, the bars and the message overview show what it changed in the
// store. Nothing is shown once the main window has gone, nor while the
// windows are still being made.
template <typename Procedure>
platform::WindowProcedure showingChanges(EditorScreen& screen, Procedure procedure) {
  return [&screen, procedure](const platform::Message& m) {
    procedure(screen, m);
    if (screen.main.destroyed || screen.editor.edit.view.changes == ViewChanges{}) return;
    const ViewChanges changes = screen.editor.edit.view.changes;
    showViewChanges(screen.windows, screen.editor.edit);
    screen.overview.noteChanges(changes);
  };
}

void mainProcedure(EditorScreen& screen, const platform::Message& m) {
  closePopUpsOnClick(screen, m);
  mainWindowProcedure(screen, m);
}

void textProcedure(EditorScreen& screen, const platform::Message& m) {
  closePopUpsOnClick(screen, m);
  textWindowProcedure(screen, m);
}

void overviewProcedure(EditorScreen& screen, const platform::Message& m) {
  closePopUpsOnClick(screen, m);
  messageOverviewProcedure(screen, m);
}

void sampleProcedure(EditorScreen& screen, const platform::Message& m) {
  fontSampleWindowProc(screen.editor.edit, m);
}

}  // namespace

PopUpAnchor popUpAnchor(EditorScreen& screen) {
  const MainWindowState& m = screen.main;
  return {m.mainLeft, m.mainTop, m.clientHeight,
          screen.windows.windows.systemMetrics().screenHeight};
}

EditorScreen::EditorScreen(Editor& e, platform::Windows& windowSystem,
                           platform::DocumentViewer& documentViewer, std::string help)
    : editor(e),
      viewer(documentViewer),
      helpDocument(std::move(help)),
      windows(windowSystem, e.panels, e.edit.settings.countryLetter,
              WindowProcedures{
                  showingChanges(*this, mainProcedure), showingChanges(*this, textProcedure),
                  showingChanges(*this, barProcedure), showingChanges(*this, barProcedure),
                  showingChanges(*this, sampleProcedure)},
              e.edit.settings.windowTitle, e.edit.preview.pictureSet),
      tips(windowSystem, e.panels, windows.mainWindow, windows.messageBar, windows.toolbarBar,
           e.edit.settings.countryLetter, status.font),
      progress(windowSystem, windows.mainWindow, e.sign.signLink, e.edit.settings.countryLetter),
      overview(windowSystem, windows.mainWindow, e.edit, showingChanges(*this, overviewProcedure)) {
  windows.attach(editor.edit);
  tips.palette = windows.popUps.panel(PopUp::Palette);
  tips.profile = &e.edit.profile;
}

}  // namespace orvex
