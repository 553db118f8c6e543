#pragma once
// The editor's window set on the headless window system, with the main and
// text entry windows of the sizes a test asks for, attached to an editor's
// view. Its readings show what the editor's operations changed first, as
// the editor's window procedures do after every message (show). When it
// goes, the test fails if anything asked the window system for a window or
// control that did not exist.
#include <gtest/gtest.h>

#include "editor/app/editor.h"
#include "editor/config/texts.h"
#include "editor/app/view_updates.h"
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

  void attach(orvex::EditSession& editor, int mainWidth, int mainHeight, int textWidth,
              int textHeight) {
    windows.setClientSize(set.mainWindow, mainWidth, mainHeight);
    windows.setClientSize(set.textWindow, textWidth, textHeight);
    set.attach(editor);
    session = &editor;
  }
  // The windows and bars show what the attached editor's operations changed.
  void show() {
    if (session != nullptr) orvex::showViewChanges(set, *session);
  }
  // A control of one of the bars, as the window system keeps it.
  const platform::HeadlessControl& control(platform::WindowId bar, std::int32_t id) {
    show();
    const platform::HeadlessControl* c = windows.window(bar).control(id);
    EXPECT_NE(c, nullptr) << "no control " << id;
    static const platform::HeadlessControl none;
    return c != nullptr ? *c : none;
  }
  const platform::HeadlessControl& toolbarControl(std::int32_t id) {
    return control(set.toolbarBar, id);
  }
  const platform::HeadlessControl& messageBarControl(std::int32_t id) {
    return control(set.messageBar, id);
  }

  // The value of the item a toolbar list shows selected, -1 for none.
  std::int32_t listValue(orvex::ToolbarList list) {
    show();
    return toolbar.selectedListValue(list);
  }
  // What the bars show, read from their controls.
  bool onOffIconOn() {
    return messageBarControl(orvex::kOnOffButton).picture == orvex::kMessageOnIcon;
  }
  bool headerIconShown() {
    return toolbarControl(orvex::kHeaderButton).picture == orvex::kHeaderIcon;
  }
  bool flashIconOn() { return toolbarControl(orvex::kFlashButton).picture == orvex::kFlashOnIcon; }
  bool modeListEnabled() {
    return toolbarControl(static_cast<std::int32_t>(orvex::ToolbarList::Mode)).enabled;
  }
  // The justification the alignment buttons show; -1 when they show none
  // or both.
  int justification() {
    const bool left = toolbarControl(orvex::kAlignLeftButton).pressed;
    const bool centre = toolbarControl(orvex::kAlignCentreButton).pressed;
    return left == centre ? -1 : left ? 1 : 0;
  }
  // Whether the toolbar was asked to repaint since the last look.
  bool toolbarRepainted() {
    show();
    const bool asked = windows.window(set.toolbarBar).needsPaint();
    windows.markPainted(set.toolbarBar);
    return asked;
  }
  // How often the message number field was asked to repaint.
  int messageNumberRepaints() {
    show();
    int count = 0;
    for (const platform::Invalidation& i : windows.window(set.messageBar).invalid)
      count += i.area == orvex::kMessageNumberField;
    return count;
  }

  orvex::EditSession* session = nullptr;  // the editor attached
};

}  // namespace testing_support
