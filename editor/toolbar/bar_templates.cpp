#include "editor/toolbar/bar_templates.h"

#include "editor/toolbar/toolbar_controls.h"

namespace orvex {
namespace {

using platform::ControlKind;
constexpr ControlKind kPicture = ControlKind::PictureButton;
constexpr ControlKind kList = ControlKind::ComboList;

// The message bar: the on/off light, First and Previous, the message number
// field (kMessageNumberField), Next and Last, New, Preview and Send All.
constexpr platform::ControlTemplate kMessageBarControls[] = {
    {kOnOffButton, kPicture, "", {0, 0, 24, 20}},
    {1072, kPicture, "", {24, 0, 48, 20}},
    {1073, kPicture, "", {48, 0, 72, 20}},
    {1074, kPicture, "", {160, 0, 184, 20}},
    {1075, kPicture, "", {184, 0, 208, 20}},
    {1078, kPicture, "", {220, 0, 244, 20}},
    {1076, kPicture, "", {250, 0, 274, 20}},
    {1077, ControlKind::PushButton, "Send All", {280, 0, 350, 20}},
};

// The attribute toolbar: Cut, Copy, Paste, Header, Animation, the three
// alignments, Fonts, Colour, Flash, then the zoom, pause, mode and size lists.
constexpr platform::ControlTemplate kToolbarControls[] = {
    {1079, kPicture, "", {0, 0, 24, 24}},
    {1080, kPicture, "", {24, 0, 48, 24}},
    {1092, kPicture, "", {48, 0, 72, 24}},
    {kHeaderButton, kPicture, "", {72, 0, 96, 24}},
    {1089, kPicture, "", {96, 0, 120, 24}},
    {kAlignLeftButton, kPicture, "", {120, 0, 144, 24}},
    {kAlignCentreButton, kPicture, "", {144, 0, 168, 24}},
    {1087, kPicture, "", {168, 0, 192, 24}},
    {1082, kPicture, "", {192, 0, 216, 24}},
    {1083, kPicture, "", {216, 0, 240, 24}},
    {kFlashButton, kPicture, "", {240, 0, 264, 24}},
    {static_cast<std::int32_t>(ToolbarList::Zoom), kList, "", {0, 28, 60, 48}},
    {static_cast<std::int32_t>(ToolbarList::Speed), kList, "", {64, 28, 144, 48}},
    {static_cast<std::int32_t>(ToolbarList::Mode), kList, "", {148, 28, 248, 48}},
    {static_cast<std::int32_t>(ToolbarList::Size), kList, "", {252, 28, 300, 48}},
};

}  // namespace

const platform::DialogTemplate kMessageBarTemplate{"SELECT", "", 350, 20, kMessageBarControls};
const platform::DialogTemplate kToolbarTemplate{"SETOOL", "", 300, 48, kToolbarControls};

}  // namespace orvex
