#include "editor/toolbar/bar_templates.h"

#include "editor/toolbar/toolbar_controls.h"

namespace orvex {
namespace {

using platform::ControlKind;
constexpr ControlKind kPicture = ControlKind::PictureButton;
constexpr ControlKind kList = ControlKind::ComboList;

// The message bar: the on/off light, First and Previous, the message number
// field (kMessageNumberField), Next and Last, New, Preview and Send All. Its
// buttons show pictures only (setButtonPictures); Send All keeps the caption
// that the English bar shows in place of its picture.
constexpr platform::ControlTemplate kMessageBarControls[] = {
    {kOnOffButton, kPicture, "", {0, 0, 30, 20}},
    {kFirstButton, kPicture, "", {30, 0, 55, 20}},
    {kPreviousButton, kPicture, "", {55, 0, 80, 20}},
    {kNextButton, kPicture, "", {160, 0, 185, 20}},
    {kLastButton, kPicture, "", {185, 0, 210, 20}},
    {kNewButton, kPicture, "", {215, 0, 255, 20}},
    {kPreviewButton, kPicture, "", {260, 0, 320, 20}},
    {kSendAllButton, kPicture, "Send All", {325, 0, 400, 20}},
};

// The attribute toolbar: Cut, Copy, Paste, Header, Animation, the three
// alignments, Fonts, Colour, Flash, then the zoom, pause, mode and size lists.
// The signs align to the left or the centre only: Align right stays greyed.
constexpr platform::ControlTemplate kToolbarControls[] = {
    {kCutButton, kPicture, "Cut", {0, 0, 30, 24}},
    {kCopyButton, kPicture, "Copy", {30, 0, 60, 24}},
    {kPasteButton, kPicture, "Paste", {60, 0, 90, 24}},
    {kHeaderButton, kPicture, "Hdr", {90, 0, 120, 24}},
    {kAnimationButton, kPicture, "Ani", {120, 0, 150, 24}},
    {kAlignLeftButton, kPicture, "L", {150, 0, 180, 24}},
    {kAlignCentreButton, kPicture, "C", {180, 0, 210, 24}},
    {kAlignRightButton, kPicture, "R", {210, 0, 240, 24}, platform::kControlDisabled},
    {kTextStyleButton, kPicture, "Font", {240, 0, 270, 24}},
    {kTextColourButton, kPicture, "Col", {270, 0, 300, 24}},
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
