#include "editor/shell/editor_screen.h"

#include <utility>

namespace orvex {
namespace {

// The message bar paints its message counter; its controls draw themselves.
void messageBarProcedure(EditorScreen& screen, const platform::Message& m) {
  if (m.kind != platform::MessageKind::Paint || m.canvas == nullptr) return;
  const MessageStore& s = screen.editor.store;
  drawMessageCounter(*m.canvas, screen.status, s, s.currentMessage);
}

}  // namespace

EditorScreen::EditorScreen(Editor& e, platform::Windows& windowSystem,
                           platform::DocumentViewer& documentViewer, std::string help)
    : editor(e),
      viewer(documentViewer),
      helpDocument(std::move(help)),
      windows(windowSystem,
              WindowProcedures{
                  [this](const platform::Message& m) { mainWindowProcedure(*this, m); },
                  [this](const platform::Message& m) { textWindowProcedure(*this, m); },
                  [this](const platform::Message& m) { messageBarProcedure(*this, m); }},
              e.settings.windowTitle) {
  windows.attach(editor);
}

}  // namespace orvex
