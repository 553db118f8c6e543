#pragma once
// What the pop-up panels do: the attribute toolbar's Text color, Text style
// and Animation buttons open them, and a choice on one of them sets the pen
// (colour, font and aspect) and applies it to the selection, or inserts an
// animation, the time or the date. Using a toolbar list closes the font
// panels. The font sample window shows each new pen.
#include <cstdint>

#include "editor/toolbar/popup_panels.h"

namespace orvex {

struct EditSession;

// Acts on a command of the attribute toolbar or of a pop-up panel; any
// other identifier does nothing. The bar's own part of a list choice
// (barCommand) has run before.
void popUpCommand(EditSession& session, PopUpPanels& popUps, const PopUpAnchor& anchor,
                  platform::WindowId sampleWindow, std::int32_t id);

// The slot of the fancy face that goes with the face of slot `size` (the
// second row of the font panel); the slot itself for a size without one.
int fancyPartner(int size);

}  // namespace orvex
