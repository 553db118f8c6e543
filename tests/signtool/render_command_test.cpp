// signtool render: a message drawn by the editor's own layout into a PNG.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "editor/store/message_files.h"
#include "platform/pictures.h"
#include "tests/signtool/refused_arguments.h"
#include "tests/support/editor_fixture.h"
#include "tests/support/run_command.h"

namespace {

using testing_support::CommandRun;

CommandRun runSignTool(const std::string& arguments) {
  return testing_support::runCommand(std::string(SIGNTOOL_PATH) + " " + arguments);
}

// The shipped data (an OV2416: 96 by 16 dots, two lines) in a subfolder
// "sign", with message 0 holding "AB" in green, and the test running in the
// folder above it.
struct RenderCommand : ::testing::Test {
  testing_support::EditorFixture f;
  RenderCommand() {
    std::filesystem::create_directory("sign");
    std::filesystem::current_path("sign");
    testing_support::copyShippedData();
    f.configureSign(1, 16, 96);
    orvex::clearBuffers(f.editor->edit, true);
    f.setText("AB");
    f.editor->edit.store.colorFlash[0] = f.editor->edit.store.colorFlash[1] = 2;
    EXPECT_TRUE(orvex::saveMessageText(f.editor->edit, 0));
    std::filesystem::current_path("..");
  }
};

TEST_F(RenderCommand, WritesThePreviewWhereSigntoolWasStarted) {
  const CommandRun run = runSignTool("--folder sign render 1 --zoom 2 -o out.png");
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("message 1 text: 2 characters, 1 line, 610 x"), std::string::npos)
      << run.output;
  EXPECT_FALSE(testing_support::fileExists("sign/out.png"));
  platform::Picture picture;
  ASSERT_TRUE(platform::readPngPicture("out.png", picture));
  EXPECT_EQ(picture.width, 6 * 96 + 10 + 24);                   // the widest text window at zoom 2
  EXPECT_EQ(picture.at(2, 2), (platform::Rgb{192, 192, 192}));  // the window's background
  EXPECT_EQ(picture.at(10, 10), (platform::Rgb{0, 0, 0}));      // the panel
  int green = 0;
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x) green += picture.at(x, y) == platform::Rgb{0, 255, 0};
  EXPECT_GT(green, 0);
}

TEST_F(RenderCommand, BreaksTheLinesWithThePenOfTheFirstCharacterAsTheEditorShowsIt) {
  // In slot 2 the two-line sign keeps the page of two empty lines: the
  // pen (slot 2 once the message is shown) is not in the small-font state.
  std::filesystem::current_path("sign");
  f.setText("A\rB\r\r\rC");
  for (int i = 0; i <= f.editor->edit.store.length; ++i) f.editor->edit.store.font[i] = 2;
  ASSERT_TRUE(orvex::saveMessageText(f.editor->edit, 1));
  std::filesystem::current_path("..");
  const CommandRun run = runSignTool("--folder sign render 2 --zoom 2 -o out.png");
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("message 2 text: 7 characters, 5 lines"), std::string::npos)
      << run.output;
}

TEST_F(RenderCommand, RefusesArgumentsItDoesNotKnowAndSaysWhy) {
  signtool_testing::expectRefused(
      "--folder sign ",
      {{"render 1", "-o FILE.png (or -o - for standard output) is missing"},
       {"render -o out.png", "missing argument"},
       {"render 1 --zoom 3 -o out.png", "--zoom 3: the zoom index is 0, 1 or 2"},
       {"render 256 -o out.png", "not a message number (1 to 255): 256"},
       {"render 2 -o out.png", "message 2 does not exist: the folder has only message 1"},
       {"render 1 --wide -o out.png", "unknown option --wide"},
       {"render 1 -o out.jpg", "-o out.jpg: the picture is a PNG, so its name ends in .png"}});
  EXPECT_FALSE(testing_support::fileExists("out.png"));
  EXPECT_FALSE(testing_support::fileExists("out.jpg"));
}

TEST_F(RenderCommand, DashWritesThePictureToStandardOutput) {
  const CommandRun run = testing_support::runCommand("(" + std::string(SIGNTOOL_PATH) +
                                                     " --folder sign render 1 -o - > picture.png)");
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(run.output, "");  // the picture is all that is printed
  EXPECT_EQ(testing_support::readFile("picture.png").substr(1, 3), "PNG");
}

TEST_F(RenderCommand, AWriteThatFailsSaysWhy) {
  const CommandRun run = runSignTool("--folder sign render 1 -o no/such/folder/out.png");
  EXPECT_EQ(run.status, 1) << run.output;
  EXPECT_NE(run.output.find("/no/such/folder/out.png: No such file or directory"),
            std::string::npos)
      << run.output;
}

}  // namespace
