#include "editor/toolbar/popup_placement.h"

namespace orvex {
namespace {

struct PopUpShape {
  std::int32_t left;  // from the main window's left edge
  std::int32_t width, height;
  std::int32_t roomBelow;  // what must fit below the client area
  std::int32_t raise;      // how far it moves up when that does not fit
};

// Every pop-up opens 35 pixels above the bottom of the main window's client
// area. The palette and the font panels need 80 pixels below it and go up
// by their height and 20 more; the animation panel needs 150 and goes up by
// its height less 30.
constexpr std::int32_t kAboveClientBottom = 35;
constexpr PopUpShape kShapes[kPopUpCount] = {
    {300, 123, 94, 80, 94 + 20},     // the colour palette
    {112, 220, 57, 80, 57 + 20},     // the font panel of the 5-row size
    {0, 324, 106, 80, 106 + 20},     // the font panel of the other sizes
    {153, 200, 150, 150, 150 - 30},  // the animation panel, small system font
};
constexpr PopUpShape kLargeAnimationPanel{171, 265, 185, 150, 185 - 30};

}  // namespace

platform::Placement popUpPlacement(PopUp popUp, bool largeSystemFont, const PopUpAnchor& a) {
  const PopUpShape& s = popUp == PopUp::Animations && largeSystemFont
                            ? kLargeAnimationPanel
                            : kShapes[static_cast<int>(popUp)];
  std::int32_t y = a.mainTop + a.clientHeight - kAboveClientBottom;
  if (a.mainTop + a.clientHeight + s.roomBelow > a.screenHeight) y -= s.raise;
  return {a.mainLeft + s.left, y, s.width, s.height};
}

}  // namespace orvex
