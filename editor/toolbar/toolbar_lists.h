#pragma once
// The toolbar's four lists filled from the display profile, and the controls
// the profile does not offer greyed out; both once at start-up.
namespace orvex {

struct DisplayProfile;
struct EditorSettings;
class ToolbarControls;

// Size ("5", "7", "10", "16", "15", "24" as the profile's fonts allow), mode
// (the enabled modes), speed (the six speed texts) and zoom (" 50 %",
// " 75 %", "100 %"); then the zoom of the settings, size 7 (slot 1), speed 1
// and mode 0 are selected.
void fillToolbarLists(ToolbarControls& toolbar, const EditorSettings& settings,
                      const DisplayProfile& profile);

// Protocol 2: no font button. No left alignment, no flashing without the
// profile's Justify left and Character flash.
void enableToolbarFromProfile(ToolbarControls& toolbar, const DisplayProfile& profile);

}  // namespace orvex
