#pragma once
// The names a user gives the attributes of a message by (attribute_names.h),
// and the animations of the editor's animation panel ("Welcome" = button 0).
#include <vector>

#include "editor/config/attribute_names.h"

namespace orvex {
struct Editor;
}

namespace signtool {

using orvex::colourNames;
using orvex::findName;
using orvex::listNames;
using orvex::modeNames;
using orvex::NamedValue;
using orvex::nameOf;
using orvex::sizeNames;
using orvex::speedNames;

// The buttons of the animation panel the editor shows for this sign, as
// its labels say, with the button's place (0 for the first); the buttons
// the panel disables are left out. Needs the panel templates loaded.
std::vector<NamedValue> animationNames(const orvex::Editor& editor);

}  // namespace signtool
