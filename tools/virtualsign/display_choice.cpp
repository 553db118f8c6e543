#include "tools/virtualsign/display_choice.h"

#include <strings.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "editor/config/display_list_file.h"
#include "platform/ini_profile.h"

namespace virtualsign {
namespace {

constexpr char kEditorSection[] = "RoravoZe";

std::string readValue(const std::string& path, const char* section, const char* key) {
  char value[128] = "";
  platform::readProfileString(section, key, "", value, sizeof value, path.c_str());
  return value;
}

std::string profileSignature(const std::string& folder, const std::string& displayName) {
  return readValue(folder + "/" + displayName + ".ini", "Display", "Signature");
}

bool isProfile(const std::string& folder, const std::string& displayName) {
  return !displayName.empty() &&
         std::filesystem::is_regular_file(folder + "/" + displayName + ".ini");
}

// The display types of the folder's profiles, in sorted order: every *.ini
// but Editor.ini and DispList.ini, as setup offers them.
std::vector<std::string> profileNames(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::filesystem::path& path = entry.path();
    if (!entry.is_regular_file() || strcasecmp(path.extension().c_str(), ".ini") != 0) continue;
    const std::string stem = path.stem().string();
    if (strcasecmp(stem.c_str(), "Editor") == 0 || strcasecmp(stem.c_str(), "DispList") == 0)
      continue;
    names.push_back(stem);
  }
  std::sort(names.begin(), names.end());
  return names;
}

DisplayChoice choiceOf(const std::string& folder, const std::string& displayName) {
  return {displayName, profileSignature(folder, displayName), false};
}

}  // namespace

bool configuredDisplay(const std::string& folder, DisplayChoice& choice) {
  const std::string name = readValue(folder + "/Editor.ini", kEditorSection, "Display");
  if (!isProfile(folder, name)) return false;
  choice = choiceOf(folder, name);
  choice.configured = true;
  return true;
}

bool chooseDisplay(const std::string& folder, const std::string& signature, DisplayChoice& choice,
                   std::string& error) {
  if (configuredDisplay(folder, choice)) return true;
  const std::vector<std::string> names = profileNames(folder);
  if (names.empty()) {
    error = folder + " has no display profile (<Display>.ini) to draw the sign with";
    return false;
  }
  if (!signature.empty()) {
    for (const std::string& name : names) {
      if (strcasecmp(profileSignature(folder, name).c_str(), signature.c_str()) != 0) continue;
      choice = choiceOf(folder, name);
      return true;
    }
    char listed[orvex::kDisplayTypeCapacity];
    const std::string list = folder + "/DispList.ini";
    if (orvex::lookUpDisplayType(list.c_str(), signature.c_str(), listed) ==
            orvex::DisplayListAnswer::Found &&
        isProfile(folder, listed)) {
      choice = choiceOf(folder, listed);
      return true;
    }
  }
  choice = choiceOf(folder, names.front());
  return true;
}

}  // namespace virtualsign
