#pragma once
// Which files of the working folder the display page offers as display
// types, and under which name.
#include "editor/config/settings.h"

namespace orvex::setup {

// The longest display type name that the editor keeps whole.
constexpr int kDisplayNameCapacity = sizeof(EditorSettings::displayName);

// The display type that the file `fileName` (one that matched "*.ini")
// holds: its name without the ".ini", exactly as the editor then opens it
// (".\<name>.ini"), blanks and hyphens included. False for the two files
// that are no display profiles (Editor.ini and DispList.ini, in any letter
// case) and for a file the editor could not open by that name: an
// extension in other letters than ".ini", or a name that is empty, longer
// than the editor keeps, with a blank at either end (the INI reader drops
// those) or with a control character.
bool offeredDisplayName(const char* fileName, char (&name)[kDisplayNameCapacity]);

// Whether `text` begins with `prefix`, letters compared without regard to
// case, as the pages select list entries.
bool beginsWithIgnoringCase(const char* text, const char* prefix);

}  // namespace orvex::setup
