// signtool config: the settings and the display profile as the editor reads
// them, one "name = value" line per field.
#include <cstdio>
#include <string>

#include "tools/signtool/profile_names.h"
#include "tools/signtool/signtool.h"
#include "tools/signtool/terminal_text.h"

namespace signtool {
namespace {

void printText(const char* name, const char* value) {
  std::printf("%s = %s\n", name, terminalText(value).c_str());
}

void printNumber(const char* name, long value) { std::printf("%s = %ld\n", name, value); }

void printIndexed(const char* name, int index, long value) {
  std::printf("%s[%d] = %ld\n", name, index, value);
}

void printSettings(const orvex::EditorSettings& s) {
  printText("displayName", s.displayName);
  const char country[2] = {s.countryLetter, 0};
  printText("countryLetter", country);
  printNumber("comPort", s.comPort);
  // Which device each COM port opens, from section Ports.
  for (int i = 0; i < orvex::kComPortCount; ++i) {
    const std::string name = "portDevice[COM" + std::to_string(i + 1) + "]";
    printText(name.c_str(), s.portDevices[i]);
  }
  printNumber("windowWidth", s.windowWidth);
  printNumber("windowHeight", s.windowHeight);
  printNumber("windowX", s.windowX);
  printNumber("windowY", s.windowY);
  printNumber("zoomIndex", s.zoomIndex);
  printNumber("timeFormat", s.timeFormat);
  printNumber("dateFormat", s.dateFormat);
  for (int i = 0; i < orvex::kCharacterMapSize && s.characterMap[i].typed != 0; ++i)
    std::printf("characterMap[%d] = %u -> %u\n", i, s.characterMap[i].typed,
                s.characterMap[i].replacement);
  printText("timeSample", s.timeSample);
  printNumber("timeSampleLength", s.timeSampleLength);
  printText("dateSample", s.dateSample);
  printNumber("dateSampleLength", s.dateSampleLength);
  printText("windowTitle", s.windowTitle);
}

void printProfile(const orvex::EditorSettings& settings, const orvex::DisplayProfile& p) {
  printText("signature", p.signature);
  printNumber("matrixKind", p.matrixKind);
  printNumber("xres", p.xres);
  printNumber("yres", p.yres);
  printNumber("xchar", p.xchar);
  printNumber("ychar", p.ychar);
  printNumber("lineCount", p.lineCount);
  printNumber("messageCount", p.messageCount);
  printNumber("protocol", p.protocol);
  for (int i = 0; i < orvex::kModeCount; ++i)
    std::printf("modeEnabled[%d] = %d  (%s)\n", i, p.modeEnabled[i], modeName(i).c_str());
  for (int i = 0; i < orvex::kSpeedCount; ++i) {
    const std::string name = "speedText[" + std::to_string(i) + "]";
    printText(name.c_str(), p.speedText[i]);
  }
  printNumber("justifyLeftEnabled", p.justifyLeftEnabled);
  for (int i = 0; i < orvex::kFontKeyCount; ++i) printIndexed("fontEnabled", i, p.fontEnabled[i]);
  for (int i = 0; i < orvex::kAspectKeyCount; ++i)
    printIndexed("aspectEnabled", i, p.aspectEnabled[i]);
  for (int i = 0; i < orvex::kAnimationCount; ++i) {
    const std::string name = "animationName[" + std::to_string(i) + "]";
    printText(name.c_str(), p.animationName[i]);
  }
  const std::vector<NamedValue> colours = colourNames(settings);
  for (int i = 0; i < orvex::kColorCount; ++i)
    std::printf("colorEnabled[%d] = %d  (%s)\n", i, p.colorEnabled[i],
                terminalText(nameOf(colours, i).c_str()).c_str());
  printNumber("shadowEnabled", p.shadowEnabled);
}

}  // namespace

int configCommand(SignTool& tool) {
  if (const int status = checkArguments(tool, 0); status != kOk) return status;
  if (!loadConfiguration(tool)) return kConfigurationError;
  printSettings(tool.editor.edit.settings);
  printProfile(tool.editor.edit.settings, tool.editor.edit.profile);
  return kOk;
}

}  // namespace signtool
