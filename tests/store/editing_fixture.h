#pragma once
// An editor as start-up leaves it, on the headless windows and toolbar, in a
// temporary working folder with the shipped sign fonts: keys go in through
// handleKey and the message bar's operations, results are read from the
// store, the message files and the headless control state.
#include <string>

#include "editor/render/text_layout.h"
#include "editor/app/startup.h"
#include "editor/store/editing.h"
#include "editor/store/message_files.h"
#include "editor/store/message_list.h"
#include "platform/program_files.h"
#include "tests/support/editor_fixture.h"
#include "tests/support/headless_view.h"

namespace testing_support {

// A sign as its display profile describes it.
struct Sign {
  int protocol = 1;
  int yres = 7;
  int xres = 96;
  int lines = 1;
};
constexpr Sign kOneLineSign{1, 7, 96, 1};
constexpr Sign kTwoLineSign{1, 16, 96, 2};  // the two-line small-font state with fonts 0, 1, 5

struct EditingFixture {
  EditorFixture f;
  orvex::EditSession& e = f.editor->edit;
  orvex::MessageStore& s = e.store;
  HeadlessView view;
  platform::HeadlessWindows& windows = view.windows;
  orvex::ToolbarControls& toolbar = view.toolbar;

  explicit EditingFixture(Sign sign = kOneLineSign) {
    f.configureSign(sign.protocol, sign.yres, sign.xres);
    e.profile.lineCount = sign.lines;
    e.settings.timeFormat = 0;  // "10:30 PM"
    e.settings.dateFormat = 1;  // "14 12 98"
    orvex::buildTimeDateSamples(e.settings);
    copyShippedData();
    orvex::preparePreview(e, 2, platform::resourceFolder().c_str());

    view.attach(e, 760, 520, 740, 400);
    e.view.zoomInForce = 2;
    using orvex::ToolbarList;
    for (int size : {0, 1, 2, 3, 8, 4}) toolbar.addListItem(ToolbarList::Size, size, "");
    for (int mode = 0; mode < orvex::kModeCount; ++mode)
      toolbar.addListItem(ToolbarList::Mode, mode, "");
    for (int speed = 0; speed < orvex::kSpeedCount; ++speed)
      toolbar.addListItem(ToolbarList::Speed, speed, "");
    orvex::updatePageGeometry(e.metrics, e.profile, e.store.editingHeader != 0,
                              e.store.headerLineCount);
    orvex::startEditing(e);
    view.show();
  }

  // Every byte of `keys` typed as a character, each shown as the main
  // window shows it.
  void type(const std::string& keys) {
    for (unsigned char c : keys) {
      orvex::handleKey(e, c);
      view.show();
    }
  }
  void press(int code, int times = 1) {
    for (int i = 0; i < times; ++i) {
      orvex::handleKey(e, code);
      view.show();
    }
  }
  std::string text() const { return f.text(); }
  // The field marks of the text, "." for a plain character.
  std::string marks() const {
    std::string out;
    for (int i = 0; i < s.length; ++i) out += s.fieldMark[i] ? char(s.fieldMark[i]) : '.';
    return out;
  }
  // Puts `t` into the buffers with the pen's attributes, as typed text has
  // them, and the caret at `caret` (the end when negative).
  void setText(const std::string& t, int caret = -1) {
    orvex::clearBuffers(e, false);
    f.setText(t);
    s.cursor = caret < 0 ? s.length : caret;
    s.selAnchor = s.selEnd = s.cursor;
  }
  void select(int anchor, int end) {
    s.selAnchor = anchor;
    s.selEnd = end;
  }
  // The text entry window once it shows what the operations changed.
  const platform::HeadlessWindow& textWindow() {
    view.show();
    return windows.window(view.set.textWindow);
  }
  // Forgets the repaint requests so far, as a paint would.
  void markPainted() {
    view.show();
    windows.markPainted(view.set.textWindow);
    windows.markPainted(view.set.mainWindow);
    updatesSeen = textWindow().updates;
  }
  bool textWindowRepainted() {
    const platform::HeadlessWindow& w = textWindow();
    return w.wholeInvalid || !w.invalid.empty() || w.updates != updatesSeen;
  }
  int updatesSeen = 0;
};

}  // namespace testing_support
