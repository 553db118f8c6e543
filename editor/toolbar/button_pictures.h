#pragma once
// The pictures of the message bar's and the attribute toolbar's buttons,
// given once at start-up, once the bars exist.
namespace orvex {

class ToolbarControls;

// Every button of the two bars gets its icon: the on/off light shows on, the
// header button a header and the flash button no flashing until the first
// message shows its own. Send All keeps its caption "Send All" on the English
// bar (country letter U) and shows its picture on every other.
void setButtonPictures(ToolbarControls& toolbar, char countryLetter);

}  // namespace orvex
