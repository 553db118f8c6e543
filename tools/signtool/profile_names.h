#pragma once
// The names a user gives the attributes of a message by, from the display
// profile of the working folder: the modes it enables ("Hold" = 2), the
// colours its Colors section names ("Red" = 0), the text sizes its fonts
// offer ("7" = slot 1), its six speed texts ("Normal" = 3) and the
// animations of the editor's animation panel ("Welcome" = button 0).
#include <string>
#include <vector>

#include "editor/config/settings.h"

namespace orvex {
struct Editor;
}

namespace signtool {

struct NamedValue {
  std::string name;  // Windows-1252, as the profile has it
  int value;
};

// The name the toolbar shows for mode 0 to 25: the profile's key, with the
// full stop that the two rotate keys lack ("Rotate s.").
std::string modeName(int mode);

std::vector<NamedValue> modeNames(const orvex::DisplayProfile& profile);
// Reads the Colors section of the profile file `displayName`.ini.
std::vector<NamedValue> colourNames(const orvex::EditorSettings& settings);
// In the order of their sizes: 5, 7, 10, 15, 16, 24.
std::vector<NamedValue> sizeNames(const orvex::DisplayProfile& profile);
std::vector<NamedValue> speedNames(const orvex::DisplayProfile& profile);
// The buttons of the animation panel the editor shows for this sign, as
// its labels say, with the button's place (0 for the first); the buttons
// the panel disables are left out. Needs the panel templates loaded.
std::vector<NamedValue> animationNames(const orvex::Editor& editor);

// The value of `name` (compared without regard to case); false when the
// list has no such name.
bool findName(const std::vector<NamedValue>& names, const std::string& name, int& value);
// The name of `value`, or its number when the list has none.
std::string nameOf(const std::vector<NamedValue>& names, int value);
// "Hold, Flash, Roll in": the names of the list, for messages.
std::string listNames(const std::vector<NamedValue>& names);

}  // namespace signtool
