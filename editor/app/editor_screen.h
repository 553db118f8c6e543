#pragma once
// The editor on a window system: its windows with their procedures, and
// what the main window, the text entry window and the status line keep
// between their messages. It lives as long as the windows do.
#include <string>

#include "editor/app/editor.h"
#include "editor/app/main_window.h"
#include "editor/app/message_overview.h"
#include "editor/app/play_window.h"
#include "editor/app/send_progress.h"
#include "editor/app/status_line.h"
#include "editor/app/text_window.h"
#include "editor/app/window_set.h"
#include "editor/toolbar/toolbar_tips.h"
#include "platform/document_viewer.h"
#include "platform/menus.h"
#include "platform/program_starter.h"

namespace orvex {

struct EditorScreen {
  // Makes the windows (hidden) on `windowSystem` and attaches the editor's
  // view to them. F1 opens `helpDocument` through `viewer`.
  EditorScreen(Editor& editor, platform::Windows& windowSystem, platform::DocumentViewer& viewer,
               std::string helpDocument);
  EditorScreen(const EditorScreen&) = delete;
  EditorScreen& operator=(const EditorScreen&) = delete;

  Editor& editor;
  platform::DocumentViewer& viewer;
  std::string helpDocument;
  MainWindowState main;
  TextWindowState text;
  StatusLine status;
  WindowSet windows;  // its procedures reach everything above
  ToolbarTips tips;   // over the bars of `windows`
  // What the sends go through to show their progress (EditorRun hands it
  // to the protocol).
  SendProgress progress;
  PlayWindow playWindow{windows.windows, editor.sign.clock};  // F9 (message_play.h)
  MessageOverview overview;  // right of the text entry window
  // The menus (editor_menus.h) and what starts setup; none for a run without them.
  platform::Menus* menus = nullptr;
  platform::ProgramStarter* programs = nullptr;
};

// Where the pop-up panels are placed from: the main window as it stands now.
PopUpAnchor popUpAnchor(EditorScreen& screen);

}  // namespace orvex
