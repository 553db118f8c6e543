#pragma once
// The windows and the toolbar that the view operations act on, headless: a
// main window and a text entry window of the sizes a test asks for, attached
// to an editor's view.
#include "editor/shell/editor.h"
#include "editor/toolbar/headless_toolbar_view.h"
#include "platform/headless/headless_windows.h"

namespace testing_support {

struct HeadlessView {
  platform::HeadlessWindows windows;
  orvex::HeadlessToolbarView toolbar;

  void attach(orvex::Editor& editor, int mainWidth, int mainHeight, int textWidth, int textHeight) {
    orvex::ViewState& v = editor.view;
    v.windows = &windows;
    v.toolbar = &toolbar;
    v.mainWindow = windows.addWindow(mainWidth, mainHeight);
    v.textWindow = windows.addWindow(textWidth, textHeight);
  }
};

}  // namespace testing_support
