// signtool run as a user runs it, on a copy of the shipped data.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "editor/config/program_version.h"
#include "editor/store/message_files.h"
#include "tests/support/editor_fixture.h"
#include "tests/support/run_command.h"

namespace {

using testing_support::CommandRun;

CommandRun runSignTool(const std::string& arguments) {
  return testing_support::runCommand(std::string(SIGNTOOL_PATH) + " " + arguments);
}

TEST(SignTool, ConfigPrintsSettingsAndProfileOfTheFolder) {
  testing_support::TestFolder folder;
  testing_support::copyShippedData();
  const CommandRun run = runSignTool("--folder " + folder.path().string() + " config");
  EXPECT_EQ(run.status, 0) << run.output;
  for (const char* line :
       {"displayName = OV2416\n", "signature = 2416\n", "yres = 16\n", "protocol = 1\n",
        "timeSample = 23:30\n", "comPort = 1\n", "modeEnabled[4] = 1  (Rotate s.)\n",
        "portDevice[COM1] = /dev/ttyS0\n", "portDevice[COM4] = /dev/ttyS3\n",
        "colorEnabled[4] = 1  (Yellow)\n", "colorEnabled[7] = 1  (Amber)\n",
        "speedText[3] = Normal\n", "animationName[5] = Fireworks\n"})
    EXPECT_NE(run.output.find(line), std::string::npos) << line;
  const std::string title =
      std::string("windowTitle = OV2416  Messaging Software - ") + orvex::kProgramVersion + "\n";
  EXPECT_NE(run.output.find(title), std::string::npos) << title;
}

TEST(SignTool, WithoutEditorIniTheFatalBoxSaysHowToMakeOne) {
  testing_support::TestFolder folder;
  const CommandRun run = runSignTool("config");
  EXPECT_EQ(run.status, 6);
  EXPECT_EQ(run.output,
            "Fatal Error # 3: Configuration utility has not been run\nPlease run it from the start "
            "menu of Orvex Messaging Software\nFile: ./Editor.ini\nSection: RoravoZe\nField: "
            "Display\nsigntool: " +
                std::filesystem::current_path().string() +
                " has no Editor.ini: run setup in that folder, or give --folder a folder that "
                "setup has prepared\n");
  // The box is a report, not output: standard output stays empty.
  EXPECT_EQ(
      testing_support::runCommand("(" + std::string(SIGNTOOL_PATH) + " config 2>/dev/null)").output,
      "");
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

  const CommandRun run = runSignTool("dump 0");
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("text (msg0): 3 characters, 2 lines"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("header (msh0): 0 characters, 0 lines"), std::string::npos);
  EXPECT_NE(run.output.find("'\xc3\xa9'"), std::string::npos) << run.output;  // é in UTF-8
  EXPECT_NE(run.output.find("<hard break>"), std::string::npos);
  EXPECT_NE(run.output.find("yes"), std::string::npos);  // the flashing character
  EXPECT_NE(run.output.find("on/off: off (128)"), std::string::npos);

  EXPECT_EQ(runSignTool("dump 255").status, 2);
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

  const CommandRun utf8 = runSignTool("dump 0");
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
      testing_support::runCommand("LC_ALL=C " + std::string(SIGNTOOL_PATH) + " dump 0");
  EXPECT_NE(ascii.output.find("'?' "), std::string::npos) << ascii.output;
  EXPECT_EQ(ascii.output.find("\xc3"), std::string::npos);
}

TEST(SignTool, AMessageFileThatCannotBeReadIsReportedNotTakenForAnEmptyMessage) {
  testing_support::TestFolder folder;
  testing_support::copyShippedData();
  std::filesystem::create_directory("msg0");
  for (const char* command : {"dump 0", "packet preview 0"}) {
    const CommandRun run = runSignTool(command);
    EXPECT_EQ(run.status, 5) << command << ": " << run.output;
    EXPECT_NE(run.output.find("File error: Message 0 could not be read from the file msg0: Is a "
                              "directory"),
              std::string::npos)
        << command << ": " << run.output;
  }
}

}  // namespace
