#include "editor/toolbar/button_pictures.h"

#include <cstdint>

#include "editor/config/texts.h"
#include "editor/toolbar/toolbar_controls.h"

namespace orvex {
namespace {

struct ButtonIcon {
  std::int32_t button;
  std::int32_t icon;
};

// The buttons whose picture never changes, and their icon resources.
constexpr ButtonIcon kFixedIcons[] = {
    {kFirstButton, 137},      {kPreviousButton, 138},  {kNextButton, 139},
    {kLastButton, 140},       {kNewButton, 194},       {kPreviewButton, 145},
    {kCutButton, 142},        {kCopyButton, 143},      {kPasteButton, 144},
    {kAnimationButton, 150},  {kAlignLeftButton, 151}, {kAlignCentreButton, 152},
    {kAlignRightButton, 153}, {kTextStyleButton, 174}, {kTextColourButton, 156},
};

constexpr std::int32_t kSendAllIcon = 175;

}  // namespace

void setButtonPictures(ToolbarControls& toolbar, char countryLetter) {
  for (const ButtonIcon& b : kFixedIcons) toolbar.showIcon(b.button, b.icon);
  toolbar.showOnOffIcon(true);
  toolbar.showHeaderIcon(true);
  toolbar.showFlashIcon(false);
  if (countryLetter != kEnglish) toolbar.showIcon(kSendAllButton, kSendAllIcon);
}

}  // namespace orvex
