#include "editor/app/editor_run.h"

#include <algorithm>
#include <cstdio>

#include "editor/protocol/packets.h"
#include "editor/protocol/sign_startup.h"
#include "editor/app/editor_menus.h"
#include "editor/app/startup.h"
#include "editor/app/view_updates.h"
#include "editor/store/caret_view.h"
#include "editor/store/message_list.h"
#include "editor/toolbar/button_pictures.h"
#include "editor/toolbar/popup_panels.h"
#include "editor/toolbar/toolbar_lists.h"

namespace orvex {
namespace {

constexpr std::int32_t kFirstTipMilliseconds = 1200;
constexpr platform::Accelerator kAccelerators[] = {{kHelpKey, kHelpCommand}};

// A window that lies wholly in the work area of a screen opens where it was
// saved. Any other (a screen that has gone, a position saved while
// minimised, a size that a larger scale makes too big for the screen) is
// shrunk to the work area of the screen it lies on most and moved into it.
void keepOnScreen(EditorSettings& t, const platform::Rect& area) {
  t.windowWidth = std::min(t.windowWidth, area.right - area.left);
  t.windowHeight = std::min(t.windowHeight, area.bottom - area.top);
  t.windowX = std::clamp(t.windowX, area.left, area.right - t.windowWidth);
  t.windowY = std::clamp(t.windowY, area.top, area.bottom - t.windowHeight);
}

// The smallest size the user can give the main window, within the work
// area with the window's frame.
void setSmallestMainWindow(const EditSession& e, platform::Windows& w, platform::WindowId main,
                           const platform::Rect& area) {
  const ClientSize smallest = smallestMainClient(e);
  const platform::SystemMetrics s = w.systemMetrics();
  const std::int32_t frame = 2 * s.dialogFrameHeight;
  w.setMinimumClientSize(main, std::min(smallest.width, area.right - area.left - frame),
                         std::min(smallest.height, area.bottom - area.top - frame - s.captionHeight));
}

// A second editor on the folder would write its copies of the messages
// over the first one's edits.
void reportFolderInUse(Editor& e, long holder) {
  char text[300];
  std::snprintf(text, sizeof text,
                "This folder is open in another editor (process %ld).\nWork on the messages "
                "there, or close that editor first; signtool may change them meanwhile.",
                holder);
  e.edit.boxes.showBox(text, "Folder in use", platform::BoxButtons::Ok, platform::BoxIcon::Stop);
}

}  // namespace

EditorRun::EditorRun(const EditorServices& services)
    : services_(services),
      clock_(services.clock, services.windows),
      editor_(std::make_unique<Editor>(services.boxes, services.process, clock_)) {}

bool EditorRun::start() {
  Editor& e = *editor_;
  if (!loadConfiguration(e.edit)) return false;  // the fatal box was shown
  if (!folderLock_.take()) {
    reportFolderInUse(e, folderLock_.holder());
    exitCode_ = kFolderInUseStatus;
    return false;
  }
  if (!loadSerialLibrary(serialLibrary_)) {
    e.edit.boxes.showBox(serialLibrary_.failure, "Serial port library", platform::BoxButtons::Ok,
                         platform::BoxIcon::Stop);
    exitCode_ = kNoSerialLibraryStatus;
    return false;
  }
  startSignProtocol(e.sign, serialLibrary_);
  // A port fault that the check met was reported there, once.
  if (!e.sign.signLink.portFailedAtStart) sendTimeFormat(e.sign);

  platform::Windows& w = services_.windows;
  const EditorSettings& saved = e.edit.settings;
  const platform::Rect area = w.workArea({saved.windowX, saved.windowY,
                                          saved.windowX + saved.windowWidth,
                                          saved.windowY + saved.windowHeight});
  keepOnScreen(e.edit.settings, area);
  preparePreview(e.edit, e.edit.settings.zoomIndex, services_.resourceFolder.c_str());
  loadPanels(e, services_.resourceFolder.c_str());
  e.edit.view.zoomInForce = e.edit.settings.zoomIndex;
  screen_ = std::make_unique<EditorScreen>(e, w, services_.viewer, services_.helpDocument);
  const WindowSet& set = screen_->windows;
  e.sign.signLink.windows = &w;
  e.sign.protocol.transmitter = &screen_->progress;
  // The menu bar before the window is placed and sized, so that the client
  // area is laid out once, below it.
  screen_->programs = services_.programs;
  if (services_.menus != nullptr) installMenus(*screen_, *services_.menus);
  const EditorSettings& t = e.edit.settings;
  setSmallestMainWindow(e.edit, w, set.mainWindow, area);
  w.moveWindow(set.mainWindow, {t.windowX, t.windowY, t.windowWidth, t.windowHeight});
  for (const platform::WindowId window :
       {set.mainWindow, set.textWindow, set.messageBar, set.toolbarBar, set.sampleWindow})
    w.showWindow(window, true);
  recordMainWindowPosition(*screen_);
  e.edit.store.editingHeader = 0;
  e.edit.store.penFont = 1;
  w.startTimer(set.mainWindow, kFirstTipMilliseconds);
  saveUndo(e.edit.store);
  createStatusFont(screen_->status);
  screen_->status.lineHeight = w.textExtent(set.mainWindow, "Mg", 2, screen_->status.font).height;
  setButtonPictures(screen_->windows.toolbar, e.edit.settings.countryLetter);
  fillToolbarLists(screen_->windows.toolbar, e.edit.settings, e.edit.profile);
  enableToolbarFromProfile(screen_->windows.toolbar, e.edit.profile);
  enablePopUpsFromProfile(screen_->windows.popUps, e.edit.profile);

  // Until the first layout pass, editing repaints the whole text window.
  e.edit.view.caretBox = e.edit.view.caretRow = w.clientRect(set.textWindow);
  createTextCaret(screen_->windows, e.edit);
  startEditing(e.edit);
  showViewChanges(screen_->windows, e.edit);
  recordTipRectangles(screen_->tips);
  return true;
}

std::int32_t EditorRun::run() { return services_.windows.runMessageLoop(kAccelerators); }

void EditorRun::close() {
  if (screen_ == nullptr || screen_->main.destroyed) return;
  services_.windows.destroyWindow(screen_->windows.mainWindow);
}

}  // namespace orvex
