// Saves under fire: a child process saves five messages (text and header)
// and Editor.ini in a loop, and is killed with SIGKILL at a random moment,
// again and again. After each kill, as at the next start, every message file
// loads and holds one whole version (never a mix of two), Editor.ini still
// reads, and no temporary file survives the start-up clean-up.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "editor/config/settings.h"
#include "editor/store/message_files.h"
#include "platform/ini_profile.h"
#include "tests/support/editor_fixture.h"

namespace orvex {
namespace {

constexpr int kMessages = 5;

// Version v of message n: its number, its version and a fill whose letter,
// length and colour change with the version, so two versions never agree.
std::string versionText(int n, int v) {
  return "M" + std::to_string(n) + " V" + std::to_string(v) + " " +
         std::string(100 + v % 400, static_cast<char>('A' + v % 26));
}
std::uint8_t versionColour(int v) { return static_cast<std::uint8_t>(v % 12); }

void putVersion(testing_support::EditorFixture& f, const std::string& text, int v) {
  clearBuffers(f.editor->edit, true);
  f.setText(text);
  for (std::size_t i = 0; i < text.size(); ++i)
    f.editor->edit.store.colorFlash[i] = versionColour(v);
}

// The child: saves every message and the window settings, version after
// version, until it is killed.
[[noreturn]] void saveForever(testing_support::EditorFixture& f, int firstVersion) {
  for (int v = firstVersion;; ++v) {
    for (int n = 0; n < kMessages; ++n) {
      putVersion(f, "H" + std::to_string(v), v);
      saveMessageHeader(f.editor->edit, n);
      putVersion(f, versionText(n, v), v);
      saveMessageText(f.editor->edit, n);
    }
    f.editor->edit.settings.windowX = v;
    saveWindowSettings(f.editor->edit.settings, f.editor->edit.boxes);
  }
}

// The version message n holds, or -1 (with a failure) when it is not one
// whole version.
int wholeVersionOf(testing_support::EditorFixture& f, int n) {
  clearBuffers(f.editor->edit, true);
  EXPECT_TRUE(loadMessage(f.editor->edit, n)) << "msg" << n;
  const std::string text = f.text();
  const std::size_t mark = text.find(" V");
  const int v = mark == std::string::npos ? -1 : std::atoi(text.c_str() + mark + 2);
  if (v < 0 || text != versionText(n, v)) {
    ADD_FAILURE() << "msg" << n << " holds no whole version: " << text.substr(0, 40);
    return -1;
  }
  for (std::size_t i = 0; i < text.size(); ++i)
    if (f.editor->edit.store.colorFlash[i] != versionColour(v)) {
      ADD_FAILURE() << "msg" << n << " has the text of version " << v << " and other colours";
      return -1;
    }
  clearBuffers(f.editor->edit, true);
  loadMessageHeader(f.editor->edit, n);
  // No header yet, or one whole one.
  const int headerVersion = std::atoi(f.text().c_str() + 1);
  if (!f.text().empty()) {
    EXPECT_EQ(f.text(), "H" + std::to_string(headerVersion)) << "msh" << n;
  }
  return v;
}

TEST(KillDuringSave, EveryFileHoldsItsOldOrItsNewContentsAndNoTemporaryFileSurvives) {
  testing_support::EditorFixture f;
  f.configureSign(1, 16);
  testing_support::writeFile("Editor.ini", "[RoravoZe]\nDisplay=OV2416\nCOM=1\n");
  for (int n = 0; n < kMessages; ++n) {
    putVersion(f, versionText(n, 0), 0);
    ASSERT_TRUE(saveMessageText(f.editor->edit, n));
  }
  const char* rounds = std::getenv("ORVEX_KILL_ROUNDS");
  const int kills = rounds != nullptr ? std::atoi(rounds) : 200;
  std::mt19937 random(20261224);
  int version = 1;
  int interrupted = 0;  // kills that caught a save before its rename
  for (int round = 0; round < kills; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) saveForever(f, version);
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 20000));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round;

    // The next start.
    for (const auto& entry : std::filesystem::directory_iterator("."))
      if (entry.path().filename().string().find(".saving-") != std::string::npos) {
        ++interrupted;
        break;
      }
    removeInterruptedSaves();
    for (const auto& entry : std::filesystem::directory_iterator("."))
      ASSERT_EQ(entry.path().filename().string().find(".saving-"), std::string::npos)
          << "round " << round << ": " << entry.path();
    EXPECT_EQ(countMessages(f.editor->edit.profile), kMessages - 1) << "round " << round;
    for (int n = 0; n < kMessages; ++n) {
      const int v = wholeVersionOf(f, n);
      if (v < 0) return;
      if (v + 1 > version) version = v + 1;
    }
    char display[20];
    platform::readProfileString("RoravoZe", "Display", "", display, sizeof display, "./Editor.ini");
    ASSERT_STREQ(display, "OV2416") << "round " << round;
    EXPECT_TRUE(f.boxes.log().empty()) << "round " << round << ": " << f.boxes.log()[0].text;
  }
  // The kills did come in the middle of saves, and the saves went on.
  EXPECT_GT(interrupted, kills / 10);
  EXPECT_GT(version, kills / 4);
  std::printf("%d kills, %d during a save, %d versions saved\n", kills, interrupted, version - 1);
}

}  // namespace
}  // namespace orvex
