#include "editor/config/settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "editor/config/layout_metrics.h"
#include "editor/config/program_version.h"
#include "platform/ini_profile.h"
#include "tests/support/editor_fixture.h"
#include "tests/support/full_disk.h"
#include "tests/support/unreadable_file.h"

namespace orvex {
namespace {

using testing_support::readFile;
using testing_support::writeFile;

// A complete profile named `name`. Each "Key=value" line of `overrides`
// replaces the line of that key (every key of a profile is unique).
std::string profileText(const std::string& name, const std::string& overrides = "") {
  std::string t = "[Display]\nName=" + name +
                  "\nSignature=2416\nMatrix=1\nXres=96\nYres=16\nXchar=6\nYchar=8\n"
                  "Number of messages=100\nProtocol=1\nNumber of lines=2\n[Colors]\n";
  for (int i = 0; i < 12; ++i) t += "Color" + std::to_string(i) + "=Colour\n";
  t += "[Modes]\n";
  for (const char* key : kModeKeys) t += std::string(key) + "=T\n";
  t += "[Speeds]\nNohold=No hold\nSpeed1=1\nSpeed2=2\nSpeed3=3\nSpeed4=4\nSpeed5=5\n"
       "[Font]\nss5=1\nss7=1\nsf7=0\nsf10=1\nss15=0\nsf15=0\nss16=1\nsf16=1\nss24=0\n"
       "[Font aspect]\nNormal=1\nWide=1\nDouble wide=0\nCharacter flash=F\nShadow=T\n"
       "[Justify]\nleft=1\n[Animations]\n";
  for (int i = 1; i <= 9; ++i) t += "ani" + std::to_string(i) + "=Anim" + std::to_string(i) + "\n";
  std::size_t from = 0;
  while (from < overrides.size()) {
    std::size_t end = overrides.find('\n', from);
    if (end == std::string::npos) end = overrides.size();
    const std::string line = overrides.substr(from, end - from);
    from = end + 1;
    const std::string key = "\n" + line.substr(0, line.find('=') + 1);
    const std::size_t at = t.find(key);
    if (at != std::string::npos) t.replace(at + 1, t.find('\n', at + 1) - at - 1, line);
  }
  return t;
}

struct SettingsTest : ::testing::Test {
  testing_support::EditorFixture f;

  void writeEditorIni(const std::string& roravoze, const std::string& rest = "") {
    writeFile("Editor.ini", "[RoravoZe]\n" + roravoze + rest);
  }
  bool load() {
    return loadSettings(f.editor->edit.boxes, f.editor->edit.settings, f.editor->edit.profile);
  }
  const EditorSettings& s() const { return f.editor->edit.settings; }
  const DisplayProfile& p() const { return f.editor->edit.profile; }
  // The one fatal box the load showed.
  void expectFatal(int code, const std::string& file, const std::string& section,
                   const std::string& key) {
    ASSERT_EQ(f.boxes.log().size(), 1u);
    EXPECT_EQ(f.boxes.log()[0].caption, "Fatal Error # " + std::to_string(code));
    const std::string detail = "File: " + file + "\nSection: " + section + "\nField: " + key;
    const std::string& text = f.boxes.log()[0].text;
    EXPECT_EQ(text.substr(text.size() - detail.size()), detail);
    EXPECT_TRUE(f.process.ended());
    EXPECT_EQ(f.process.status(), 0);
  }
};

TEST_F(SettingsTest, LoadsACompleteConfiguration) {
  writeEditorIni(
      "Display=abc\nCountry=Germany\nCOM=2\nZoom=3\n",
      "[Time]\nTime format=1\n[Date]\nDate format=2\n[Fonts]\n130=233\n131=0\n233=130\n"
      "[Ports]\nCOM2=/dev/serial/by-id/usb-Sign_Adapter_0042-if00-port0\nCOM3=\n");
  writeFile("abc.ini", profileText("ABC"));
  ASSERT_TRUE(load());
  EXPECT_TRUE(f.boxes.log().empty());
  EXPECT_EQ(s().comPort, 2);
  EXPECT_EQ(s().countryLetter, 'G');
  // A device path longer than any other value; an empty or missing key
  // gives the port's default.
  EXPECT_STREQ(s().portDevices[1], "/dev/serial/by-id/usb-Sign_Adapter_0042-if00-port0");
  EXPECT_STREQ(s().portDevices[0], "/dev/ttyS0");
  EXPECT_STREQ(s().portDevices[2], "/dev/ttyS2");
  EXPECT_STREQ(s().portDevices[3], "/dev/ttyS3");
  EXPECT_STREQ(s().displayName, "ABC");
  EXPECT_EQ(s().windowTitle, std::string("abc  Messaging Software - ") + kProgramVersion);
  EXPECT_EQ(s().zoomIndex, 2);
  EXPECT_STREQ(p().signature, "2416");
  EXPECT_EQ(p().matrixKind, 1);
  EXPECT_EQ(p().xres, 96);
  EXPECT_EQ(p().lineCount, 2);
  EXPECT_EQ(p().protocol, 1);
  EXPECT_TRUE(p().fontEnabled[0]);
  EXPECT_FALSE(p().fontEnabled[2]);
  EXPECT_FALSE(p().aspectEnabled[3]);
  EXPECT_TRUE(p().shadowEnabled);
  EXPECT_TRUE(p().justifyLeftEnabled);
  EXPECT_STREQ(p().speedText[0], "No hold");
  EXPECT_STREQ(p().animationName[8], "Anim9");

  EXPECT_EQ(mapTypedCharacter(s(), 130), 233u);
  EXPECT_EQ(mapTypedCharacter(s(), 131), 131u);  // value 0 adds nothing
  EXPECT_EQ(mapTypedCharacter(s(), 233), 130u);
  EXPECT_EQ(mapTypedCharacter(s(), 255), 255u);

  buildTimeDateSamples(f.editor->edit.settings);
  EXPECT_STREQ(s().timeSample, "23:30");
  EXPECT_EQ(s().timeSampleLength, 5);
  EXPECT_STREQ(s().dateSample, "DEC. 14, 1998");
  EXPECT_EQ(s().dateSampleLength, 13);
  EXPECT_EQ(s().dateFirst, 'D');
  EXPECT_EQ(s().dateLast, '8');
}

TEST_F(SettingsTest, TwelveHourClockAndNumericDate) {
  EditorSettings& settings = f.editor->edit.settings;
  settings.timeFormat = 0;
  settings.dateFormat = 1;
  buildTimeDateSamples(settings);
  EXPECT_STREQ(settings.timeSample, "10:30 PM");
  EXPECT_EQ(settings.timeSampleLength, 8);
  EXPECT_EQ(settings.timeLast, 'M');
  EXPECT_STREQ(settings.dateSample, "14 12 98");
  EXPECT_EQ(settings.dateSampleLength, 8);
}

TEST_F(SettingsTest, MissingEditorIniNamesItsFirstField) {
  EXPECT_FALSE(load());
  expectFatal(3, "./Editor.ini", "RoravoZe", "Display");
}

struct FatalRow {
  const char* name;
  std::string editorIni;
  std::string profile;  // written as abc.ini when not empty
  int code;
  const char* file;
  const char* section;
  const char* key;
};

TEST_F(SettingsTest, EachFatalErrorNamesFileSectionAndKey) {
  const FatalRow rows[] = {
      {"missing_com", "Display=abc\n", profileText("abc"), 2, "./Editor.ini", "RoravoZe", "COM"},
      {"empty_display", "Display=\nCOM=1\n", "", 3, "./Editor.ini", "RoravoZe", "Display"},
      {"display_err", "Display=err\nCOM=1\n", "", 3, "./Editor.ini", "RoravoZe", "Display"},
      {"missing_profile", "Display=abc\nCOM=1\n", "", 3, "./abc.ini", "Display", "Name"},
      {"profile_with_every_key_missing", "Display=abc\nCOM=1\n", "; nothing\n", 3, "./abc.ini",
       "Display", "Name"},
      {"other_name", "Display=abc\nCOM=1\n", profileText("abd"), 6, "./abc.ini", "Display", "Name"},
      {"lower_case_flag", "Display=abc\nCOM=1\n", profileText("abc", "Hold=t\n"), 1, "./abc.ini",
       "Modes", "Hold"},
      {"missing_integer", "Display=abc\nCOM=1\n", profileText("abc", "Xres=\n"), 2, "./abc.ini",
       "Display", "Xres"},
      {"missing_colour", "Display=abc\nCOM=1\n", profileText("abc", "Color5=\n"), 3, "./abc.ini",
       "Colors", "Color5"},
      {"path_in_display_name", "Display=../abc\nCOM=1\n", "", 3, "./../abc.ini", "Display", "Name"},
      {"dot_dot_display_name", "Display=..\nCOM=1\n", "", 3, "./...ini", "Display", "Name"},
      // Matrix sizes no sign has: the layout's units (6 a column) overflow,
      // the preview's canvas is empty or takes gigabytes.
      {"xres_zero", "Display=abc\nCOM=1\n", profileText("abc", "Xres=0\n"), 2, "./abc.ini",
       "Display", "Xres"},
      {"xres_negative", "Display=abc\nCOM=1\n", profileText("abc", "Xres=-80\n"), 2, "./abc.ini",
       "Display", "Xres"},
      {"xres_just_too_wide", "Display=abc\nCOM=1\n", profileText("abc", "Xres=2049\n"), 2,
       "./abc.ini", "Display", "Xres"},
      {"xres_overflowing_the_layout", "Display=abc\nCOM=1\n",
       profileText("abc", "Xres=357913942\n"), 2, "./abc.ini", "Display", "Xres"},
      {"yres_zero", "Display=abc\nCOM=1\n", profileText("abc", "Yres=0\n"), 2, "./abc.ini",
       "Display", "Yres"},
      {"yres_just_too_high", "Display=abc\nCOM=1\n", profileText("abc", "Yres=513\n"), 2,
       "./abc.ini", "Display", "Yres"},
  };
  for (const FatalRow& row : rows) {
    SCOPED_TRACE(row.name);
    testing_support::EditorFixture fresh;
    writeFile("Editor.ini", "[RoravoZe]\n" + row.editorIni);
    if (!row.profile.empty()) writeFile("abc.ini", row.profile);
    EXPECT_FALSE(loadSettings(fresh.editor->edit.boxes, fresh.editor->edit.settings,
                              fresh.editor->edit.profile));
    ASSERT_EQ(fresh.boxes.log().size(), 1u);
    EXPECT_EQ(fresh.boxes.log()[0].caption, "Fatal Error # " + std::to_string(row.code));
    const std::string detail =
        std::string("File: ") + row.file + "\nSection: " + row.section + "\nField: " + row.key;
    const std::string& text = fresh.boxes.log()[0].text;
    ASSERT_GE(text.size(), detail.size());
    EXPECT_EQ(text.substr(text.size() - detail.size()), detail);
    EXPECT_TRUE(fresh.process.ended());
  }
}

TEST_F(SettingsTest, BinaryAndOverlongSettingsFilesGiveTheSpecifiedBox) {
  std::string garbage;
  for (int i = 0; i < 5000; ++i) garbage += static_cast<char>((i * 37) % 256);
  writeFile("Editor.ini", garbage);
  EXPECT_FALSE(load());
  expectFatal(3, "./Editor.ini", "RoravoZe", "Display");

  testing_support::EditorFixture fresh;
  writeFile("Editor.ini", "[RoravoZe]\nDisplay=" + std::string(100000, 'A') + "\nCOM=1\n");
  EXPECT_FALSE(loadSettings(fresh.editor->edit.boxes, fresh.editor->edit.settings,
                            fresh.editor->edit.profile));
  ASSERT_EQ(fresh.boxes.log().size(), 1u);
  EXPECT_NE(fresh.boxes.log()[0].text.find("File: ./AAAAAAAAAAAAAAA.ini\n"), std::string::npos);
}

TEST_F(SettingsTest, ADisplayNameWithAPathOpensNothingOutsideTheFolder) {
  // A valid profile one folder up must not be read.
  std::filesystem::create_directory("inner");
  writeFile("outer.ini", profileText("../outer"));
  std::filesystem::current_path("inner");
  writeEditorIni("Display=../outer\nCOM=1\n");
  EXPECT_FALSE(load());
  EXPECT_EQ(f.boxes.log()[0].caption, "Fatal Error # 3");
  std::filesystem::current_path("..");
}

TEST_F(SettingsTest, WindowGeometryAndZoomAreRepaired) {
  const struct {
    const char* name;
    std::string keys;
    int x, y, width, height, zoom;
  } rows[] = {
      {"small_area", "WindowDX=300\nWindowDY=300\n", 0, 0, 640, 480, 1},
      {"area_99900_repaired", "WindowDX=333\nWindowDY=300\n", 0, 0, 640, 480, 1},
      {"area_100000_kept", "WindowDX=400\nWindowDY=250\n", 0, 0, 400, 250, 1},
      {"x_too_far", "WindowX=2001\nWindowY=0\nWindowDX=800\nWindowDY=600\n", 10, 10, 800, 600, 1},
      {"y_10000_kept", "WindowX=5\nWindowY=10000\nWindowDX=800\nWindowDY=600\n", 5, 10000, 800, 600,
       1},
      {"y_too_far", "WindowX=5\nWindowY=10001\nWindowDX=800\nWindowDY=600\n", 10, 10, 800, 600, 1},
      {"negative_kept", "WindowX=-20\nWindowY=-5\nWindowDX=800\nWindowDY=600\n", -20, -5, 800, 600,
       1},
      {"zoom_0", "Zoom=0\n", 0, 0, 640, 480, 1},
      {"zoom_1", "Zoom=1\n", 0, 0, 640, 480, 0},
      {"zoom_3", "Zoom=3\n", 0, 0, 640, 480, 2},
      {"zoom_4", "Zoom=4\n", 0, 0, 640, 480, 1},
      {"zoom_smallest_integer", "Zoom=-2147483648\n", 0, 0, 640, 480, 1},
      {"zoom_beyond_32_bits", "Zoom=2147483648\n", 0, 0, 640, 480, 1},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    testing_support::EditorFixture fresh;
    writeFile("Editor.ini", "[RoravoZe]\nDisplay=abc\nCOM=1\n" + row.keys);
    writeFile("abc.ini", profileText("abc"));
    EditorSettings& settings = fresh.editor->edit.settings;
    ASSERT_TRUE(loadSettings(fresh.editor->edit.boxes, settings, fresh.editor->edit.profile));
    EXPECT_EQ(settings.windowX, row.x);
    EXPECT_EQ(settings.windowY, row.y);
    EXPECT_EQ(settings.windowWidth, row.width);
    EXPECT_EQ(settings.windowHeight, row.height);
    EXPECT_EQ(settings.zoomIndex, row.zoom);
  }
}

TEST_F(SettingsTest, ColoursAreEnabledByTextLengthWithSlotsFourAndSevenCrossed) {
  writeEditorIni("Display=abc\nCOM=1\nCountry=france\n");
  writeFile("abc.ini", profileText("abc",
                                   "Color4=Amber\nColor7=no\nColor0=Red\nColor1=abc\n"
                                   "Color2=ab\n"));
  ASSERT_TRUE(load());
  EXPECT_EQ(s().countryLetter, 'f');
  EXPECT_TRUE(p().colorEnabled[7]);
  EXPECT_FALSE(p().colorEnabled[4]);
  EXPECT_TRUE(p().colorEnabled[1]);
  EXPECT_FALSE(p().colorEnabled[2]);
}

TEST_F(SettingsTest, OverlongValuesAreCutToTheirFields) {
  writeEditorIni("Display=abcdefghijklmnopqrstuvw\nCOM=1\n");
  writeFile("abcdefghijklmno.ini", profileText("abcdefghijklmno",
                                               "Signature=12345678901234\n"
                                               "Speed1=A speed name of many letters\n"));
  ASSERT_TRUE(load());
  EXPECT_STREQ(s().displayName, "ABCDEFGHIJKLMNO");
  EXPECT_STREQ(p().signature, "1234567890");
  EXPECT_STREQ(p().speedText[1], "A speed name of");
}

TEST_F(SettingsTest, CharacterMapHoldsEveryUpperCodeAndStopsBefore255) {
  std::string fonts = "[Fonts]\n";
  for (int code = 128; code <= 255; ++code) fonts += std::to_string(code) + "=65\n";
  writeEditorIni("Display=abc\nCOM=1\n", fonts);
  writeFile("abc.ini", profileText("abc"));
  ASSERT_TRUE(load());
  EXPECT_EQ(mapTypedCharacter(s(), 128), 65u);
  EXPECT_EQ(mapTypedCharacter(s(), 254), 65u);
  EXPECT_EQ(mapTypedCharacter(s(), 255), 255u);
  EXPECT_EQ(s().characterMap[126].typed, 254u);
  EXPECT_EQ(s().characterMap[127].typed, 0u);
}

TEST_F(SettingsTest, SaveWindowSettingsWritesFiveValuesWithATrailingBlank) {
  writeEditorIni("Display=abc\nCOM=3\nWindowX=1\n", "[Time]\nTime format=1\n");
  EditorSettings& settings = f.editor->edit.settings;
  settings.windowX = 12;
  settings.windowY = -4;
  settings.windowWidth = 640;
  settings.windowHeight = 480;
  settings.zoomIndex = 0;
  saveWindowSettings(settings, f.editor->edit.boxes);
  EXPECT_TRUE(f.boxes.log().empty());
  const std::string ini = readFile("Editor.ini");
  EXPECT_NE(ini.find("Display=abc"), std::string::npos);
  EXPECT_NE(ini.find("COM=3"), std::string::npos);
  EXPECT_NE(ini.find("Time format=1"), std::string::npos);
  char value[20];
  platform::readProfileString("RoravoZe", "WindowDX", "", value, sizeof value, "./Editor.ini");
  EXPECT_STREQ(value, "640");  // the trailing blank is dropped on reading
  EXPECT_NE(ini.find("640 "), std::string::npos);
  EXPECT_NE(ini.find("-4 "), std::string::npos);
  EXPECT_EQ(platform::readProfileInt("RoravoZe", "Zoom", 0, "./Editor.ini"), 1);
  EXPECT_EQ(platform::readProfileInt("RoravoZe", "WindowX", 0, "./Editor.ini"), 12);
}

// A settings file the user made read-only is left as it is, even where the
// folder would let it be replaced.
TEST_F(SettingsTest, AReadOnlySettingsFileIsLeftAsItIsAndTheUserToldOnce) {
  writeEditorIni("Display=abc\nCOM=3\nWindowX=1\n", "");
  chmod("Editor.ini", 0444);
  const std::string before = readFile("Editor.ini");
  f.editor->edit.settings.windowX = 12;
  saveWindowSettings(f.editor->edit.settings, f.editor->edit.boxes);
  EXPECT_EQ(readFile("Editor.ini"), before);
  struct stat info {};
  ASSERT_EQ(stat("Editor.ini", &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0444u);
  ASSERT_EQ(f.boxes.log().size(), 1u);
  EXPECT_EQ(f.boxes.log()[0].text,
            "./Editor.ini is read-only: the window position, size and zoom are not saved in it.");
}

TEST_F(SettingsTest, SaveWindowSettingsThatCannotWriteSaysSoOnce) {
  struct Row {
    const char* name;
    void (*block)();
    std::string reason;
  };
  const Row rows[] = {
      {"AFolderStandsInItsPlace", [] { std::filesystem::create_directory("Editor.ini"); },
       "Is a directory"},
      {"TheDiskIsFull",
       [] { writeFile("Editor.ini", "[RoravoZe]\n" + std::string(200, ';') + "\n"); },
       "File too large"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    testing_support::EditorFixture fresh;
    row.block();
    {
      testing_support::FullDisk full;  // no file grows beyond 100 bytes
      saveWindowSettings(fresh.editor->edit.settings, fresh.editor->edit.boxes);
    }
    ASSERT_EQ(fresh.boxes.log().size(), 1u);
    EXPECT_EQ(fresh.boxes.log()[0].caption, "File error");
    EXPECT_EQ(fresh.boxes.log()[0].text,
              "The window position, size and zoom could not be saved in ./Editor.ini: " +
                  row.reason + ".\nThe next start may use the ones saved before.");
  }
}

TEST_F(SettingsTest, TheLargestMatrixTakenLoads) {
  writeEditorIni("Display=abc\nCOM=1\n");
  writeFile("abc.ini", profileText("abc", "Xres=2048\nYres=512\n"));
  ASSERT_TRUE(load());
  EXPECT_EQ(p().xres, 2048);
  EXPECT_EQ(p().yres, 512);
  EXPECT_EQ(computeLayoutMetrics(p()).wrapWidth, 6 * 2048 + 1);
}

// A settings file or profile that exists but cannot be read gives the box of
// a missing file, and the box says why the file could not be read.
TEST_F(SettingsTest, AnUnreadableSettingsFileOrProfileSaysWhy) {
  const struct {
    const char* name;
    const char* file;
    const char* shownAs;
    const char* section;
    const char* key;
  } files[] = {{"editor_ini", "Editor.ini", "./Editor.ini", "RoravoZe", "Display"},
               {"profile", "abc.ini", "./abc.ini", "Display", "Name"}};
  for (const auto& file : files) {
    for (const auto& way :
         {testing_support::Unreadable::folder, testing_support::Unreadable::noPermission,
          testing_support::Unreadable::symlinkLoop}) {
      SCOPED_TRACE(std::string(file.name) + " " + testing_support::unreadableName(way));
      testing_support::EditorFixture fresh;
      writeEditorIni("Display=abc\nCOM=1\n");
      writeFile("abc.ini", profileText("abc"));
      if (!testing_support::makeUnreadable(file.file, way)) continue;  // root reads it anyway
      EXPECT_FALSE(loadSettings(fresh.editor->edit.boxes, fresh.editor->edit.settings,
                                fresh.editor->edit.profile));
      ASSERT_EQ(fresh.boxes.log().size(), 1u);
      EXPECT_EQ(fresh.boxes.log()[0].caption, "Fatal Error # 3");
      EXPECT_EQ(fresh.boxes.log()[0].text,
                std::string("Configuration utility has not been run\nPlease run it from the start "
                            "menu of Orvex Messaging Software\nFile: ") +
                    file.shownAs + "\nSection: " + file.section + "\nField: " + file.key + "\n\n" +
                    file.shownAs + " cannot be read: " + testing_support::unreadableReason(way) +
                    ".");
    }
  }
}

// A FIFO under the name of a settings file is refused at once; opening it
// would wait for a writer that never comes.
TEST_F(SettingsTest, AFifoInPlaceOfASettingsFileIsNeverWaitedFor) {
  for (const char* name : {"Editor.ini", "abc.ini"}) {
    SCOPED_TRACE(name);
    testing_support::EditorFixture fresh;
    writeEditorIni("Display=abc\nCOM=1\n");
    writeFile("abc.ini", profileText("abc"));
    std::filesystem::remove(name);
    ASSERT_EQ(mkfifo(name, 0600), 0);
    EXPECT_FALSE(loadSettings(fresh.editor->edit.boxes, fresh.editor->edit.settings,
                              fresh.editor->edit.profile));
    ASSERT_EQ(fresh.boxes.log().size(), 1u);
    EXPECT_NE(
        fresh.boxes.log()[0].text.find(std::string(name) + " cannot be read: not a regular file."),
        std::string::npos);
  }
}

// Each file is read once per load: before, every one of some 140 keys read
// the whole file again, and a large Editor.ini took seconds per megabyte.
TEST_F(SettingsTest, ALargeSettingsFileIsReadOnce) {
  std::string filler;
  filler.reserve(32u << 20);
  while (filler.size() < (32u << 20)) filler += "; a remark that pads the file out to its size\n";
  writeEditorIni("Display=abc\nCOM=1\nZoom=1\n", filler + "[Fonts]\n130=233\n");
  writeFile("abc.ini", profileText("abc"));
  const auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(load());
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_EQ(mapTypedCharacter(s(), 130), 233u);
  EXPECT_EQ(s().zoomIndex, 0);
  EXPECT_LT(seconds, 10.0);
}

TEST_F(SettingsTest, EveryShippedProfileLoads) {
  testing_support::copyShippedData();
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    const std::string file = entry.path().filename().string();
    if (file.size() < 5 || file.substr(file.size() - 4) != ".ini" || file == "Editor.ini" ||
        file == "DispList.ini")
      continue;
    SCOPED_TRACE(file);
    const std::string name = file.substr(0, file.size() - 4);
    platform::writeProfileString("RoravoZe", "Display", name.c_str(), "./Editor.ini");
    testing_support::EditorFixture fresh;
    std::filesystem::copy_file(f.folder.path() / "Editor.ini", "Editor.ini");
    std::filesystem::copy_file(f.folder.path() / file, file);
    EXPECT_TRUE(loadSettings(fresh.editor->edit.boxes, fresh.editor->edit.settings,
                             fresh.editor->edit.profile));
    EXPECT_TRUE(fresh.boxes.log().empty());
  }
}

}  // namespace
}  // namespace orvex
