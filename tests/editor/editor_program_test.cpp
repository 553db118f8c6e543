// The editor program as a user runs it: it starts on a sign that answers,
// sends the sign its time format, and a SIGTERM (a shutdown, a kill from
// the terminal) closes it as closing the window does: the message and the
// window settings are saved and it ends with status 0.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "tests/support/editor_fixture.h"
#include "tests/virtualsign/sign_process.h"

namespace {

using testing_support::readFile;

// Waits until `done` holds, up to `seconds`.
template <typename Done>
bool waitFor(Done done, int seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return true;
}

// `fileLimit`: the largest file the editor may write, in bytes (0: no
// limit); a write beyond it fails as on a full disk. Its standard error
// goes to editor-errors.txt.
pid_t startEditor(rlim_t fileLimit = 0) {
  const pid_t pid = fork();
  if (pid == 0) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (fileLimit > 0) {
      const struct rlimit limit = {fileLimit, fileLimit};
      signal(SIGXFSZ, SIG_IGN);
      setrlimit(RLIMIT_FSIZE, &limit);
    }
    const int errors = open("editor-errors.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(errors, 2);
    execl(EDITOR_PROGRAM, EDITOR_PROGRAM, static_cast<char*>(nullptr));
    _exit(127);
  }
  return pid;
}

// The exit status, or -1 when it had not ended in time (then it is killed).
int waitForExit(pid_t pid, int seconds) {
  int status = 0;
  if (!waitFor([&] { return waitpid(pid, &status, WNOHANG) == pid; }, seconds)) {
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return -1;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The shipped folder with its sign on a pseudo-terminal, WindowX=120.
struct SignedFolder {
  testing_support::TestFolder folder;
  bool copied = (testing_support::copyShippedData(), true);
  virtualsign::testing::SignProcess sign{{"--signature", "2416", "--transcript", "sign.txt"},
                                         "sign-errors.txt"};
  SignedFolder() {
    std::string ini = readFile("Editor.ini");
    ini.replace(ini.find("COM1=/dev/ttyS0"), 15, "COM1=" + sign.devicePath());
    // Inside the offscreen platform's 800 x 600 screen, so the window opens
    // and closes where it was saved.
    ini.replace(ini.find("WindowX=100"), 11, "WindowX=120");
    ini.replace(ini.find("WindowDX=760"), 12, "WindowDX=640");
    testing_support::writeFile("Editor.ini", ini);
  }
};

// Waits until the editor has opened its windows: the time format reaches
// the sign after the query, and then the editor is about to open them.
void waitForTheWindows() {
  ASSERT_TRUE(waitFor(
      [] { return testing_support::fileExists("sign.txt") && !readFile("sign.txt").empty(); }, 30));
  ASSERT_TRUE(waitFor([] { return testing_support::fileExists("out.txt"); }, 10));
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
}

TEST(EditorProgram, ASigtermSavesTheMessageAndTheWindowSettingsAndEndsWithZero) {
  SignedFolder f;
  ASSERT_FALSE(f.sign.devicePath().empty());
  const pid_t editor = startEditor();
  ASSERT_GT(editor, 0);
  waitForTheWindows();
  EXPECT_FALSE(testing_support::fileExists("msg0"));
  kill(editor, SIGTERM);
  EXPECT_EQ(waitForExit(editor, 20), 0);
  EXPECT_TRUE(testing_support::fileExists("msg0"));  // the (empty) message 0, saved on close
  // saveWindowSettings writes each value followed by a blank.
  EXPECT_NE(readFile("Editor.ini").find("WindowX=120 "), std::string::npos);
}

// A shutdown while the disk is full: the saves fail, and the editor says so
// on its standard error (and in the system log) and ends, instead of
// waiting on boxes that nobody will answer.
TEST(EditorProgram, ASigtermEndsTheEditorAlsoWhenItsSavesFail) {
  SignedFolder f;
  ASSERT_FALSE(f.sign.devicePath().empty());
  // Room for Editor.ini and the errors, none for a message file.
  const pid_t editor = startEditor(8000);
  ASSERT_GT(editor, 0);
  waitForTheWindows();
  kill(editor, SIGTERM);
  EXPECT_NE(waitForExit(editor, 10), -1) << "the editor did not end";
  const std::string errors = readFile("editor-errors.txt");
  EXPECT_NE(errors.find("editor: File error: Message 0 could not be saved"), std::string::npos)
      << errors;
  EXPECT_NE(readFile("Editor.ini").find("WindowX=120 "), std::string::npos);
}

// signtool changes a message while the editor is open on the folder (a
// shop's cron job): the editor, ending, leaves it as signtool wrote it.
TEST(EditorProgram, AMessageSigntoolWroteMeanwhileSurvivesTheEditorsEnd) {
  SignedFolder f;
  ASSERT_FALSE(f.sign.devicePath().empty());
  ASSERT_EQ(system(SIGNTOOL_PATH " set 0 BEFORE > /dev/null"), 0);
  const pid_t editor = startEditor();
  ASSERT_GT(editor, 0);
  waitForTheWindows();
  ASSERT_EQ(system(SIGNTOOL_PATH " set 0 EXTERNAL > /dev/null"), 0);
  kill(editor, SIGTERM);
  EXPECT_EQ(waitForExit(editor, 20), 0);
  EXPECT_NE(readFile("msg0").find("EXTERNAL"), std::string::npos);
}

}  // namespace
