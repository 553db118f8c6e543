// signtool run as a user runs it, on a copy of the shipped data.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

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
        "timeSample = 23:30\n", "comPort = 1\n", "modeEnabled[4] = 1  (Rotate s)\n",
        "animationName[5] = Fireworks\n", "windowTitle = OV2416  Messaging Software - 1.1.b.4\n"})
    EXPECT_NE(run.output.find(line), std::string::npos) << line;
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
  orvex::Editor& e = *f.editor;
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
