// Folders made on Windows open as they did there: file names are found
// whatever the letter case of A-Z, and Editor.ini reads the same with LF,
// CR LF or a UTF-8 byte-order mark.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "editor/app/startup.h"
#include "editor/store/message_files.h"
#include "platform/ini_profile.h"
#include "platform/program_files.h"
#include "tests/support/editor_fixture.h"

namespace orvex {
namespace {

namespace fs = std::filesystem;
using testing_support::fileExists;
using testing_support::readFile;
using testing_support::writeFile;

void renameTo(const char* from, const char* to) { fs::rename(from, to); }

// Every line end of Editor.ini becomes `lineEnd`, and `lead` goes in front.
void rewriteEditorIni(const std::string& lead, const std::string& lineEnd) {
  std::string ini = readFile("Editor.ini"), out = lead;
  for (char c : ini) out += c == '\n' ? lineEnd : std::string(1, c);
  writeFile("Editor.ini", out);
}

struct FolderRow {
  const char* name;
  void (*arrange)();
};

const FolderRow kFolders[] = {
    {"AsShipped", [] {}},
    {"ProfileFileInAnotherCase", [] { renameTo("OV2416.ini", "ov2416.INI"); }},
    {"DisplayInLowerCaseProfileInUpperCase",
     [] {
       std::string ini = readFile("Editor.ini");
       ini.replace(ini.find("Display=OV2416"), 14, "Display=ov2416");
       writeFile("Editor.ini", ini);
     }},
    {"EditorIniInUpperCase", [] { renameTo("Editor.ini", "EDITOR.INI"); }},
    {"FontFilesInOtherCases",
     [] {
       renameTo("Char_5.asm", "CHAR_5.ASM");
       renameTo("Char_7.asm", "char_7.ASM");
       renameTo("Char_7f.asm", "char_7F.asm");
       renameTo("Char_10f.asm", "CHAR_10F.asm");
       renameTo("Char_15.asm", "char_15.asm");
       renameTo("Char_15f.asm", "Char_15F.ASM");
       renameTo("Char_16.asm", "CHAR_16.asm");
       renameTo("Char_16f.asm", "cHAR_16F.aSM");
     }},
    {"EditorIniWithCrLf", [] { rewriteEditorIni("", "\r\n"); }},
    {"EditorIniWithByteOrderMark", [] { rewriteEditorIni("\xEF\xBB\xBF", "\n"); }},
    {"EditorIniWithByteOrderMarkAndCrLf", [] { rewriteEditorIni("\xEF\xBB\xBF", "\r\n"); }},
    {"DispListInUpperCase", [] { renameTo("DispList.ini", "DISPLIST.INI"); }},
};

struct WindowsFolder : ::testing::TestWithParam<FolderRow> {
  testing_support::EditorFixture f;
  EditSession& e = f.editor->edit;
};

TEST_P(WindowsFolder, StartsAsTheShippedFolderDoes) {
  testing_support::copyShippedData();
  GetParam().arrange();
  ASSERT_TRUE(loadConfiguration(e));
  preparePreview(e, 1, platform::resourceFolder().c_str());
  EXPECT_TRUE(f.boxes.log().empty()) << f.boxes.log()[0].text;
  EXPECT_STREQ(e.settings.displayName, "OV2416");
  EXPECT_EQ(e.settings.comPort, 1);
  EXPECT_EQ(e.settings.windowX, 100);  // the key after the first lines
  EXPECT_EQ(e.settings.zoomIndex, 1);
  EXPECT_EQ(e.profile.xres, 96);
  EXPECT_NE(e.fonts.slot[1].advance['A' - 32][0], 0);
  char type[20];
  platform::readProfileString("", "2416", "", type, sizeof type, "./DispList.ini");
  EXPECT_STREQ(type, "OV2416");
}

INSTANTIATE_TEST_SUITE_P(Folders, WindowsFolder, ::testing::ValuesIn(kFolders),
                         [](const auto& info) { return std::string(info.param.name); });

// A message copied as MSG0 (with its header MSH0) is message 0, and it is
// saved and removed under the names it was found with; what an interrupted
// save left beside it goes at the next start.
TEST(WindowsFolderMessages, AnUpperCaseMessageFileIsTheMessageUnderItsOwnName) {
  testing_support::EditorFixture f;
  EditSession& e = f.editor->edit;
  f.configureSign(1, 7);
  clearBuffers(e, true);
  f.setText("HEAD");
  ASSERT_TRUE(saveMessageHeader(e, 0));
  clearBuffers(e, true);
  f.setText("TEXT");
  ASSERT_TRUE(saveMessageText(e, 0));
  renameTo("msg0", "MSG0");
  renameTo("msh0", "MSH0");
  writeFile("MSG0.saving-a1b2c3", "half");

  EXPECT_EQ(countMessages(e.profile), 0);
  EXPECT_EQ(readHeaderLength(e.profile, 0), 4);
  clearBuffers(e, true);
  ASSERT_TRUE(loadMessage(e, 0));
  EXPECT_EQ(f.text(), "TEXT");

  f.setText("CHANGED");
  ASSERT_TRUE(saveMessageText(e, 0));
  EXPECT_FALSE(fileExists("msg0"));
  clearBuffers(e, true);
  ASSERT_TRUE(loadMessage(e, 0));
  EXPECT_EQ(f.text(), "CHANGED");

  removeInterruptedSaves();
  EXPECT_FALSE(fileExists("MSG0.saving-a1b2c3"));
  EXPECT_TRUE(fileExists("MSG0"));

  clearBuffers(e, true);
  ASSERT_TRUE(deleteHeaderFile(e, 0));
  EXPECT_FALSE(fileExists("MSH0"));
}

// The window settings go into the Editor.ini the folder has, whatever its case.
TEST(WindowsFolderMessages, WindowSettingsAreSavedIntoTheUpperCaseEditorIni) {
  testing_support::EditorFixture f;
  writeFile("EDITOR.INI", "[RoravoZe]\r\nDisplay=OV2416\r\n");
  f.editor->edit.settings.windowX = 42;
  saveWindowSettings(f.editor->edit.settings, f.editor->edit.boxes);
  EXPECT_TRUE(f.boxes.log().empty());
  EXPECT_FALSE(fileExists("Editor.ini"));
  EXPECT_NE(readFile("EDITOR.INI").find("WindowX=42 \r\n"), std::string::npos);
}

}  // namespace
}  // namespace orvex
