#include "editor/app/main_window.h"

#include <algorithm>

#include "editor/glyphs/preview_metrics.h"
#include "editor/app/disk_changes.h"
#include "editor/app/editor_menus.h"
#include "editor/app/editor_screen.h"
#include "editor/app/message_dump.h"
#include "editor/app/message_play.h"
#include "editor/app/view_updates.h"
#include "editor/store/caret_view.h"
#include "editor/store/editing.h"
#include "editor/store/message_list.h"

namespace orvex {
namespace {

using platform::Message;
using platform::MessageKind;

constexpr std::int32_t kShiftKey = 0x10, kControlKey = 0x11;
constexpr std::int32_t kFirstNavigationKey = 0x21, kLastNavigationKey = 0x2E;  // Page Up..Delete
constexpr std::int32_t kNavigationCodeOffset = 128;

// The children's places, from the bottom of the client area.
constexpr std::int32_t kTextWindowLeft = 4, kTextWindowTop = 4;
constexpr std::int32_t kTextWindowMargin = 10;  // the client width it leaves
constexpr std::int32_t kSampleLeft = 350, kSampleAboveBottom = 78;
constexpr std::int32_t kBarLeft = 10;
constexpr std::int32_t kMessageBarAboveBottom = 110, kMessageBarWidth = 400,
                       kMessageBarHeight = 20;
constexpr std::int32_t kToolbarAboveBottom = 79, kToolbarWidth = 330, kToolbarHeight = 53;
// The two separator lines.
constexpr std::int32_t kUpperLineAboveBottom = 86, kLowerLineAboveBottom = 23;

void onDestroy(EditorScreen& screen) {
  Editor& e = screen.editor;
  platform::Windows& w = screen.windows.windows;
  saveOnExit(e.edit);
  const platform::Rect outer = w.windowRect(screen.windows.mainWindow);
  EditorSettings& t = e.edit.settings;
  t.windowX = outer.left;
  t.windowY = outer.top;
  t.windowWidth = outer.right - outer.left;
  t.windowHeight = outer.bottom - outer.top;
  // The zoom list may hold nothing yet; the zoom in force is then kept.
  const std::int32_t zoom = screen.windows.toolbar.selectedListValue(ToolbarList::Zoom);
  if (zoom >= 0) t.zoomIndex = zoom;
  saveWindowSettings(t, e.edit.boxes);
  screen.main.destroyed = true;
  w.postQuit(0);
}

// The keyboard focus came to the main window: a message another program
// changed meanwhile is shown anew, and the caret comes back into the text
// entry window in the pen font's height.
void onSetFocus(EditorScreen& screen) {
  WindowSet& set = screen.windows;
  showChangesFromDisk(screen.editor.edit);
  createPenCaret(set, screen.editor.edit);
  set.windows.invalidate(set.textWindow, screen.editor.edit.view.caretRow, false);
  set.windows.showCaret();
  set.popUps.hideAll();
}

void onKillFocus(EditorScreen& screen) {
  platform::Windows& w = screen.windows.windows;
  w.hideCaret();
  w.destroyCaret();
}

void onPaint(EditorScreen& screen, platform::Canvas& canvas) {
  MainWindowState& m = screen.main;
  const platform::Rect client = screen.windows.windows.clientRect(screen.windows.mainWindow);
  m.clientWidth = client.right;
  m.clientHeight = client.bottom;
  for (const std::int32_t above : {kUpperLineAboveBottom, kLowerLineAboveBottom})
    canvas.drawLine(0, m.clientHeight - above, m.clientWidth, m.clientHeight - above,
                    platform::kBlack);
  Editor& e = screen.editor;
  drawStatusLine(canvas, screen.status, e.edit, e.edit.store.currentMessage, m.clientWidth,
                 m.clientHeight);
}

void onKeyDown(EditorScreen& screen, std::int32_t key) {
  Editor& e = screen.editor;
  if (key == kShiftKey) e.edit.store.shiftHeld = 1;
  if (key == kControlKey) screen.main.ctrlHeld = true;
  if (key >= kFirstNavigationKey && key <= kLastNavigationKey)
    handleKey(e.edit, key + kNavigationCodeOffset);
  watchHiddenSequences(e.edit.boxes, e.edit.store, key, screen.main.lastKey,
                       screen.main.keyBeforeLast);
  if (key == kPlayKey) playMessages(screen, e.edit.store.shiftHeld != 0);
  menuBarKey(screen, key);
}

void onKeyUp(EditorScreen& screen, std::int32_t key) {
  if (key == kShiftKey) screen.editor.edit.store.shiftHeld = 0;
  if (key == kControlKey) screen.main.ctrlHeld = false;
}

// A tick of timer 0: the tip under the pointer, then its countdown; once it
// has run out the tip goes and the timer stops until the next move.
void onTimer(EditorScreen& screen) {
  ToolbarTips& t = screen.tips;
  const PopUpPanels& popUps = screen.windows.popUps;
  if (popUps.paletteShown())
    showSwatchTipUnderPointer(t);
  else
    showTipUnderPointer(t, popUps.anyShown());
  if (t.tipShown) --t.tipCountdown;
  if (t.tipCountdown >= 0) return;
  endTip(t);
  t.tipCountdown = 0;
}

void onMouseMove(EditorScreen& screen, const Message& message) {
  MainWindowState& m = screen.main;
  m.mouseX = message.x;
  m.mouseY = message.y;
  hideTip(screen.tips);
  screen.windows.windows.startTimer(screen.windows.mainWindow, kTipRestartMilliseconds);
}

}  // namespace

void recordMainWindowPosition(EditorScreen& screen) {
  const platform::Rect outer = screen.windows.windows.windowRect(screen.windows.mainWindow);
  screen.main.mainLeft = outer.left;
  screen.main.mainTop = outer.top;
}

std::int32_t widestTextWindow(const EditSession& e) {
  const LayoutMetrics& m = e.metrics;
  const std::int32_t band = shownBandWidth(m, e.preview.metrics.dotPitch);
  return scaledLength(e.preview.metrics, band + m.leftMargin) + kTextWindowBeyondBand;
}

ClientSize smallestMainClient(const EditSession& e) {
  const LayoutMetrics& m = e.metrics;
  const std::int32_t barsRight = std::max(kBarLeft + kMessageBarWidth, kBarLeft + kToolbarWidth);
  const std::int32_t sampleRight = kSampleLeft + m.sampleWidth;
  // A page of the sign with the band's margins above and below it, inside
  // the text entry window's border.
  const std::int32_t page = scaledLength(e.preview.metrics, m.pageHeight + 2 * m.textTop) + 4;
  return {std::max(barsRight, sampleRight) + kBarLeft, kBelowTextWindow + page};
}

void layOutMainWindow(EditorScreen& screen, std::int32_t clientWidth, std::int32_t clientHeight) {
  MainWindowState& m = screen.main;
  m.clientWidth = clientWidth;
  m.clientHeight = clientHeight;
  noteMainWindowSize(screen.windows, screen.editor.edit.view);
  const WindowSet& set = screen.windows;
  platform::Windows& w = set.windows;
  const LayoutMetrics& metrics = screen.editor.edit.metrics;

  const std::int32_t widest = widestTextWindow(screen.editor.edit);
  std::int32_t textWidth = clientWidth - kTextWindowMargin;
  if (textWidth > widest - kTextWindowBeyondBand) textWidth = widest;
  w.moveWindow(set.textWindow, {kTextWindowLeft, kTextWindowTop, textWidth,
                                clientHeight - kBelowTextWindow});
  // The overview takes what the text entry window leaves on the right.
  const std::int32_t overviewLeft = kTextWindowLeft + textWidth + kTextWindowLeft;
  screen.overview.place({overviewLeft, kTextWindowTop, clientWidth - overviewLeft - kTextWindowLeft,
                         clientHeight - kBelowTextWindow});
  w.moveWindow(set.sampleWindow, {kSampleLeft, clientHeight - kSampleAboveBottom,
                                  metrics.sampleWidth, metrics.sampleHeight});
  w.moveWindow(set.messageBar, {kBarLeft, clientHeight - kMessageBarAboveBottom,
                                kMessageBarWidth, kMessageBarHeight});
  w.moveWindow(set.toolbarBar,
               {kBarLeft, clientHeight - kToolbarAboveBottom, kToolbarWidth, kToolbarHeight});
  screen.windows.popUps.follow(popUpAnchor(screen));
  w.invalidateAll(set.mainWindow, true);
}

void mainWindowProcedure(EditorScreen& screen, const Message& message) {
  switch (message.kind) {
    case MessageKind::Destroy:
      onDestroy(screen);
      break;
    case MessageKind::Move:
      recordMainWindowPosition(screen);
      recordTipRectangles(screen.tips);
      screen.windows.popUps.follow(popUpAnchor(screen));
      break;
    case MessageKind::Size:
      layOutMainWindow(screen, message.width, message.height);
      recordTipRectangles(screen.tips);
      break;
    case MessageKind::SetFocus:
      onSetFocus(screen);
      break;
    case MessageKind::KillFocus:
      onKillFocus(screen);
      break;
    case MessageKind::Paint:
      if (message.canvas != nullptr) onPaint(screen, *message.canvas);
      break;
    case MessageKind::KeyDown:
      onKeyDown(screen, message.code);
      break;
    case MessageKind::KeyUp:
      onKeyUp(screen, message.code);
      break;
    case MessageKind::Character:
      handleKey(screen.editor.edit, message.code);
      break;
    case MessageKind::Command:
      if (message.code == kHelpCommand)
        screen.viewer.openDocument(screen.helpDocument.c_str());
      else
        menuCommand(screen, message.code);
      break;
    case MessageKind::Timer:
      onTimer(screen);
      break;
    case MessageKind::MouseMove:
      onMouseMove(screen, message);
      break;
    default:
      break;
  }
}

}  // namespace orvex
