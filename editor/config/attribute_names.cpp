#include "editor/config/attribute_names.h"

#include <strings.h>

#include <cstdio>

#include "platform/ini_profile.h"

namespace orvex {
namespace {

// The colour slot of each key Color0 to Color11 of the profile: the profile
// lists amber and yellow the other way round from the colour indices, as the
// settings reader maps them.
constexpr int kColourSlotOfKey[kColorCount] = {0, 1, 2, 3, 7, 5, 6, 4, 8, 9, 10, 11};

}  // namespace

std::string modeName(int mode) {
  const std::string key = kModeKeys[mode];
  return key == "Rotate s" || key == "Rotate c" ? key + "." : key;
}

std::vector<NamedValue> modeNames(const DisplayProfile& profile) {
  std::vector<NamedValue> names;
  for (int m = 0; m < kModeCount; ++m)
    if (profile.modeEnabled[m]) names.push_back({modeName(m), m});
  return names;
}

std::vector<NamedValue> colourNames(const EditorSettings& settings) {
  const std::string path = std::string(settings.displayName) + ".ini";
  std::vector<NamedValue> names;
  for (int key = 0; key < kColorCount; ++key) {
    char keyName[8];
    std::snprintf(keyName, sizeof keyName, "Color%d", key);
    char value[64];
    platform::readProfileString("Colors", keyName, "", value, sizeof value, path.c_str());
    // A colour the sign lacks is named "-" (the reader wants three letters).
    if (std::string(value).size() > 2) names.push_back({value, kColourSlotOfKey[key]});
  }
  return names;
}

std::vector<NamedValue> sizeNames(const DisplayProfile& p) {
  // Font keys ss5 ss7 sf7 sf10 ss15 sf15 ss16 sf16 ss24, as the size list.
  const bool* f = p.fontEnabled;
  std::vector<NamedValue> names;
  if (f[0]) names.push_back({"5", 0});
  if (f[1] || f[2]) names.push_back({"7", 1});
  if (f[3]) names.push_back({"10", 2});
  if (f[4] || f[5]) names.push_back({"15", 8});
  if (f[6] || f[7]) names.push_back({"16", 3});
  if (f[8]) names.push_back({"24", 4});
  return names;
}

std::vector<NamedValue> speedNames(const DisplayProfile& profile) {
  std::vector<NamedValue> names;
  for (int i = 0; i < kSpeedCount; ++i) names.push_back({profile.speedText[i], i});
  return names;
}

bool findName(const std::vector<NamedValue>& names, const std::string& name, int& value) {
  for (const NamedValue& n : names) {
    if (strcasecmp(n.name.c_str(), name.c_str()) == 0) {
      value = n.value;
      return true;
    }
  }
  return false;
}

std::string nameOf(const std::vector<NamedValue>& names, int value) {
  for (const NamedValue& n : names)
    if (n.value == value) return n.name;
  return std::to_string(value);
}

std::string listNames(const std::vector<NamedValue>& names) {
  std::string text;
  for (const NamedValue& n : names) text += (text.empty() ? "" : ", ") + n.name;
  return text;
}

}  // namespace orvex
