#include "editor/config/settings.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "editor/config/boxes.h"
#include "editor/config/program_version.h"
#include "platform/ini_profile.h"
#include "platform/regular_file.h"

namespace orvex {

const char* const kSettingsPath = "./Editor.ini";

const char* const kModeKeys[kModeCount] = {
    "Automode",  "Flash",     "Hold",       "Interlock", "Rotate s", "Rotate c", "Roll up",
    "Roll down", "Roll left", "Roll right", "Roll in",   "Roll out", "Scroll",   "Slide",
    "Snow",      "Sparkle",   "Spray",      "Starburst", "Switch",   "Twinkle",  "Wipe up",
    "Wipe down", "Wipe left", "Wipe right", "Wipe in",   "Wipe out"};

namespace {

// The section of Editor.ini that holds the editor's own settings.
constexpr char kEditorSection[] = "RoravoZe";

// Every string value is read into a buffer of 20 bytes: at most 19 characters.
constexpr int kReadBufferSize = 20;
constexpr char kMissing[] = "err";

// Fatal error codes.
constexpr int kBadFlag = 1;
constexpr int kMissingInteger = 2;
constexpr int kMissingString = 3;
constexpr int kBadDisplayName = 6;

const char* const kFontKeys[kFontKeyCount] = {"ss5",  "ss7",  "sf7",  "sf10", "ss15",
                                              "sf15", "ss16", "sf16", "ss24"};
const char* const kAspectKeys[kAspectKeyCount] = {"Normal", "Wide", "Double wide",
                                                  "Character flash"};
const char* const kSpeedKeys[kSpeedCount] = {"Nohold", "Speed1", "Speed2",
                                             "Speed3", "Speed4", "Speed5"};
// Colour slot of each key Color0..Color11: Color4 and Color7 are crossed.
constexpr int kColorSlotOfKey[kColorCount] = {0, 1, 2, 3, 7, 5, 6, 4, 8, 9, 10, 11};

// The largest sign matrix taken, in dots: far beyond every sign made, and
// small enough that the layout's units (6 a column) and the preview's
// pictures of a line stay within their integers and a few megabytes.
constexpr std::int32_t kLargestXres = 2048;
constexpr std::int32_t kLargestYres = 512;

// Reads one INI file, read once when the reader is made, with the readers the
// settings use. The first error shows the fatal box; from then on every read
// does nothing, so no second box can appear even where the process does not
// end at once.
class SettingsReader {
 public:
  SettingsReader(Boxes& boxes, const char* path) : boxes_(boxes), path_(path), file_(path) {}

  const platform::ProfileFile& file() const { return file_; }

  bool failed() const { return failed_; }

  // A required string: missing, empty or "err" is error 3.
  template <int N>
  void requiredString(const char* section, const char* key, char (&field)[N]) {
    char value[kReadBufferSize];
    if (!read(section, key, kMissing, value)) return;
    if (value[0] == 0 || std::strcmp(value, kMissing) == 0) {
      report(kMissingString, section, key);
      return;
    }
    copyCut(field, value);
  }

  // Reads a required string into a caller buffer of the read size.
  bool requiredValue(const char* section, const char* key, char (&value)[kReadBufferSize]) {
    if (!read(section, key, kMissing, value)) return false;
    if (value[0] == 0 || std::strcmp(value, kMissing) == 0) {
      report(kMissingString, section, key);
      return false;
    }
    return true;
  }

  void stringWithDefault(const char* section, const char* key, const char* defaultValue,
                         char (&value)[kReadBufferSize]) {
    read(section, key, defaultValue, value);
  }

  // A flag: the first character "1" or "T" is true, "0" or "F" false;
  // anything else (a missing key too) is error 1.
  void flag(const char* section, const char* key, bool& field) {
    char value[kReadBufferSize];
    field = false;
    if (!read(section, key, kMissing, value)) return;
    if (value[0] == '1' || value[0] == 'T')
      field = true;
    else if (value[0] != '0' && value[0] != 'F')
      report(kBadFlag, section, key);
  }

  void requiredInteger(const char* section, const char* key, std::int32_t& field) {
    if (failed_) return;
    field = file_.readInt(section, key, -1);
    if (field == -1) report(kMissingInteger, section, key);
  }

  // A required integer that must lie in [lowest, highest]; one outside is a
  // corrupted file like a missing one, named the same way.
  void requiredIntegerWithin(const char* section, const char* key, std::int32_t lowest,
                             std::int32_t highest, std::int32_t& field) {
    requiredInteger(section, key, field);
    if (!failed_ && (field < lowest || field > highest)) report(kMissingInteger, section, key);
  }

  void optionalInteger(const char* section, const char* key, std::int32_t& field) {
    if (failed_) return;
    field = file_.readInt(section, key, -1);
    if (field == -1) field = 0;
  }

  // reportSettingsError: the fatal box naming file, section and key. A file
  // that exists but cannot be read reads as empty, which gives the box of a
  // missing key; the real cause is told beside it.
  void report(int code, const char* section, const char* key) {
    char detail[400];
    int n = std::snprintf(detail, sizeof detail, "File: %s\nSection: %s\nField: %s", path_, section,
                          key);
    if (file_.error() != 0 && n > 0 && n < static_cast<int>(sizeof detail))
      std::snprintf(detail + n, sizeof detail - n, "\n\n%s cannot be read: %s.", path_,
                    platform::fileErrorText(file_.error()));
    failed_ = true;
    boxes_.showFatalError(code, detail);
  }

  template <int N>
  static void copyCut(char (&field)[N], const char* value) {
    std::snprintf(field, N, "%s", value);
  }

 private:
  bool read(const char* section, const char* key, const char* defaultValue,
            char (&value)[kReadBufferSize]) {
    value[0] = 0;
    if (failed_) return false;
    file_.readString(section, key, defaultValue, value, kReadBufferSize);
    return true;
  }

  Boxes& boxes_;
  const char* path_;
  const platform::ProfileFile file_;
  bool failed_ = false;
};

void toUpperAscii(char* text) {
  for (; *text; ++text)
    if (*text >= 'a' && *text <= 'z') *text = static_cast<char>(*text - 'a' + 'A');
}

// A display name names a file in the working folder and nothing else.
bool isPlainFileName(const char* name) {
  if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) return false;
  return std::strpbrk(name, "/\\") == nullptr;
}

void readWindowGeometry(SettingsReader& ini, EditorSettings& s) {
  ini.optionalInteger(kEditorSection, "WindowX", s.windowX);
  ini.optionalInteger(kEditorSection, "WindowY", s.windowY);
  ini.optionalInteger(kEditorSection, "WindowDX", s.windowWidth);
  ini.optionalInteger(kEditorSection, "WindowDY", s.windowHeight);
  // The product is taken in 32 bits, as the stored values are.
  const std::int32_t area = static_cast<std::int32_t>(static_cast<std::uint32_t>(s.windowWidth) *
                                                      static_cast<std::uint32_t>(s.windowHeight));
  if (area < 100000) {
    s.windowWidth = 640;
    s.windowHeight = 480;
  }
  if (s.windowX > 2000 || s.windowY > 10000) {
    s.windowX = 10;
    s.windowY = 10;
  }
}

void readZoom(SettingsReader& ini, EditorSettings& s) {
  std::int32_t zoom = 0;
  ini.optionalInteger(kEditorSection, "Zoom", zoom);
  // Checked before the subtraction, which the smallest integer would overflow.
  s.zoomIndex = zoom >= 1 && zoom <= 3 ? zoom - 1 : 1;
}

void readCharacterMap(SettingsReader& ini, EditorSettings& s) {
  for (CharacterPair& pair : s.characterMap) pair.typed = 0;
  int used = 0;
  for (int code = 128; code <= 254; ++code) {
    char key[8];
    std::snprintf(key, sizeof key, "%d", code);
    std::int32_t value = 0;
    ini.optionalInteger("Fonts", key, value);
    if (value == 0 || used == kCharacterMapSize) continue;
    s.characterMap[used].typed = static_cast<std::uint32_t>(code);
    s.characterMap[used].replacement = static_cast<std::uint32_t>(value);
    ++used;
  }
}

void readProfile(SettingsReader& ini, EditorSettings& s, DisplayProfile& p) {
  char name[kReadBufferSize];
  if (!isPlainFileName(s.displayName)) {
    // A name with a path in it would open a file outside the working folder:
    // it is treated as a profile that does not exist.
    ini.report(kMissingString, "Display", "Name");
    return;
  }
  if (!ini.requiredValue("Display", "Name", name)) return;
  toUpperAscii(name);
  toUpperAscii(s.displayName);
  name[sizeof s.displayName - 1] = 0;  // compared as the field holds it
  if (std::strcmp(name, s.displayName) != 0) {
    ini.report(kBadDisplayName, "Display", "Name");
    return;
  }

  ini.requiredString("Display", "Signature", p.signature);
  char matrix[kReadBufferSize];
  if (ini.requiredValue("Display", "Matrix", matrix))
    p.matrixKind = (matrix[0] == '0' || matrix[0] == 'F')   ? 0
                   : (matrix[0] == '2' || matrix[0] == 'L') ? 2
                                                            : 1;
  ini.requiredIntegerWithin("Display", "Xres", 1, kLargestXres, p.xres);
  ini.requiredIntegerWithin("Display", "Yres", 1, kLargestYres, p.yres);
  ini.requiredInteger("Display", "Xchar", p.xchar);
  ini.requiredInteger("Display", "Ychar", p.ychar);
  ini.requiredInteger("Display", "Number of messages", p.messageCount);
  ini.requiredInteger("Display", "Protocol", p.protocol);
  ini.requiredInteger("Display", "Number of lines", p.lineCount);

  for (int key = 0; key < kColorCount; ++key) {
    char keyName[8];
    std::snprintf(keyName, sizeof keyName, "Color%d", key);
    char value[kReadBufferSize];
    if (!ini.requiredValue("Colors", keyName, value)) continue;
    const int slot = kColorSlotOfKey[key];
    p.colorEnabled[slot] = std::strlen(value) > 2;
    std::snprintf(p.colorName[slot], sizeof p.colorName[slot], "%s", value);
  }

  for (int m = 0; m < kModeCount; ++m) ini.flag("Modes", kModeKeys[m], p.modeEnabled[m]);
  for (int i = 0; i < kSpeedCount; ++i) ini.requiredString("Speeds", kSpeedKeys[i], p.speedText[i]);
  for (int i = 0; i < kFontKeyCount; ++i) ini.flag("Font", kFontKeys[i], p.fontEnabled[i]);
  for (int i = 0; i < kAspectKeyCount; ++i)
    ini.flag("Font aspect", kAspectKeys[i], p.aspectEnabled[i]);
  ini.flag("Font aspect", "Shadow", p.shadowEnabled);
  ini.flag("Justify", "left", p.justifyLeftEnabled);
  for (int i = 0; i < kAnimationCount; ++i) {
    char keyName[8];
    std::snprintf(keyName, sizeof keyName, "ani%d", i + 1);
    ini.requiredString("Animations", keyName, p.animationName[i]);
  }
}

}  // namespace

bool loadSettings(Boxes& boxes, EditorSettings& s, DisplayProfile& p) {
  SettingsReader ini(boxes, kSettingsPath);
  ini.requiredString(kEditorSection, "Display", s.displayName);

  char country[kReadBufferSize];
  ini.stringWithDefault(kEditorSection, "Country", "UnitedStates", country);
  s.countryLetter = country[0];

  ini.requiredInteger(kEditorSection, "COM", s.comPort);
  readPortDevices(ini.file(), s);
  readWindowGeometry(ini, s);
  readZoom(ini, s);
  readCharacterMap(ini, s);
  ini.optionalInteger("Time", "Time format", s.timeFormat);
  ini.optionalInteger("Date", "Date format", s.dateFormat);
  s.headerAboveText = ini.file().readInt("Preview", "Header above text", 1) != 0;
  if (ini.failed()) return false;

  char profilePath[kReadBufferSize + 16];
  std::snprintf(profilePath, sizeof profilePath, "./%s.ini", s.displayName);
  std::snprintf(s.windowTitle, sizeof s.windowTitle, "%s  Messaging Software - %s", s.displayName,
                kProgramVersion);

  SettingsReader profileIni(boxes, profilePath);
  readProfile(profileIni, s, p);
  return !profileIni.failed();
}

void readPortDevices(const platform::ProfileFile& ini, EditorSettings& s) {
  static const char* const kDefaultDevices[kComPortCount] = {"/dev/ttyS0", "/dev/ttyS1",
                                                             "/dev/ttyS2", "/dev/ttyS3"};
  for (int i = 0; i < kComPortCount; ++i) {
    char key[8];
    std::snprintf(key, sizeof key, "COM%d", i + 1);
    char* device = s.portDevices[i];
    ini.readString("Ports", key, kDefaultDevices[i], device, sizeof s.portDevices[i]);
    if (device[0] == '\0') std::snprintf(device, sizeof s.portDevices[i], "%s", kDefaultDevices[i]);
  }
}

void buildTimeDateSamples(EditorSettings& s) {
  SettingsReader::copyCut(s.timeSample, s.timeFormat == 1 ? "23:30" : "10:30 PM");
  SettingsReader::copyCut(s.dateSample, s.dateFormat == 1 ? "14 12 98" : "DEC. 14, 1998");
  s.timeSampleLength = static_cast<std::int32_t>(std::strlen(s.timeSample));
  s.dateSampleLength = static_cast<std::int32_t>(std::strlen(s.dateSample));
  s.timeFirst = s.timeSample[0];
  s.timeLast = s.timeSample[s.timeSampleLength - 1];
  s.dateFirst = s.dateSample[0];
  s.dateLast = s.dateSample[s.dateSampleLength - 1];
}

std::uint32_t mapTypedCharacter(const EditorSettings& s, std::uint32_t code) {
  for (const CharacterPair& pair : s.characterMap) {
    if (pair.typed == 0) break;
    if (pair.typed == code) return pair.replacement;
  }
  return code;
}

void saveWindowSettings(const EditorSettings& s, Boxes& boxes) {
  const struct {
    const char* key;
    std::int32_t value;
  } values[] = {{"WindowX", s.windowX},
                {"WindowY", s.windowY},
                {"WindowDX", s.windowWidth},
                {"WindowDY", s.windowHeight},
                {"Zoom", s.zoomIndex + 1}};
  if (platform::isReadOnlyFile(kSettingsPath)) {
    char report[200];
    std::snprintf(report, sizeof report,
                  "%s is read-only: the window position, size and zoom are not saved in it.",
                  kSettingsPath);
    boxes.showBox(report, "File error", platform::BoxButtons::Ok, platform::BoxIcon::Exclamation);
    return;
  }
  for (const auto& v : values) {
    char text[16];
    std::snprintf(text, sizeof text, "%d ", v.value);
    errno = 0;
    if (platform::writeProfileString(kEditorSection, v.key, text, kSettingsPath)) continue;
    // One box for the file, not one per key: the other keys would fail alike.
    const int error = errno;
    char report[240];
    std::snprintf(report, sizeof report,
                  "The window position, size and zoom could not be saved in %s: %s.\n"
                  "The next start may use the ones saved before.",
                  kSettingsPath,
                  error != 0 ? platform::fileErrorText(error) : "the file could not be written");
    boxes.showBox(report, "File error", platform::BoxButtons::Ok, platform::BoxIcon::Exclamation);
    return;
  }
}

}  // namespace orvex
