// The editor plays messages in the sign player's window without sending
// anything: F9 the message on screen as its preview would leave it in the
// sign, Shift+F9 every active message as Send All would; the editor's own
// keys and the message on screen stay as they were.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "editor/app/editor_run.h"
#include "editor/app/message_play.h"
#include "platform/headless/headless_document_viewer.h"
#include "platform/headless/headless_message_boxes.h"
#include "platform/headless/headless_windows.h"
#include "platform/program_files.h"
#include "tests/player/player_rig.h"

namespace orvex {
namespace {

using platform::MessageKind;

constexpr std::int32_t kShiftKey = 0x10, kF11 = 0x7A, kF12 = 0x7B;

// The shipped folder (an OV2416) without a COM port, the editor started on it.
struct EditorPlay : ::testing::Test {
  testing_support::EditorFixture f;  // the folder, boxes, process and test clock
  platform::HeadlessMessageBoxes& boxes = f.boxes;
  testing_support::ManualClock& clock = f.clock;
  platform::HeadlessWindows windows;
  platform::HeadlessDocumentViewer viewer;
  std::unique_ptr<EditorRun> run;

  EditorPlay() {
    // Send All sets the sign's clock: 14:05 on 3 May 2024.
    clock.local.tm_year = 124, clock.local.tm_mon = 4, clock.local.tm_mday = 3;
    clock.local.tm_hour = 14, clock.local.tm_min = 5;
    testing_support::copyShippedData();
    std::string ini = testing_support::readFile("Editor.ini");
    ini.replace(ini.find("COM=1"), 5, "COM=0");
    testing_support::writeFile("Editor.ini", ini);
    run = std::make_unique<EditorRun>(EditorServices{
        windows, boxes, f.process, clock, viewer, platform::resourceFolder(), "help/index.html"});
    EXPECT_TRUE(run->start());
    boxes.clearLog();
  }
  Editor& e() { return run->editor(); }
  platform::WindowId main() { return run->screen().windows.mainWindow; }
  const PlayWindow& player() { return run->screen().playWindow; }
  void post(MessageKind kind, std::int32_t code) {
    platform::Message m;
    m.kind = kind;
    m.window = main();
    m.code = code;
    ASSERT_TRUE(windows.postMessage(m));
  }
  void type(const std::string& text) {
    for (const char c : text) post(MessageKind::Character, static_cast<unsigned char>(c));
  }
  void key(std::int32_t code) {
    post(MessageKind::KeyDown, code);
    post(MessageKind::KeyUp, code);
  }
  void settle() { EXPECT_EQ(run->run(), platform::kNoQuit); }
  // The play window's step `milliseconds` later on the test clock.
  void step(int milliseconds) {
    clock.now += milliseconds;
    ASSERT_TRUE(windows.postMessage({.kind = MessageKind::Timer, .window = player().window()}));
    settle();
  }
};

TEST_F(EditorPlay, F9PlaysTheMessageAsTypedWithoutSendingIt) {
  type("HI");
  key(kPlayKey);
  settle();
  ASSERT_TRUE(player().isOpen());
  EXPECT_EQ(windows.window(player().window()).title, "Sign player");
  // A new message comes in by Automode's first motion; then it stands.
  step(2000);
  EXPECT_GT(player_testing::litDots(player().shown()), 0);
  EXPECT_FALSE(testing_support::fileExists("out.txt"));  // nothing went to a port
  EXPECT_TRUE(boxes.log().empty());
  EXPECT_EQ(windows.focus(), main());  // typing goes on in the editor
  EXPECT_EQ(e().edit.store.length, 2);
  EXPECT_EQ(e().edit.store.cursor, 2);
  EXPECT_TRUE(testing_support::fileExists("msg0"));  // saved, as the preview button does
  // A still screen asks for no repaint.
  const int paints = player().paints();
  step(player::kStepMilliseconds);
  EXPECT_EQ(player().paints(), paints);
  // A tick for every step skips none; a late one jumps to the present step.
  const std::int64_t skipped = player().skippedSteps();
  for (int k = 0; k < 5; ++k) step(player::kStepMilliseconds);
  EXPECT_EQ(player().skippedSteps(), skipped);
  step(4 * player::kStepMilliseconds);
  EXPECT_EQ(player().skippedSteps(), skipped + 3);
}

TEST_F(EditorPlay, ShiftF9PlaysEveryActiveMessageAndLeavesTheOneOnScreen) {
  type("AB");
  settle();
  e().edit.store.lineJustifyRecord[kOnOffSlot] = kMessageOn;  // switched on, as its button does
  post(MessageKind::KeyDown, kShiftKey);
  key(kPlayKey);
  post(MessageKind::KeyUp, kShiftKey);
  settle();
  ASSERT_TRUE(player().isOpen());
  step(2000);
  EXPECT_GT(player_testing::litDots(player().shown()), 0);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(e().edit.store.text), 2), "AB");
  EXPECT_EQ(e().edit.store.cursor, 2);
  EXPECT_TRUE(boxes.log().empty());
}

TEST_F(EditorPlay, F9DoesNotBreakTheHiddenSequenceWatcher) {
  // F9 is watched like any other key: between F11 and F12 it breaks the
  // sequence, so no dump appears.
  key(kF11);
  key(kPlayKey);
  key(kF12);
  settle();
  EXPECT_TRUE(boxes.log().empty());
}

}  // namespace
}  // namespace orvex
