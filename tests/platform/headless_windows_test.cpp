#include "platform/headless/headless_windows.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/message_text.h"
#include "tests/support/test_folder.h"

namespace platform {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr std::int32_t kF1 = 0x70;
constexpr std::int32_t kHelpCommand = 40002;
constexpr Rgb kGrey{192, 192, 192};
constexpr Rgb kRed{255, 0, 0};

using testing_support::describe;

// Windows of one kind whose procedure logs what it gets; `also` lets a test
// act inside a procedure.
struct WindowsTest : ::testing::Test {
  HeadlessWindows windows;
  std::vector<std::string> log;
  std::function<void(const Message&)> also;

  WindowsTest() {
    windows.registerKind({"Probe", kRed, "ICON_PEN", [this](const Message& m) { record(m); }});
  }
  ~WindowsTest() override { EXPECT_THAT(windows.refusals(), IsEmpty()); }

  void record(const Message& m) {
    log.push_back(describe(m));
    if (also) also(m);
  }
  WindowId make(std::uint32_t style = 0, const Placement& at = {10, 20, 200, 100},
                WindowId parent = kNoWindow) {
    const WindowId id = windows.createWindow("Probe", "title", style, at, parent);
    windows.showWindow(id, true);
    return id;
  }
  WindowProcedure dialogProcedure() {
    return [this](const Message& m) { record(m); };
  }
  std::vector<std::string> takeLog() { return std::exchange(log, {}); }
};

TEST_F(WindowsTest, TheLoopDeliversInOrderAndEndsWithTheQuitCode) {
  const WindowId a = make();
  const WindowId b = make();
  windows.markPainted(a);
  windows.markPainted(b);
  takeLog();
  windows.postMessage({.kind = MessageKind::Character, .window = b, .code = 'x'});
  windows.postMessage({.kind = MessageKind::Timer, .window = a});
  windows.postQuit(3);
  windows.postMessage({.kind = MessageKind::Timer, .window = b});
  EXPECT_EQ(windows.runMessageLoop({}), 3);
  EXPECT_THAT(takeLog(), ElementsAre("w2 character 120", "w1 timer"));
  // What came after the quit waits for the next loop; then the queue is
  // empty and the loop says so instead of waiting.
  EXPECT_EQ(windows.runMessageLoop({}), kNoQuit);
  EXPECT_THAT(takeLog(), ElementsAre("w2 timer"));
  EXPECT_EQ(windows.runMessageLoop({}), kNoQuit);
}

TEST_F(WindowsTest, SendingDeliversAtOnceWhilePostingWaitsForTheLoop) {
  const WindowId a = make();
  takeLog();
  windows.postMessage({.kind = MessageKind::KeyDown, .window = a, .code = 65});
  windows.sendMessage({.kind = MessageKind::KeyUp, .window = a, .code = 66});
  EXPECT_THAT(takeLog(), ElementsAre("w1 key-up 66"));
  EXPECT_EQ(windows.queuedMessages(), 1u);
}

TEST_F(WindowsTest, TheAcceleratorTurnsTheKeyIntoACommandForTheFocusWindow) {
  const Accelerator table[] = {{kF1, kHelpCommand}};
  const WindowId main = make();
  const WindowId other = make();
  struct Row {
    const char* name;
    WindowId focus;
    std::int32_t key;
    std::vector<std::string> expected;
  };
  const std::string command = "command 40002/" + std::to_string(int(Notification::Accelerator));
  const Row rows[] = {
      {"KeyOfTheTableBecomesTheCommand", main, kF1, {"w1 " + command, "w1 key-up 112"}},
      {"CommandGoesToTheFocusWindowNotTheMain", other, kF1, {"w2 " + command, "w2 key-up 112"}},
      {"OtherKeysStayKeysAndType", main, 65, {"w1 key-down 65", "w1 character 97", "w1 key-up 65"}},
  };
  for (const Row& row : rows) {
    windows.setFocus(row.focus);
    windows.markPainted(main);
    windows.markPainted(other);
    takeLog();
    ASSERT_TRUE(windows.userPressesKey(row.key));
    EXPECT_EQ(windows.runMessageLoop(table), kNoQuit) << row.name;
    EXPECT_EQ(takeLog(), row.expected) << row.name;
  }
}

TEST_F(WindowsTest, FocusMovesWithKillFocusToTheOldAndSetFocusToTheNew) {
  const WindowId a = make();
  const WindowId b = make();
  takeLog();
  windows.setFocus(a);
  windows.setFocus(a);  // already there: nothing
  windows.setFocus(b);
  EXPECT_THAT(takeLog(), ElementsAre("w1 set-focus", "w1 kill-focus", "w2 set-focus"));
  EXPECT_EQ(windows.focus(), b);
}

TEST_F(WindowsTest, TimerZeroTicksOnlyWhileItRuns) {
  const WindowId a = make();
  windows.markPainted(a);
  takeLog();
  EXPECT_FALSE(windows.timerTick(a));  // never started
  windows.startTimer(a, 1200);
  windows.startTimer(a, 800);  // a restart takes the new period
  EXPECT_EQ(windows.window(a).timerPeriod, 800);
  EXPECT_TRUE(windows.timerTick(a));
  windows.runMessageLoop({});
  windows.stopTimer(a);
  EXPECT_FALSE(windows.timerTick(a));
  EXPECT_THAT(takeLog(), ElementsAre("w1 timer"));
}

TEST_F(WindowsTest, FramesAndParentsMakeTheOuterAndClientRectangles) {
  const std::uint32_t framed = kStyleCaption | kStyleSystemMenu | kStyleSizingBorder;
  const WindowId top = make(framed, {100, 16, 534, 400});
  const WindowId child = make(kStyleChild | kStyleBorder, {4, 4, 517, 220}, top);
  const std::int32_t caption = kHeadlessMetrics.captionHeight;
  EXPECT_EQ(windows.windowRect(top), (Rect{100, 16, 634, 416}));
  EXPECT_EQ(windows.clientRect(top), (Rect{0, 0, 534 - 8, 400 - 8 - caption}));
  // The child stands at 4, 4 of the parent's client area, inside its frame.
  EXPECT_EQ(windows.windowRect(child), (Rect{108, 24 + caption, 625, 244 + caption}));
  EXPECT_EQ(windows.clientRect(child), (Rect{0, 0, 515, 218}));
  EXPECT_EQ(windows.window(child).parent, top);
  EXPECT_EQ(windows.window(top).title, "title");
}

TEST_F(WindowsTest, MovingReportsOnlyWhatChanged) {
  const WindowId a = make();
  takeLog();
  windows.moveWindow(a, {30, 40, 200, 100});
  windows.moveWindow(a, {30, 40, 250, 90});
  windows.moveWindow(a, {30, 40, 250, 90});
  EXPECT_THAT(takeLog(), ElementsAre("w1 move 30,40", "w1 size 250x90"));
}

TEST_F(WindowsTest, PaintsWaitForAnEmptyQueueAndKeepTheFramebuffer) {
  const WindowId a = make(0, {0, 0, 4, 3});
  const WindowId hidden = windows.createWindow("Probe", "", 0, {0, 0, 4, 3}, kNoWindow);
  windows.invalidateAll(hidden, true);
  also = [&](const Message& m) {
    if (m.kind == MessageKind::Paint) m.canvas->fillRect(1, 1, 2, 2, kBlack);
  };
  takeLog();
  windows.postMessage({.kind = MessageKind::Timer, .window = a});
  windows.runMessageLoop({});
  EXPECT_THAT(takeLog(), ElementsAre("w1 timer", "w1 paint"));
  const HeadlessCanvas& fb = *windows.window(a).framebuffer;
  EXPECT_EQ(fb.width(), 4);
  EXPECT_EQ(fb.pixel(0, 0), kRed);  // the kind's background
  EXPECT_EQ(fb.pixel(1, 1), kBlack);
  EXPECT_TRUE(windows.window(hidden).needsPaint());  // not on the screen

  // Erasing a rectangle repaints only it with the background.
  also = nullptr;
  windows.invalidate(a, {1, 1, 2, 2}, true);
  windows.updateNow(a);
  EXPECT_EQ(windows.window(a).framebuffer->pixel(1, 1), kRed);
  windows.invalidate(a, {0, 0, 1, 1}, false);
  windows.updateNow(a);
  windows.updateNow(a);  // nothing to paint any more
  EXPECT_EQ(windows.window(a).paints, 3);
}

TEST_F(WindowsTest, DestroyGoesToTheWindowThenItsChildrenAndEndsEveryCallOnThem) {
  const WindowId top = make();
  const WindowId child = make(kStyleChild, {0, 0, 10, 10}, top);
  windows.setFocus(child);
  windows.createCaret(child, 2, 20);
  windows.startTimer(top, 800);
  Rect seenInDestroy;
  also = [&](const Message& m) {
    if (m.kind == MessageKind::Destroy && m.window == top) seenInDestroy = windows.windowRect(top);
  };
  takeLog();
  windows.destroyWindow(top);
  EXPECT_THAT(takeLog(), ElementsAre("w1 destroy", "w2 destroy"));
  EXPECT_EQ(seenInDestroy, (Rect{10, 20, 210, 120}));
  EXPECT_EQ(windows.focus(), kNoWindow);
  EXPECT_FALSE(windows.caret().exists);
  EXPECT_FALSE(windows.postMessage({.kind = MessageKind::Timer, .window = top}));
  EXPECT_THAT(windows.refusals(), ElementsAre("postMessage: no window 1"));
  windows.clearRefusals();
}

TEST_F(WindowsTest, CallsOnWindowsAndControlsThatDoNotExistAreRefusedAndRecorded) {
  static constexpr ControlTemplate controls[] = {{1000, ControlKind::ComboList}};
  const WindowId dialog =
      windows.createDialog({"BAR", "", 100, 20, controls}, make(), DialogPlacement::Child, {});
  const WindowId plain = make();
  struct Row {
    const char* name;
    std::function<bool()> call;  // true when the call reported its failure
    const char* refusal;
  };
  const Row rows[] = {
      {"InvalidateOfNoWindow",
       [&] {
         windows.invalidateAll(kNoWindow, true);
         return true;
       },
       "invalidateAll: no window 0"},
      {"ClientRectOfAWindowNeverMade", [&] { return windows.clientRect(77) == Rect{}; },
       "clientRect: no window 77"},
      {"PostToNoWindow",
       [&] { return !windows.postMessage({.kind = MessageKind::Timer, .window = kNoWindow}); },
       "postMessage: no window 0"},
      {"CreateOfAnUnknownKind",
       [&] { return windows.createWindow("Nope", "", 0, {}, kNoWindow) == kNoWindow; },
       "createWindow: no kind Nope"},
      {"ChildOfAParentNeverMade",
       [&] { return windows.createWindow("Probe", "", kStyleChild, {}, 99) == kNoWindow; },
       "createWindow: no window 99"},
      {"ControlOfAnotherId", [&] { return !windows.controlEnabled(dialog, 1071); },
       "controlEnabled: no control 1071 in window 2"},
      {"ControlsOfAWindowThatIsNoDialog", [&] { return windows.comboItemCount(plain, 1000) < 0; },
       "comboItemCount: no dialog 3"},
      {"ItemOutsideTheList",
       [&] {
         windows.selectComboItem(dialog, 1000, 0);
         return windows.selectedComboItem(dialog, 1000) == -1;
       },
       "selectComboItem: no item in control 1000 in window 2"},
      {"TextOfAControlThatIsNot",
       [&] {
         char t[4];
         return windows.controlText(dialog, 5, t, sizeof t) == -1;
       },
       "controlText: no control 5 in window 2"},
  };
  for (const Row& row : rows) {
    windows.clearRefusals();
    EXPECT_TRUE(row.call()) << row.name;
    EXPECT_THAT(windows.refusals(), ElementsAre(row.refusal)) << row.name;
  }
  windows.clearRefusals();
  EXPECT_TRUE(windows.window(plain + 1).kind.empty());  // nothing was made
}

// A dialog of every control kind the programs use.
constexpr ControlTemplate kPageControls[] = {
    {1000, ControlKind::SortedCombo, "", {10, 10, 100, 30}},
    {1003, ControlKind::ComboList, "", {10, 40, 100, 60}},
    {1004, ControlKind::Edit, "Not defined", {10, 70, 100, 90}, kControlDisabled},
    {1001, ControlKind::PushButton, "&Next", {10, 100, 60, 120}},
    {1009, ControlKind::PushButton, "&Cancel", {70, 100, 120, 120}, kControlHidden},
    {1005, ControlKind::Edit, "", {10, 130, 100, 150}},
    {1071, ControlKind::PictureButton, "", {0, 0, 20, 20}},
};
constexpr DialogTemplate kPage{"PAGE", "Configuration", 240, 160, kPageControls};

TEST_F(WindowsTest, ADialogHasItsControlsFromTheStartAndReportsTheUsersActsAsCommands) {
  const WindowId main = make();
  bool controlsAtCreate = false;
  also = [&](const Message& m) {
    if (m.kind == MessageKind::Create && m.window != main)
      controlsAtCreate = windows.controlVisible(m.window, 1001);
  };
  const WindowId page =
      windows.createDialog(kPage, main, DialogPlacement::OwnedPopUp, dialogProcedure());
  windows.markPainted(main);
  EXPECT_TRUE(controlsAtCreate);
  EXPECT_FALSE(windows.window(page).visible);  // until shown
  EXPECT_FALSE(windows.controlEnabled(page, 1004));
  EXPECT_FALSE(windows.controlVisible(page, 1009));
  takeLog();

  EXPECT_FALSE(windows.userClicks(page, 1009));          // hidden
  EXPECT_FALSE(windows.userEditsText(page, 1004, "x"));  // disabled
  windows.showControl(page, 1009, true);
  EXPECT_TRUE(windows.userClicks(page, 1009));
  windows.addComboItem(page, 1003, "COM1", 1);
  EXPECT_TRUE(windows.userChoosesItem(page, 1003, 0));
  EXPECT_TRUE(windows.userEditsText(page, 1005, "abc"));
  windows.runMessageLoop({});
  const auto notice = [](int id, Notification n) {
    return "w2 command " + std::to_string(id) + "/" + std::to_string(int(n));
  };
  EXPECT_THAT(takeLog(), ElementsAre(notice(1009, Notification::Clicked),
                                     notice(1003, Notification::SelectionChanged),
                                     notice(1005, Notification::EditChanged)));

  char text[4];
  EXPECT_EQ(windows.controlText(page, 1004, text, sizeof text), 11);  // the whole length
  EXPECT_STREQ(text, "Not");                                          // cut to the buffer
  windows.setControlPicture(page, 1071, PictureKind::Bitmap, 159);
  windows.pressControl(page, 1071, true);
  const HeadlessControl& button = *windows.window(page).control(1071);
  EXPECT_EQ(button.pictureKind, PictureKind::Bitmap);
  EXPECT_EQ(button.picture, 159);
  EXPECT_TRUE(button.pressed);
}

TEST_F(WindowsTest, ComboListsKeepValuesAndASortedOneKeepsItsOrder) {
  const WindowId main = make();
  windows.markPainted(main);
  const WindowId page =
      windows.createDialog(kPage, main, DialogPlacement::Child, dialogProcedure());
  for (const char* name : {"COM2", "No COM", "com1", "COM3"})
    windows.addComboItem(page, 1000, name, 7);
  const HeadlessControl& sorted = *windows.window(page).control(1000);
  std::vector<std::string> texts;
  for (const ComboItem& item : sorted.items) texts.push_back(item.text);
  EXPECT_THAT(texts, ElementsAre("com1", "COM2", "COM3", "No COM"));

  EXPECT_EQ(windows.addComboItem(page, 1003, "50 %", 0), 0);
  EXPECT_EQ(windows.addComboItem(page, 1003, "100 %", 2), 1);  // a plain list appends
  windows.selectComboItem(page, 1003, 1);
  // A sorted insertion in front of the selection keeps the same item selected.
  windows.selectComboItem(page, 1000, 1);
  windows.addComboItem(page, 1000, "A", 0);
  EXPECT_EQ(windows.selectedComboItem(page, 1000), 2);
  takeLog();
  EXPECT_EQ(windows.comboItemValue(page, 1003, windows.selectedComboItem(page, 1003)), 2);
  EXPECT_EQ(windows.comboItemValue(page, 1003, 5), -1);
  char text[16];
  windows.controlText(page, 1003, text, sizeof text);
  EXPECT_STREQ(text, "100 %");
  windows.runMessageLoop({});
  EXPECT_THAT(takeLog(), IsEmpty());  // the program's selections notify no one
  windows.resetComboList(page, 1003);
  EXPECT_EQ(windows.comboItemCount(page, 1003), 0);
  EXPECT_EQ(windows.selectedComboItem(page, 1003), -1);
}

TEST_F(WindowsTest, FileListingTakesTheMatchingOrdinaryFilesOfTheCurrentFolder) {
  testing_support::TestFolder folder;
  for (const char* name : {"Editor.ini", "q12.INI", "3370v.ini", "notes.txt"})
    testing_support::writeFile(name, "x");
  std::filesystem::create_directory("folder.ini");
  const WindowId page =
      windows.createDialog(kPage, make(), DialogPlacement::Child, dialogProcedure());
  EXPECT_EQ(windows.listFilesInCombo(page, 1000, "*.ini"), 3);
  std::vector<std::string> texts;
  for (const ComboItem& item : windows.window(page).control(1000)->items)
    texts.push_back(item.text);
  EXPECT_THAT(texts, ElementsAre("3370v.ini", "Editor.ini", "q12.INI"));
}

TEST_F(WindowsTest, AModalDialogRunsUntilItIsEndedAndReturnsItsResult) {
  const WindowId main = make();
  windows.markPainted(main);
  WindowId seen = kNoWindow;
  windows.onNextModalDialog([&](WindowId dialog) {
    seen = dialog;
    EXPECT_TRUE(windows.window(dialog).visible);
    windows.userClicks(dialog, 1001);
  });
  also = [&](const Message& m) {
    if (m.kind == MessageKind::Command && m.code == 1001) windows.endDialog(m.window, 129);
  };
  EXPECT_EQ(windows.runModalDialog(kPage, kNoWindow, dialogProcedure()), 129);
  EXPECT_TRUE(windows.window(seen).destroyed);

  // Nobody ends it: the empty queue ends the run instead of a hang.
  EXPECT_EQ(windows.runModalDialog(kPage, main, dialogProcedure()), kNoQuit);
  // A quit on the way ends it with no result and is left for the
  // program's loop.
  windows.postQuit(0);
  EXPECT_EQ(windows.runModalDialog(kPage, main, dialogProcedure()), -1);
  EXPECT_EQ(windows.runMessageLoop({}), 0);
}

TEST_F(WindowsTest, EnterEscapeAndTheCloseBoxReachAModalDialogAsCommands) {
  struct Row {
    const char* fault;  // what a wrong backend would do
    std::function<void(WindowId dialog)> user;
    std::int32_t command;
  };
  const Row rows[] = {
      {"Escape goes to the procedure as a key",
       [&](WindowId d) {
         windows.setFocus(d);
         windows.userPressesKey(0x1B);
       },
       kDialogCancel},
      {"Enter goes to the procedure as a key",
       [&](WindowId d) {
         windows.setFocus(d);
         windows.userPressesKey(0x0D);
       },
       kDialogOk},
      {"the close box is ignored", [&](WindowId d) { windows.userClosesWindow(d); },
       kDialogCancel},
  };
  for (const Row& row : rows) {
    windows.onNextModalDialog(row.user);
    // The dialog ends with the command it received.
    const WindowProcedure endsOnCommand = [&](const Message& m) {
      if (m.kind == MessageKind::KeyDown) ADD_FAILURE() << row.fault;
      if (m.kind == MessageKind::Command) windows.endDialog(m.window, m.code);
    };
    EXPECT_EQ(windows.runModalDialog(kPage, kNoWindow, endsOnCommand), row.command) << row.fault;
  }
  // A modeless pop-up hears its close box so too.
  const WindowId main = make();
  windows.markPainted(main);
  const WindowId page =
      windows.createDialog(kPage, main, DialogPlacement::OwnedPopUp, dialogProcedure());
  takeLog();
  EXPECT_TRUE(windows.userClosesWindow(page));
  EXPECT_EQ(windows.runMessageLoop({}), kNoQuit);
  EXPECT_THAT(takeLog(), ElementsAre("w" + std::to_string(page) + " command 2/0"));
  EXPECT_FALSE(windows.window(page).destroyed);
}

TEST_F(WindowsTest, TheHeadlessScreenHasItsMetricsAndThePointerATestPutsThere) {
  EXPECT_EQ(windows.systemMetrics().screenHeight, kHeadlessMetrics.screenHeight);
  windows.setPointerPosition({300, 200});
  EXPECT_EQ(windows.pointerPosition(), (Point{300, 200}));
}

}  // namespace
}  // namespace platform
