// The editor beside other writers: signtool changing messages while the
// editor is open on the folder (a shop's cron job), and a second editor.
#include "editor/app/disk_changes.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "editor/app/folder_lock.h"
#include "editor/store/editing.h"
#include "editor/store/message_list.h"
#include "tests/store/editing_fixture.h"
#include "tests/support/headless_editor.h"
#include "tests/support/run_command.h"

namespace orvex {
namespace {

using testing_support::fileExists;

// The editor on messages "M0" and "M1" of the shipped sign, message 0 shown.
struct BesideSigntool : ::testing::Test, testing_support::EditingFixture {
  BesideSigntool() {
    for (int n = 0; n < 2; ++n) {
      clearBuffers(e, true);
      f.setText("M" + std::to_string(n));
      EXPECT_TRUE(saveMessageText(e, n));
    }
    startEditing(e);
  }
  // signtool set, as another program run from cron.
  static void signtoolSet(const std::string& arguments) {
    const testing_support::CommandRun run =
        testing_support::runCommand(std::string(SIGNTOOL_PATH) + " set " + arguments);
    ASSERT_EQ(run.status, 0) << run.output;
  }
  std::string textOf(int n) {
    clearBuffers(e, true);
    loadMessage(e, n);
    return text();
  }
};

TEST_F(BesideSigntool, AMessageTheUserDidNotChangeIsNeverWrittenBack) {
  signtoolSet("0 EXTERNAL");
  saveOnExit(e);
  EXPECT_EQ(textOf(0), "EXTERNAL");

  // Nor when the user moves on, nor for the on/off flag left as it was.
  startEditing(e);
  toggleMessageOn(e);
  toggleMessageOn(e);
  signtoolSet("0 AGAIN");
  nextMessage(e);
  EXPECT_EQ(textOf(0), "AGAIN");
  EXPECT_TRUE(f.boxes.log().empty());
}

TEST_F(BesideSigntool, TheEditorShowsWhatAnotherProgramWroteWhenItGetsTheFocus) {
  signtoolSet("0 EXTERNAL");
  showChangesFromDisk(e);
  EXPECT_EQ(text(), "EXTERNAL");
  EXPECT_EQ(s.currentMessage, 0);
}

TEST_F(BesideSigntool, AMessageChangedHereAndElsewhereIsKeptTwice) {
  type("MINE ");
  signtoolSet("0 THEIRS");
  showChangesFromDisk(e);  // the user's edit stays on screen
  EXPECT_EQ(text(), "MINE M0");
  nextMessage(e);
  EXPECT_EQ(textOf(0), "THEIRS");
  EXPECT_EQ(textOf(1), "M1");
  EXPECT_EQ(textOf(2), "MINE M0");
  ASSERT_EQ(f.boxes.log().size(), 1u);
  EXPECT_EQ(f.boxes.log()[0].text,
            "Message 0 was changed by another program while you edited it here. Both versions "
            "are kept: message 0 holds the other program's version, and yours is saved as "
            "message 2.");
}

// A header the user typed while signtool gave the message another one: the
// user's header is kept on a copy of the message.
TEST(BesideSigntoolOnTwoLines, AHeaderChangedHereAndElsewhereIsKeptOnACopyOfTheMessage) {
  testing_support::EditingFixture x(testing_support::kTwoLineSign);
  x.f.setText("TEXT");
  ASSERT_TRUE(saveMessageText(x.e, 0));
  startEditing(x.e);
  toggleHeaderEditing(x.e);
  x.type("MY HEAD");
  BesideSigntool::signtoolSet("0 --header THEIR HEAD");
  toggleHeaderEditing(x.e);
  clearBuffers(x.e, true);
  loadMessageHeader(x.e, 0);
  EXPECT_EQ(x.text(), "THEIR HEAD");
  clearBuffers(x.e, true);
  loadMessageHeader(x.e, 1);
  EXPECT_EQ(x.text(), "MY HEAD");
  clearBuffers(x.e, true);
  loadMessage(x.e, 1);
  EXPECT_EQ(x.text(), "TEXT");
}

TEST(OneEditorPerFolder, ASecondEditorSaysWhichProcessHasTheFolderOpen) {
  testing_support::HeadlessEditor<> first;
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t other = fork();
  if (other == 0) {
    FolderLock lock;
    const char taken = lock.take() ? 1 : 0;
    if (write(ready[1], &taken, 1) != 1) _exit(1);
    pause();
    _exit(0);
  }
  char taken = 0;
  ASSERT_EQ(read(ready[0], &taken, 1), 1);
  ASSERT_EQ(taken, 1);

  EXPECT_FALSE(first.startWith([](std::string&) {}));
  EXPECT_EQ(first.run->exitCode(), kFolderInUseStatus);
  ASSERT_EQ(first.boxes.log().size(), 1u);
  EXPECT_EQ(first.boxes.log()[0].text,
            "This folder is open in another editor (process " + std::to_string(other) +
                ").\nWork on the messages there, or close that editor first; signtool may "
                "change them meanwhile.");
  kill(other, SIGKILL);
  waitpid(other, nullptr, 0);

  // The lock goes with the process that held it.
  FolderLock lock;
  EXPECT_TRUE(lock.take());
}

}  // namespace
}  // namespace orvex
