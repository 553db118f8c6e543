#pragma once
// The editor's settings (Editor.ini) and the capabilities of the configured
// sign (its display profile <Display>.ini), read once at start-up.
#include <cstdint>

#include "platform/ini_profile.h"
#include "serialport/serialport.h"

namespace orvex {

class Boxes;

constexpr int kModeCount = 26;
constexpr int kSpeedCount = 6;
constexpr int kFontKeyCount = 9;
constexpr int kAspectKeyCount = 4;
constexpr int kAnimationCount = 9;
constexpr int kColorCount = 12;
constexpr int kCharacterMapSize = 250;
constexpr int kComPortCount = SERIALPORT_DEVICE_COUNT;  // COM1 to COM4

struct CharacterPair {
  std::uint32_t typed = 0;  // 0: empty pair
  std::uint32_t replacement = 0;
};

struct EditorSettings {
  char displayName[16] = {};  // upper case after the profile check
  char countryLetter = 'U';
  // The COM key: 0 none, 1-4 COM1-COM4 (other values are kept as read).
  std::int32_t comPort = 0;
  // The serial device of each COM port, from section Ports (keys COM1 to
  // COM4; an empty or missing key gives /dev/ttyS0 to /dev/ttyS3).
  char portDevices[kComPortCount][SERIALPORT_DEVICE_PATH_SIZE] = {};
  std::int32_t windowWidth = 0;
  std::int32_t windowHeight = 0;
  std::int32_t windowX = 0;
  std::int32_t windowY = 0;
  std::int32_t zoomIndex = 1;
  std::int32_t timeFormat = 0;
  std::int32_t dateFormat = 0;
  // The preview shows the message's header, dimmed, above the text lines of
  // every page, as the sign shows them together (section Preview, key
  // "Header above text": 0 shows the text's pages alone).
  bool headerAboveText = true;

  CharacterPair characterMap[kCharacterMapSize] = {};

  // Texts that stand for a time or date field inside a message.
  char timeSample[16] = {};
  std::int32_t timeSampleLength = 0;
  char timeFirst = 0, timeLast = 0;
  char dateSample[16] = {};
  std::int32_t dateSampleLength = 0;
  char dateFirst = 0, dateLast = 0;

  char windowTitle[64] = {};
};

struct DisplayProfile {
  char signature[11] = {};
  std::int32_t matrixKind = 0;
  std::int32_t xres = 0, yres = 0;
  std::int32_t xchar = 0, ychar = 0;
  std::int32_t lineCount = 0;
  std::int32_t messageCount = 0;
  std::int32_t protocol = 0;
  bool modeEnabled[kModeCount] = {};
  char speedText[kSpeedCount][16] = {};
  bool justifyLeftEnabled = false;
  bool fontEnabled[kFontKeyCount] = {};
  bool aspectEnabled[kAspectKeyCount] = {};  // Normal, Wide, Double wide, Character flash
  char animationName[kAnimationCount][15] = {};
  bool colorEnabled[kColorCount] = {};
  char colorName[kColorCount][20] = {};  // by colour slot, as the profile names them
  bool shadowEnabled = false;
};

// The names of the profile's Modes keys, in the order of modeEnabled.
extern const char* const kModeKeys[kModeCount];

// Reads ./Editor.ini and the profile it names. On the first error it shows the
// fatal box (which ends the program) and returns false.
bool loadSettings(Boxes& boxes, EditorSettings& settings, DisplayProfile& profile);

// Reads the device of each COM port from section Ports of Editor.ini.
void readPortDevices(const platform::ProfileFile& editorIni, EditorSettings& settings);

void buildTimeDateSamples(EditorSettings& settings);

// The replacement of a typed code from the Fonts map, or the code itself.
std::uint32_t mapTypedCharacter(const EditorSettings& settings, std::uint32_t code);

// Writes WindowX, WindowY, WindowDX, WindowDY and Zoom to ./Editor.ini.
// When the file cannot be written, one "File error" box names it and the
// reason the system gave, and the keys behind are not tried.
void saveWindowSettings(const EditorSettings& settings, Boxes& boxes);

// Path of the settings file, as shown in the fatal box.
extern const char* const kSettingsPath;

}  // namespace orvex
