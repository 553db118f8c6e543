// signtool config: what the folder's editor works with, in the words its
// windows use: the sign, its port and device, the language, then what a
// message may use (modes, speeds, colours, font sizes, animations) by the
// names the toolbar and panels show, which are also the names set takes.
#include <cstdio>
#include <string>

#include "editor/app/startup.h"
#include "platform/ini_profile.h"
#include "platform/program_files.h"
#include "tools/signtool/profile_names.h"
#include "tools/signtool/signtool.h"
#include "tools/signtool/terminal_text.h"

namespace signtool {
namespace {

const char* languageOf(char countryLetter) {
  switch (countryLetter) {
    case 'F':
      return "French";
    case 'G':
      return "German";
    case 'I':
      return "Italian";
    case 'S':
      return "Spanish";
    default:
      return "English";
  }
}

void printLine(const char* label, const std::string& value) {
  std::printf("%-12s %s\n", label, terminalText(value.c_str()).c_str());
}

// "Hold, Flash, ..." or, with numbers, "1 Welcome, 2 Fish".
std::string namesOf(const std::vector<NamedValue>& names, bool numbered) {
  std::string text;
  for (const NamedValue& n : names)
    text +=
        (text.empty() ? "" : ", ") + (numbered ? std::to_string(n.value + 1) + " " : "") + n.name;
  return text.empty() ? "none" : text;
}

void printSign(const orvex::EditorSettings& s, const orvex::DisplayProfile& p) {
  printLine("Sign:", std::string(s.displayName) + " (signature " + p.signature + "), " +
                         std::to_string(p.xres) + " x " + std::to_string(p.yres) + " dots, " +
                         countOf(p.lineCount, "line") + ", up to " +
                         countOf(p.messageCount, "message") + " sent");
  const std::string port =
      s.comPort >= 1 && s.comPort <= orvex::kComPortCount
          ? "COM" + std::to_string(s.comPort) + " on " + s.portDevices[s.comPort - 1]
          : "none (COM " + std::to_string(s.comPort) + " in Editor.ini): nothing can be sent";
  printLine("Port:", port);
  std::string devices;
  for (int i = 0; i < orvex::kComPortCount; ++i)
    devices += (i ? ", COM" : "COM") + std::to_string(i + 1) + " " + s.portDevices[i];
  printLine("Devices:", devices);
  char country[64];
  platform::readProfileString("RoravoZe", "Country", "UnitedStates", country, sizeof country,
                              "Editor.ini");
  printLine("Language:", std::string(languageOf(s.countryLetter)) + " (Country " + country + ")");
  printLine("Time, date:", std::string(s.timeSample) + ", " + s.dateSample);
}

void printChoices(const orvex::Editor& e) {
  printLine("Modes:", namesOf(modeNames(e.edit.profile), false));
  std::string speeds;
  for (const NamedValue& n : speedNames(e.edit.profile))
    speeds += (speeds.empty() ? "" : ", ") + std::to_string(n.value) + " " + n.name;
  printLine("Speeds:", speeds);
  printLine("Colours:", namesOf(colourNames(e.edit.settings), false));
  printLine("Font sizes:", namesOf(sizeNames(e.edit.profile), false));
  printLine("Animations:", namesOf(animationNames(e), true));
}

}  // namespace

int configCommand(SignTool& tool) {
  if (const int status = checkArguments(tool, 0); status != kOk) return status;
  if (!loadConfiguration(tool)) return kConfigurationError;
  orvex::loadPanels(tool.editor, platform::resourceFolder().c_str());
  printSign(tool.editor.edit.settings, tool.editor.edit.profile);
  printChoices(tool.editor);
  return kOk;
}

}  // namespace signtool
