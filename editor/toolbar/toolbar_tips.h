#pragma once
// The tips of the message bar and the attribute toolbar: when the pointer
// rests on one of their 23 buttons and lists, a small white box below it
// says what the control does, in the interface language, and goes again a
// few ticks of the main window's timer 0 later. The box is the tip window,
// a borderless pop-up dialog (template "TIPS") owned by the main window.
//
// The main window drives it: every tick of timer 0 runs showTipUnderPointer
// and counts the tip down, every mouse move over a bar runs
// hideTipIfOutside, every move or resize of the main window runs
// recordTipRectangles, and every bar command ends the tip (endTip).
#include <array>
#include <cstdint>

#include "editor/toolbar/popup_panels.h"
#include "platform/panel_templates.h"
#include "platform/window.h"

namespace orvex {

struct DisplayProfile;

constexpr int kTipControlCount = 23;
// Tip kTipControlCount + k names colour slot k: the swatch of palette
// button kFirstPaletteButton + k, while the palette is open.
constexpr int kSwatchTipCount = kPaletteButtonCount;
// Tip k says information text kFirstTipText + k.
constexpr int kFirstTipText = 10;
// A tip shown stays for this many further ticks of timer 0.
constexpr std::int32_t kTipCountdownTicks = 5;
// The tip window: text width plus kTipWidthBeyondText wide, kTipHeight
// high (more when the status font's line is taller than 15 pixels), the
// text at (2, 0).
constexpr std::int32_t kTipWidthBeyondText = 10;
constexpr std::int32_t kTipHeight = 17;
constexpr std::int32_t kTipHeightBeyondLine = 2;
// The left and top edges of a control's rectangle reach this far out.
constexpr std::int32_t kTipRectangleMargin = 3;

// A control with a tip: on the message bar or on the attribute toolbar.
struct TipControl {
  bool onMessageBar;
  std::int32_t id;
};
// In the order the rectangles are tested: the first that holds the
// pointer wins.
extern const std::array<TipControl, kTipControlCount> kTipControls;

class ToolbarTips {
 public:
  // Creates the tip window (hidden) as a pop-up of `mainWindow`, from the
  // template "TIPS" of `panels`; without it there are no tips. The tips are
  // the information texts of `language`; they are drawn in `font`, which
  // must outlive the tips.
  ToolbarTips(platform::Windows& windows, const platform::PanelTemplates& panels,
              platform::WindowId mainWindow, platform::WindowId messageBar,
              platform::WindowId toolbar, char language, const platform::Font& font);
  ToolbarTips(const ToolbarTips&) = delete;
  ToolbarTips& operator=(const ToolbarTips&) = delete;

  platform::Windows& windows;
  const platform::WindowId mainWindow, messageBar, toolbar;
  const char language;
  const platform::Font& font;
  const platform::WindowId tipWindow;

  bool tipShown = false;
  std::int32_t tipCountdown = 0;
  int shownIndex = 0;  // the tip control (or swatch) whose text the window shows
  // The controls' rectangles on the screen, as last recorded, then the
  // swatches' as the pointer last found them.
  std::array<platform::Rect, kTipControlCount + kSwatchTipCount> rectangles{};
  // The palette whose swatches have tips, and the profile that names their
  // colours; none: no swatch tips.
  platform::WindowId palette = platform::kNoWindow;
  const DisplayProfile* profile = nullptr;
};

// Takes each tip control's screen rectangle, its left and top edges moved
// out by 3 pixels; a control that does not exist keeps the rectangle it had.
void recordTipRectangles(ToolbarTips& tips);

// A tick of timer 0. While a pop-up panel is open nothing happens. Else the
// first rectangle that holds the pointer (edges excluded) shows its tip
// below the control, centred on it, unless that tip is shown already; the
// countdown starts again at 5 and the keyboard focus goes back to the main
// window. With the pointer on no tip control the tip is hidden.
void showTipUnderPointer(ToolbarTips& tips, bool popUpOpen);

// A tick of timer 0 while the palette is open: the swatch under the pointer
// shows its colour's name below it, as a control shows its tip; on no
// swatch the tip is hidden.
void showSwatchTipUnderPointer(ToolbarTips& tips);

// A mouse move over a bar: unless a pop-up panel is open, a pointer on no
// tip control hides the tip.
void hideTipIfOutside(ToolbarTips& tips, bool popUpOpen);

// The text of the tip the window shows (or last showed).
const char* shownTipText(const ToolbarTips& tips);

// Hides the tip window; no tip is shown.
void hideTip(ToolbarTips& tips);

// A command of a bar: the tip goes and timer 0 stops until the next move.
void endTip(ToolbarTips& tips);

// The tip window's procedure: its paint fills it white and draws the text
// in black.
void tipWindowProc(ToolbarTips& tips, const platform::Message& message);

}  // namespace orvex
