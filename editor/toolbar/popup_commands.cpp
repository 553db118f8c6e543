#include "editor/toolbar/popup_commands.h"

#include "editor/store/edit_session.h"
#include "editor/store/editing.h"
#include "editor/store/editing_support.h"
#include "editor/store/line_breaking.h"
#include "editor/toolbar/toolbar_controls.h"

namespace orvex {
namespace {

constexpr int kOwnFaceRow = kAspectsPerRow;        // positions 5 to 9
constexpr int kFancyFaceRow = 2 * kAspectsPerRow;  // positions 10 to 14

// The font sample window shows the pen.
void repaintSample(const PopUpPanels& popUps, platform::WindowId sampleWindow) {
  if (sampleWindow != platform::kNoWindow) popUps.windows().invalidateAll(sampleWindow, true);
}

void chooseColour(EditSession& e, PopUpPanels& popUps, platform::WindowId sample, int k) {
  popUps.hide(PopUp::Palette);
  e.store.penColor = k;
  applyColor(e);
  repaintSample(popUps, sample);
  e.view.changes.focusMain = true;
}

void chooseFont(EditSession& e, PopUpPanels& popUps, platform::WindowId sample, int j) {
  MessageStore& s = e.store;
  popUps.hideFontPanels();
  if (j >= kOwnFaceRow) s.penFont = s.penSize;
  if (j >= kFancyFaceRow) s.penFont = fancyPartner(s.penSize);
  s.penAspect = j % kAspectsPerRow;
  applyFontAspect(e);
  repaintSample(popUps, sample);
  reflow(e);
  e.view.changes.focusMain = true;
}

void chooseAnimation(EditSession& e, PopUpPanels& popUps, int j) {
  popUps.hide(PopUp::Animations);
  if (j == kTimeFieldPosition)
    insertTimeField(e);
  else if (j == kDateFieldPosition)
    insertDateField(e);
  else
    insertAnimation(e, j);
  e.view.changes.focusMain = true;
}

}  // namespace

int fancyPartner(int size) {
  switch (size) {
    case 1:
      return 5;
    case 3:
      return 6;
    case 4:
      return 7;
    case 8:
      return 9;
    default:
      return size;
  }
}

void popUpCommand(EditSession& e, PopUpPanels& popUps, const PopUpAnchor& anchor,
                  platform::WindowId sampleWindow, std::int32_t id) {
  switch (id) {
    case kTextColourButton:
      return popUps.open(PopUp::Palette, anchor);
    case kTextStyleButton:
      return popUps.open(PopUpPanels::currentFontPanel(e.store.penSize), anchor);
    case kAnimationButton:
      return popUps.open(PopUp::Animations, anchor);
    // A list closes the font panels whichever of them is open: the size
    // list may just have changed which one is the current one.
    case static_cast<std::int32_t>(ToolbarList::Size):
      repaintSample(popUps, sampleWindow);
      return popUps.hideFontPanels();
    case static_cast<std::int32_t>(ToolbarList::Speed):
    case static_cast<std::int32_t>(ToolbarList::Mode):
    case static_cast<std::int32_t>(ToolbarList::Zoom):
      return popUps.hideFontPanels();
    default:
      break;
  }
  if (id >= kFirstPaletteButton && id < kFirstPaletteButton + kPaletteButtonCount)
    return chooseColour(e, popUps, sampleWindow, id - kFirstPaletteButton);
  if (const int j = buttonPosition(kFontButtons, id); j >= 0)
    return chooseFont(e, popUps, sampleWindow, j);
  if (const int j = buttonPosition(kAnimationButtons, id); j >= 0)
    return chooseAnimation(e, popUps, j);
}

}  // namespace orvex
