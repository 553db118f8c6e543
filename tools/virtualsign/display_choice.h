#pragma once
// Which display type the virtual sign is, so that it can stand alone: the
// one the working folder's Editor.ini names when its profile is there; in a
// folder that setup has not configured yet, the profile whose Signature is
// the sign's --signature, or the one DispList.ini gives for it, or else the
// first profile of the folder.
#include <string>

namespace virtualsign {

struct DisplayChoice {
  std::string displayName;  // the profile is displayName + ".ini"
  std::string signature;    // the profile's Signature
  bool configured = false;  // Editor.ini names it
};

// False, with `error`, when the folder has no display profile at all.
// `signature`: the sign's --signature, or empty.
bool chooseDisplay(const std::string& folder, const std::string& signature, DisplayChoice& choice,
                   std::string& error);

// The display type Editor.ini of `folder` names, when its profile is there;
// false otherwise.
bool configuredDisplay(const std::string& folder, DisplayChoice& choice);

}  // namespace virtualsign
