#include "setup/setup_templates.h"

namespace orvex::setup {

namespace {

using platform::ControlKind;
using platform::ControlTemplate;
using platform::kControlDisabled;

// The device list and path are wide enough for an adapter's stable name
// with the device it stands for ("usb-Prolific_Technology_Inc._USB-Serial_
// Controller-if00-port0 (ttyUSB0)"), which is what tells two adapters apart.
constexpr ControlTemplate kPortControls[] = {
    {kLabel, ControlKind::StaticText, "Com Port", {12, 16, 92, 32}},
    {kComList, ControlKind::SortedCombo, "", {100, 12, 228, 36}},
    {kLabel, ControlKind::StaticText, "Device", {12, 50, 92, 66}},
    {kDeviceList, ControlKind::ComboList, "", {100, 46, 588, 70}},
    {kDevicePath, ControlKind::Edit, "", {100, 76, 588, 100}},
    {kLabel, ControlKind::StaticText, "Display", {12, 116, 92, 132}},
    {kShownText, ControlKind::Edit, "", {100, 112, 228, 136}, kControlDisabled},
    {kNextButton, ControlKind::PushButton, "&Next", {396, 152, 488, 180}},
    {kCancelButton, ControlKind::PushButton, "&Cancel", {496, 152, 588, 180}},
};

constexpr ControlTemplate kDisplayControls[] = {
    {kLabel, ControlKind::StaticText, "Com Port", {12, 16, 92, 32}},
    {kShownText, ControlKind::Edit, "", {100, 12, 228, 36}, kControlDisabled},
    {kLabel, ControlKind::StaticText, "Display", {12, 50, 92, 66}},
    {kDisplayList, ControlKind::SortedCombo, "", {100, 46, 228, 70}},
    {kDetectButton, ControlKind::PushButton, "&Detect", {296, 44, 388, 72}},
    {kBackButton, ControlKind::PushButton, "&Back", {96, 104, 188, 132}},
    {kOkButton, ControlKind::PushButton, "&OK", {196, 104, 288, 132}},
    {kCancelButton, ControlKind::PushButton, "&Cancel", {296, 104, 388, 132}},
};

}  // namespace

const platform::DialogTemplate kPortPage{
    "102", "Messaging Software Configuration Utility V 1.1.b.2", 600, 192, kPortControls};
const platform::DialogTemplate kDisplayPage{
    "129", "    Messaging Software Configuration Utility V 1.1.b.2", 400, 144, kDisplayControls};

}  // namespace orvex::setup
