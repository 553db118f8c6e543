#pragma once
// The editor's window set on the headless window system, with the main and
// text entry windows of the sizes a test asks for, attached to an editor's
// view. When it goes, the test fails if anything asked the window system
// for a window or control that did not exist.
#include <gtest/gtest.h>

#include "editor/app/editor.h"
#include "editor/config/texts.h"
#include "editor/app/window_set.h"
#include "platform/headless/headless_windows.h"
#include "tests/support/shipped_panels.h"

namespace testing_support {

struct HeadlessView {
  platform::HeadlessWindows windows;
  orvex::WindowSet set{windows, shippedPanels(), orvex::kEnglish};
  orvex::ToolbarControls& toolbar = set.toolbar;

  HeadlessView() = default;
  HeadlessView(const HeadlessView&) = delete;
  HeadlessView& operator=(const HeadlessView&) = delete;
  ~HeadlessView() {
    for (const std::string& refusal : windows.refusals()) ADD_FAILURE() << "refused: " << refusal;
  }

  void attach(orvex::Editor& editor, int mainWidth, int mainHeight, int textWidth, int textHeight) {
    windows.setClientSize(set.mainWindow, mainWidth, mainHeight);
    windows.setClientSize(set.textWindow, textWidth, textHeight);
    set.attach(editor);
  }
  // A control of one of the bars, as the window system keeps it.
  const platform::HeadlessControl& control(platform::WindowId bar, std::int32_t id) const {
    const platform::HeadlessControl* c = windows.window(bar).control(id);
    EXPECT_NE(c, nullptr) << "no control " << id;
    static const platform::HeadlessControl none;
    return c != nullptr ? *c : none;
  }
  const platform::HeadlessControl& toolbarControl(std::int32_t id) const {
    return control(set.toolbarBar, id);
  }
  const platform::HeadlessControl& messageBarControl(std::int32_t id) const {
    return control(set.messageBar, id);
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
    const bool asked = windows.window(set.toolbarBar).needsPaint();
    windows.markPainted(set.toolbarBar);
    return asked;
  }
  // How often the message number field was asked to repaint.
  int messageNumberRepaints() const {
    int count = 0;
    for (const platform::Invalidation& i : windows.window(set.messageBar).invalid)
      count += i.area == orvex::kMessageNumberField;
    return count;
  }
};

}  // namespace testing_support
