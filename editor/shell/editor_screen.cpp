#include "editor/shell/editor_screen.h"

#include <utility>

#include "editor/toolbar/bar_commands.h"

namespace orvex {
namespace {

// Both bars: a command first ends any tip, then acts; the pointer over a bar
// restarts the tip timer. The message bar also paints its message counter
// (its controls draw themselves), and a paint counts as a pointer move.
void barProcedure(EditorScreen& screen, const platform::Message& m) {
  platform::Windows& w = screen.windows.windows;
  const platform::WindowId main = screen.windows.mainWindow;
  switch (m.kind) {
    case platform::MessageKind::Command:
      screen.main.tipShown = false;
      w.stopTimer(main);
      barCommand(screen.editor, screen.windows.toolbar, m.code);
      return;
    case platform::MessageKind::Paint:
      if (m.window == screen.windows.messageBar && m.canvas != nullptr) {
        const MessageStore& s = screen.editor.store;
        drawMessageCounter(*m.canvas, screen.status, s, s.currentMessage);
      }
      w.startTimer(main, kTipRestartMilliseconds);
      return;
    case platform::MessageKind::MouseMove:
      screen.main.mouseX = m.x;
      screen.main.mouseY = m.y;
      w.startTimer(main, kTipRestartMilliseconds);
      return;
    default:
      return;
  }
}

}  // namespace

EditorScreen::EditorScreen(Editor& e, platform::Windows& windowSystem,
                           platform::DocumentViewer& documentViewer, std::string help)
    : editor(e),
      viewer(documentViewer),
      helpDocument(std::move(help)),
      windows(
          windowSystem, e.panels, e.settings.countryLetter,
          WindowProcedures{[this](const platform::Message& m) { mainWindowProcedure(*this, m); },
                           [this](const platform::Message& m) { textWindowProcedure(*this, m); },
                           [this](const platform::Message& m) { barProcedure(*this, m); },
                           [this](const platform::Message& m) { barProcedure(*this, m); }},
          e.settings.windowTitle) {
  windows.attach(editor);
}

}  // namespace orvex
