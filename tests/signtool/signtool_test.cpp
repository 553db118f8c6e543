// signtool run as a user runs it, on a copy of the shipped data.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "editor/store/message_files.h"
#include "tests/support/editor_fixture.h"
#include "tests/support/run_command.h"

namespace {

using testing_support::CommandRun;

CommandRun runSignTool(const std::string& arguments) {
  return testing_support::runCommand(std::string(SIGNTOOL_PATH) + " " + arguments);
}

// What a message may use, by the names the editor shows: the animations of
// its panel (not the profile's own list), the font sizes in order.
TEST(SignTool, ConfigSaysWhatTheEditorShowsInItsOwnWords) {
  testing_support::TestFolder folder;
  testing_support::copyShippedData();
  const CommandRun run = runSignTool("--folder " + folder.path().string() + " config");
  EXPECT_EQ(run.status, 0) << run.output;
  for (const char* line :
       {"Sign:        OV2416 (signature 2416), 96 x 16 dots, 2 lines, up to 100 messages sent\n",
        "Port:        COM1 on /dev/ttyS0\n", "Language:    English (Country UnitedStates)\n",
        "Time, date:  23:30, 14 12 98\n", "Font sizes:  5, 7, 10, 15, 16\n",
        "Speeds:      0 No hold, 1 Very fast, 2 Fast, 3 Normal, 4 Slow, 5 Very slow\n",
        "Animations:  1 Welcome, 2 Slot machine, 3 Trumpet, 4 No smoking, 5 Fish, 6 Fireworks, 7 "
        "Balloons, 8 Cherry Bomb, 9 Don't Drink\n"})
    EXPECT_NE(run.output.find(line), std::string::npos) << line << run.output;
  EXPECT_NE(run.output.find("Rotate s., "), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("Yellow, "), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("Arrows"), std::string::npos) << run.output;
}

TEST(SignTool, WithoutEditorIniTheFatalBoxNamesTheFoldersLookedInAndHowToChooseOne) {
  testing_support::TestFolder folder;
  const std::string here = std::filesystem::current_path().string();
  const std::string environment = "XDG_DATA_HOME=" + here + "/data ";
  const CommandRun run = testing_support::runCommand(environment + SIGNTOOL_PATH + " config");
  EXPECT_EQ(run.status, 6);
  EXPECT_EQ(run.output,
            "Fatal Error # 3: Configuration utility has not been run\nPlease run it from the start "
            "menu of Orvex Messaging Software\nFile: ./Editor.ini\nSection: RoravoZe\nField: "
            "Display\nsigntool: no Editor.ini in " +
                here + " nor in " + here +
                "/data/orvex-messaging: run setup (orvex-setup) in the working folder, or give "
                "--folder a folder that setup has prepared\n");
  // The box is a report, not output: standard output stays empty.
  EXPECT_EQ(testing_support::runCommand("(" + environment + SIGNTOOL_PATH + " config 2>/dev/null)")
                .output,
            "");
}

// Run where there is no Editor.ini (the home folder, cron), signtool works
// in the installed programs' working folder; a folder with one is its own.
TEST(SignTool, WithoutEditorIniHereTheInstalledWorkingFolderIsUsed) {
  testing_support::TestFolder folder;
  const std::filesystem::path installed = folder.path() / "data" / "orvex-messaging";
  std::filesystem::create_directories(installed);
  std::filesystem::current_path(installed);
  testing_support::copyShippedData();
  std::filesystem::current_path(folder.path());
  const std::string environment = "XDG_DATA_HOME=" + (folder.path() / "data").string() + " ";
  const CommandRun run = testing_support::runCommand(environment + SIGNTOOL_PATH + " config");
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("OV2416"), std::string::npos) << run.output;

  testing_support::writeFile("Editor.ini", "[RoravoZe]\n");
  EXPECT_EQ(testing_support::runCommand(environment + SIGNTOOL_PATH + " config").status, 6);
}

TEST(SignTool, DumpShowsEveryCharacterRecordAndTheOnOffFlag) {
  testing_support::EditorFixture f;
  testing_support::copyShippedData();
  f.configureSign(1, 16);
  orvex::EditSession& e = f.editor->edit;
  orvex::clearBuffers(e, true);
  const char text[] = "H\xe9\r";
  std::copy(text, text + 3, e.store.text);
  e.store.length = 3;
  e.store.colorFlash[1] = 2 | orvex::kFlashBit;
  e.store.lineJustifyRecord[orvex::kOnOffSlot] = orvex::kMessageOff;
  ASSERT_TRUE(orvex::saveMessageText(e, 0));

  const CommandRun run = runSignTool("dump 1");
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("text (msg0): 3 characters, 2 lines"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("header (msh0): 0 characters, 0 lines"), std::string::npos);
  EXPECT_NE(run.output.find("'\xc3\xa9'"), std::string::npos) << run.output;  // é in UTF-8
  EXPECT_NE(run.output.find("<hard break>"), std::string::npos);
  EXPECT_NE(run.output.find("yes"), std::string::npos);  // the flashing character
  EXPECT_NE(run.output.find("on/off: off (128)"), std::string::npos);

  for (const char* wrong : {"dump 0", "dump 2", "dump 256"})
    EXPECT_EQ(runSignTool(wrong).status, 2) << wrong;
  EXPECT_EQ(runSignTool("dump x").status, 2);
}

// The sign's own characters, in the terminal's character set, in columns.
TEST(SignTool, DumpShowsTheSignsCharactersInStraightColumns) {
  testing_support::EditorFixture f;
  testing_support::copyShippedData();
  f.configureSign(1, 16);
  orvex::clearBuffers(f.editor->edit, true);
  // é of the sign (0x82, code page 437), a shade block, é of Windows-1252.
  f.setText("A\x82\xb0\xe9");
  ASSERT_TRUE(orvex::saveMessageText(f.editor->edit, 0));

  const CommandRun utf8 = runSignTool("dump 1");
  EXPECT_EQ(utf8.status, 0) << utf8.output;
  EXPECT_NE(utf8.output.find("text (msg0): 4 characters, 1 line\n"), std::string::npos);
  std::vector<std::string> rows;
  for (const char* shown : {"'A' ", "'\xc3\xa9' ", "'\xe2\x96\x91' ", "'\xc3\xa9' "}) {
    const std::size_t at = utf8.output.find(shown);
    ASSERT_NE(at, std::string::npos) << shown << "\n" << utf8.output;
    const std::size_t end = utf8.output.find('\n', at);
    rows.push_back(utf8.output.substr(at, end - at));
  }
  // The colour column stands at the same column whatever the bytes before it.
  for (const std::string& row : rows) {
    std::size_t columns = 0;
    for (unsigned char c : row.substr(0, row.find(" 0 ")))
      if ((c & 0xC0) != 0x80) ++columns;
    EXPECT_EQ(columns, 19u) << row;
  }
  // A terminal without UTF-8 gets what its character set has, '?' for the rest.
  const CommandRun ascii =
      testing_support::runCommand("LC_ALL=C " + std::string(SIGNTOOL_PATH) + " dump 1");
  EXPECT_NE(ascii.output.find("'?' "), std::string::npos) << ascii.output;
  EXPECT_EQ(ascii.output.find("\xc3"), std::string::npos);
}

TEST(SignTool, AMessageFileThatCannotBeReadIsReportedNotTakenForAnEmptyMessage) {
  testing_support::TestFolder folder;
  testing_support::copyShippedData();
  std::filesystem::create_directory("msg0");
  for (const char* command : {"dump 1", "packet preview 1"}) {
    const CommandRun run = runSignTool(command);
    EXPECT_EQ(run.status, 5) << command << ": " << run.output;
    EXPECT_NE(run.output.find("File error: Message 1 could not be read from the file msg0: Is a "
                              "directory"),
              std::string::npos)
        << command << ": " << run.output;
  }
}

}  // namespace
