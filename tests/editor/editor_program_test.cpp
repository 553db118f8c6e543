// The editor program as a user runs it: it starts on a sign that answers,
// sends the sign its time format, and a SIGTERM (a shutdown, a kill from
// the terminal) closes it as closing the window does: the message and the
// window settings are saved and it ends with status 0.
#include <gtest/gtest.h>
#include <signal.h>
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

pid_t startEditor() {
  const pid_t pid = fork();
  if (pid == 0) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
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

TEST(EditorProgram, ASigtermSavesTheMessageAndTheWindowSettingsAndEndsWithZero) {
  testing_support::TestFolder folder;
  testing_support::copyShippedData();
  virtualsign::testing::SignProcess sign({"--signature", "2416", "--transcript", "sign.txt"},
                                         "sign-errors.txt");
  ASSERT_FALSE(sign.devicePath().empty());
  std::string ini = readFile("Editor.ini");
  ini.replace(ini.find("COM1=/dev/ttyS0"), 15, "COM1=" + sign.devicePath());
  // Inside the offscreen platform's 800 x 600 screen, so the window opens
  // and closes where it was saved.
  ini.replace(ini.find("WindowX=100"), 11, "WindowX=120");
  ini.replace(ini.find("WindowDX=760"), 12, "WindowDX=640");
  testing_support::writeFile("Editor.ini", ini);

  const pid_t editor = startEditor();
  ASSERT_GT(editor, 0);
  // The time format reaches the sign after the query: the editor is about
  // to open its windows.
  ASSERT_TRUE(waitFor(
      [] { return testing_support::fileExists("sign.txt") && !readFile("sign.txt").empty(); }, 30));
  ASSERT_TRUE(waitFor([] { return testing_support::fileExists("out.txt"); }, 10));
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  EXPECT_FALSE(testing_support::fileExists("msg0"));
  kill(editor, SIGTERM);
  EXPECT_EQ(waitForExit(editor, 20), 0);
  EXPECT_TRUE(testing_support::fileExists("msg0"));  // the (empty) message 0, saved on close
  // saveWindowSettings writes each value followed by a blank.
  EXPECT_NE(readFile("Editor.ini").find("WindowX=120 "), std::string::npos);
}

}  // namespace
