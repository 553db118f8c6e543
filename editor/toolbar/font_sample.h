#pragma once
// The font sample window beside the toolbar: "ABC" in LED dots in the pen's
// colour, font and aspect, so the user sees what the next typed characters
// will look like. The pop-up panels and the size list repaint it.
#include "platform/messages.h"

namespace orvex {

struct EditSession;

// Paints the sample; every other message gets the default handling.
void fontSampleWindowProc(EditSession& session, const platform::Message& message);

}  // namespace orvex
