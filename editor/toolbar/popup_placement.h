#pragma once
// Where the pop-up panels open: below the bars, from the main window's
// position and client height, and higher up when that would put them below
// the bottom of the screen. They are windows of their own on the screen, so
// the main window places them again whenever it moves or is resized.
#include <cstdint>

#include "platform/geometry.h"

namespace orvex {

enum class PopUp { Palette, SmallSizeFonts, Fonts, Animations };
constexpr int kPopUpCount = 4;

// What the placement is measured from: the main window's outer top-left on
// the screen, its client height and the screen's height.
struct PopUpAnchor {
  std::int32_t mainLeft = 0, mainTop = 0;
  std::int32_t clientHeight = 0;
  std::int32_t screenHeight = 0;
};

// The pop-up's place and size on the screen. The animation panel is larger
// beside a system font of 19 pixels or more (largeSystemFont).
platform::Placement popUpPlacement(PopUp popUp, bool largeSystemFont, const PopUpAnchor& anchor);

}  // namespace orvex
