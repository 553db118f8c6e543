#pragma once
// The message bar and the attribute toolbar as headless dialogs holding the
// controls that the message store touches, with the toolbar controls over
// them: the lists (zoom, speed, mode, size), the on/off light, the header,
// flash and alignment buttons.
#include "editor/toolbar/toolbar_controls.h"
#include "platform/headless/headless_windows.h"

namespace testing_support {

inline constexpr platform::ControlTemplate kMessageBarControls[] = {
    {orvex::kOnOffButton, platform::ControlKind::PictureButton, "", {0, 0, 20, 20}},
};

inline constexpr platform::ControlTemplate kToolbarControls[] = {
    {1000, platform::ControlKind::ComboList, "", {0, 0, 60, 20}},
    {1001, platform::ControlKind::ComboList, "", {60, 0, 120, 20}},
    {1002, platform::ControlKind::ComboList, "", {120, 0, 180, 20}},
    {1020, platform::ControlKind::ComboList, "", {180, 0, 240, 20}},
    {orvex::kHeaderButton, platform::ControlKind::PictureButton, "", {0, 25, 20, 45}},
    {orvex::kFlashButton, platform::ControlKind::PictureButton, "", {20, 25, 40, 45}},
    {orvex::kAlignLeftButton, platform::ControlKind::PictureButton, "", {40, 25, 60, 45}},
    {orvex::kAlignCentreButton, platform::ControlKind::PictureButton, "", {60, 25, 80, 45}},
};

inline constexpr platform::DialogTemplate kMessageBarTemplate{"SELECT", "", 400, 20,
                                                              kMessageBarControls};
inline constexpr platform::DialogTemplate kToolbarTemplate{"SETOOL", "", 330, 53, kToolbarControls};

struct HeadlessBars {
  platform::WindowId messageBar;
  platform::WindowId toolbarDialog;
  orvex::ToolbarControls toolbar;

  HeadlessBars(platform::HeadlessWindows& windows, platform::WindowId mainWindow)
      : messageBar(windows.createDialog(kMessageBarTemplate, mainWindow,
                                        platform::DialogPlacement::Child, {})),
        toolbarDialog(windows.createDialog(kToolbarTemplate, mainWindow,
                                           platform::DialogPlacement::Child, {})),
        toolbar(windows, messageBar, toolbarDialog) {}
};

}  // namespace testing_support
