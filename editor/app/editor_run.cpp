#include "editor/app/editor_run.h"

#include "editor/protocol/packets.h"
#include "editor/protocol/sign_startup.h"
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

// A window that would open off every screen (a screen that has gone, a
// position saved while minimised) opens at the top left of the primary one.
void keepOnScreen(EditorSettings& t, const platform::SystemMetrics& screen) {
  if (t.windowX >= screen.screenWidth || t.windowX + t.windowWidth <= 0) t.windowX = 0;
  if (t.windowY >= screen.screenHeight || t.windowY < 0) t.windowY = 0;
}

}  // namespace

EditorRun::EditorRun(const EditorServices& services)
    : services_(services),
      clock_(services.clock, services.windows),
      editor_(std::make_unique<Editor>(services.boxes, services.process, clock_)) {}

bool EditorRun::start() {
  Editor& e = *editor_;
  if (!loadConfiguration(e.edit)) return false;  // the fatal box was shown
  if (!loadSerialLibrary(serialLibrary_)) {
    e.edit.boxes.showBox(serialLibrary_.failure, "Serial port library", platform::BoxButtons::Ok,
                         platform::BoxIcon::Stop);
    exitCode_ = kNoSerialLibraryStatus;
    return false;
  }
  startSignProtocol(e.sign, serialLibrary_);
  sendTimeFormat(e.sign);

  platform::Windows& w = services_.windows;
  keepOnScreen(e.edit.settings, w.systemMetrics());
  preparePreview(e.edit, e.edit.settings.zoomIndex, services_.resourceFolder.c_str());
  loadPanels(e, services_.resourceFolder.c_str());
  e.edit.view.zoomInForce = e.edit.settings.zoomIndex;
  screen_ = std::make_unique<EditorScreen>(e, w, services_.viewer, services_.helpDocument);
  const WindowSet& set = screen_->windows;
  e.sign.signLink.windows = &w;
  e.sign.protocol.transmitter = &screen_->progress;
  const EditorSettings& t = e.edit.settings;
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
