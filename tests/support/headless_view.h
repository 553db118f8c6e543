#pragma once
// The windows and the toolbar that the view operations act on, headless: a
// main window with the two bars and a text entry window, of the sizes a test
// asks for, attached to an editor's view. When it goes, the test fails if
// anything asked the window system for a window or control that did not
// exist.
#include <gtest/gtest.h>

#include "editor/shell/editor.h"
#include "platform/headless/headless_windows.h"
#include "tests/support/headless_bars.h"

namespace testing_support {

struct HeadlessView {
  platform::HeadlessWindows windows;
  platform::WindowId mainWindow = windows.addWindow(0, 0);
  HeadlessBars bars{windows, mainWindow};
  orvex::ToolbarControls& toolbar = bars.toolbar;

  HeadlessView() = default;
  HeadlessView(const HeadlessView&) = delete;
  HeadlessView& operator=(const HeadlessView&) = delete;
  ~HeadlessView() {
    for (const std::string& refusal : windows.refusals()) ADD_FAILURE() << "refused: " << refusal;
  }

  void attach(orvex::Editor& editor, int mainWidth, int mainHeight, int textWidth, int textHeight) {
    orvex::ViewState& v = editor.view;
    windows.setClientSize(mainWindow, mainWidth, mainHeight);
    v.windows = &windows;
    v.toolbar = &toolbar;
    v.mainWindow = mainWindow;
    v.textWindow = windows.addWindow(textWidth, textHeight);
  }
  // A control of one of the bars, as the window system keeps it.
  const platform::HeadlessControl& control(platform::WindowId bar, std::int32_t id) const {
    const platform::HeadlessControl* c = windows.window(bar).control(id);
    EXPECT_NE(c, nullptr) << "no control " << id;
    static const platform::HeadlessControl none;
    return c != nullptr ? *c : none;
  }
  const platform::HeadlessControl& toolbarControl(std::int32_t id) const {
    return control(bars.toolbarDialog, id);
  }
  const platform::HeadlessControl& messageBarControl(std::int32_t id) const {
    return control(bars.messageBar, id);
  }

  // What the bars show, read from their controls.
  bool onOffIconOn() const {
    return messageBarControl(orvex::kOnOffButton).picture == orvex::kMessageOnIcon;
  }
  bool headerIconShown() const {
    return toolbarControl(orvex::kHeaderButton).picture == orvex::kHeaderIcon;
  }
  bool flashIconOn() const {
    return toolbarControl(orvex::kFlashButton).picture == orvex::kFlashOnIcon;
  }
  bool modeListEnabled() const {
    return toolbarControl(static_cast<std::int32_t>(orvex::ToolbarList::Mode)).enabled;
  }
  // The justification the alignment buttons show; -1 when they show none
  // or both.
  int justification() const {
    const bool left = toolbarControl(orvex::kAlignLeftButton).pressed;
    const bool centre = toolbarControl(orvex::kAlignCentreButton).pressed;
    return left == centre ? -1 : left ? 1 : 0;
  }
  // Whether the toolbar was asked to repaint since the last look.
  bool toolbarRepainted() {
    const bool asked = windows.window(bars.toolbarDialog).needsPaint();
    windows.markPainted(bars.toolbarDialog);
    return asked;
  }
  // How often the message number field was asked to repaint.
  int messageNumberRepaints() const {
    int count = 0;
    for (const platform::Invalidation& i : windows.window(bars.messageBar).invalid)
      count += i.area == orvex::kMessageNumberField;
    return count;
  }
};

}  // namespace testing_support
