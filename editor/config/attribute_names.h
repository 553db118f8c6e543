#pragma once
// The names a user gives the attributes of a message by, from the display
// profile of the working folder: the modes it enables ("Hold" = 2), the
// colours its Colors section names ("Red" = 0), the text sizes its fonts
// offer ("7" = slot 1) and its six speed texts ("Normal" = 3).
#include <string>
#include <vector>

#include "editor/config/settings.h"

namespace orvex {

struct NamedValue {
  std::string name;  // Windows-1252, as the profile has it
  int value;
};

// The name the toolbar shows for mode 0 to 25: the profile's key, with the
// full stop that the two rotate keys lack ("Rotate s.").
std::string modeName(int mode);

std::vector<NamedValue> modeNames(const DisplayProfile& profile);
// Reads the Colors section of the profile file `displayName`.ini.
std::vector<NamedValue> colourNames(const EditorSettings& settings);
// In the order of their sizes: 5, 7, 10, 15, 16, 24.
std::vector<NamedValue> sizeNames(const DisplayProfile& profile);
std::vector<NamedValue> speedNames(const DisplayProfile& profile);

// The value of `name` (compared without regard to case); false when the
// list has no such name.
bool findName(const std::vector<NamedValue>& names, const std::string& name, int& value);
// The name of `value`, or its number when the list has none.
std::string nameOf(const std::vector<NamedValue>& names, int value);
// "Hold, Flash, Roll in": the names of the list, for messages.
std::string listNames(const std::vector<NamedValue>& names);

}  // namespace orvex
