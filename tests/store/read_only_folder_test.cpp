// A working folder that cannot be written: the editor and signtool start
// and show the messages, every save says once that the folder cannot be
// written, and no message is lost.
#include "tests/support/read_only_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "editor/config/settings.h"
#include "tests/store/editing_fixture.h"
#include "tests/support/run_command.h"

namespace orvex {
namespace {

using testing_support::readFile;

constexpr char kFolderReason[] =
    "the working folder cannot be written (it is read-only, or you may not change it)";

struct ReadOnlyFolderTest : ::testing::Test {
  testing_support::EditingFixture x{testing_support::kTwoLineSign};
  EditSession& e = x.e;

  // Messages "M0" and "M1" with the header "H1", and the shipped Editor.ini.
  ReadOnlyFolderTest() {
    for (int n = 0; n < 2; ++n) {
      clearBuffers(e, false);
      x.f.setText(n == 1 ? "H1" : "");
      EXPECT_TRUE(saveMessageHeader(e, n));
      clearBuffers(e, false);
      x.f.setText("M" + std::to_string(n));
      EXPECT_TRUE(saveMessageText(e, n));
    }
    startEditing(e);
    x.f.boxes.clearLog();
  }
  std::string folderBytes() const {
    std::string all;
    for (const char* name : {"msg0", "msg1", "msh1", "Editor.ini"}) all += readFile(name) + "|";
    return all;
  }
  // The one box the last step showed.
  void expectOneBox(const std::string& text) {
    ASSERT_EQ(x.f.boxes.log().size(), 1u);
    EXPECT_EQ(x.f.boxes.log()[0].caption, "File error");
    EXPECT_EQ(x.f.boxes.log()[0].text, text);
    x.f.boxes.clearLog();
  }
};

TEST_F(ReadOnlyFolderTest, EverySaveSaysOnceThatTheFolderCannotBeWrittenAndNothingIsLost) {
  const std::string before = folderBytes();
  testing_support::ReadOnlyFolder readOnly;
  if (!readOnly.ok())
    GTEST_SKIP() << "this system lets the test neither drop write permission "
                    "nor mount the folder read-only";
  // Reading goes on as before.
  startEditing(e);
  EXPECT_EQ(x.text(), "M0");
  EXPECT_TRUE(x.f.boxes.log().empty());
  nextMessage(e);
  EXPECT_EQ(x.text(), "M1");
  EXPECT_TRUE(x.f.boxes.log().empty());  // leaving an unchanged message writes nothing

  x.type("X");
  const std::string edited = x.text();
  nextMessage(e);
  expectOneBox(std::string("Message 2 could not be saved in the file msg1: ") + kFolderReason +
               ".\nIt stays in the editor as it is.");
  EXPECT_EQ(x.text(), edited);
  EXPECT_EQ(e.store.currentMessage, 1);

  saveOnExit(e);
  expectOneBox(std::string("Message 2 could not be saved in the file msg1: ") + kFolderReason +
               ".\nIt stays in the editor as it is.");

  e.settings.windowX = 321;  // moved: the window settings need writing
  saveWindowSettings(e.settings, e.boxes);
  expectOneBox(
      std::string("The window position, size and zoom could not be saved in ./Editor.ini: ") +
      kFolderReason + ".\nThe next start may use the ones saved before.");

  EXPECT_EQ(folderBytes(), before);
  for (const auto& entry : std::filesystem::directory_iterator("."))
    EXPECT_EQ(entry.path().string().find(".saving-"), std::string::npos);
}

TEST_F(ReadOnlyFolderTest, SigntoolStartsAndShowsTheMessages) {
  testing_support::ReadOnlyFolder readOnly;
  if (!readOnly.ok()) GTEST_SKIP() << "the folder could not be made read-only here";
  const testing_support::CommandRun config =
      testing_support::runCommand(std::string(SIGNTOOL_PATH) + " config");
  EXPECT_EQ(config.status, 0) << config.output;
  const testing_support::CommandRun dump =
      testing_support::runCommand(std::string(SIGNTOOL_PATH) + " dump 1");
  EXPECT_EQ(dump.status, 0) << dump.output;
  EXPECT_NE(dump.output.find("'M'"), std::string::npos) << dump.output;
}

}  // namespace
}  // namespace orvex
