#include "editor/toolbar/bar_templates.h"

#include "editor/toolbar/toolbar_controls.h"

namespace orvex {
namespace {

using platform::ControlKind;
constexpr ControlKind kPicture = ControlKind::PictureButton;
constexpr ControlKind kList = ControlKind::ComboList;

// The message bar: the on/off light, First and Previous, the message number
// field (kMessageNumberField), Next and Last, New, Preview and Send All. The
// texts stand in for the buttons' pictures where a picture is missing.
constexpr platform::ControlTemplate kMessageBarControls[] = {
    {kOnOffButton, kPicture, "On", {0, 0, 30, 20}},
    {1072, kPicture, "|<", {30, 0, 55, 20}},
    {1073, kPicture, "<", {55, 0, 80, 20}},
    {1074, kPicture, ">", {160, 0, 185, 20}},
    {1075, kPicture, ">|", {185, 0, 210, 20}},
    {1078, kPicture, "New", {215, 0, 255, 20}},
    {1076, kPicture, "Preview", {260, 0, 320, 20}},
    {1077, ControlKind::PushButton, "Send All", {325, 0, 400, 20}},
};

// The attribute toolbar: Cut, Copy, Paste, Header, Animation, the three
// alignments, Fonts, Colour, Flash, then the zoom, pause, mode and size lists.
constexpr platform::ControlTemplate kToolbarControls[] = {
    {1079, kPicture, "Cut", {0, 0, 30, 24}},
    {1080, kPicture, "Copy", {30, 0, 60, 24}},
    {1092, kPicture, "Paste", {60, 0, 90, 24}},
    {kHeaderButton, kPicture, "Hdr", {90, 0, 120, 24}},
    {1089, kPicture, "Ani", {120, 0, 150, 24}},
    {kAlignLeftButton, kPicture, "L", {150, 0, 180, 24}},
    {kAlignCentreButton, kPicture, "C", {180, 0, 210, 24}},
    {1087, kPicture, "R", {210, 0, 240, 24}},
    {1082, kPicture, "Font", {240, 0, 270, 24}},
    {1083, kPicture, "Col", {270, 0, 300, 24}},
    {kFlashButton, kPicture, "Fl", {300, 0, 330, 24}},
    {static_cast<std::int32_t>(ToolbarList::Zoom), kList, "", {0, 29, 70, 52}},
    {static_cast<std::int32_t>(ToolbarList::Speed), kList, "", {72, 29, 158, 52}},
    {static_cast<std::int32_t>(ToolbarList::Mode), kList, "", {160, 29, 270, 52}},
    {static_cast<std::int32_t>(ToolbarList::Size), kList, "", {272, 29, 330, 52}},
};

}  // namespace

const platform::DialogTemplate kMessageBarTemplate{"SELECT", "", 400, 20, kMessageBarControls};
const platform::DialogTemplate kToolbarTemplate{"SETOOL", "", 330, 53, kToolbarControls};

}  // namespace orvex
