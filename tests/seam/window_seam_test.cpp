// The seam's contract: every backend of the window system gives a window
// procedure the same messages in the same order for the same act of the
// user, and answers the same calls alike. The same test bodies run on the
// headless backend and on the desktop backend (Qt, offscreen platform);
// each desk drives its backend the way the user's act arrives there.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tests/seam/headless_desk.h"
#include "tests/seam/qt_desk.h"
#include "tests/support/message_text.h"
#include "tests/support/test_folder.h"

namespace platform {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing_support::describe;

constexpr std::int32_t kEnter = 0x0D, kEscape = 0x1B, kLeft = 0x25, kF1 = 0x70, kF10 = 0x79;
constexpr std::int32_t kHelpCommand = 40002;
constexpr std::int32_t kNext = 1001, kName = 1005;

constexpr ControlTemplate kPageControls[] = {
    {kNext, ControlKind::PushButton, "&Next", {10, 100, 60, 120}},
    {kName, ControlKind::Edit, "", {10, 130, 100, 150}},
};
constexpr DialogTemplate kPage{"PAGE", "Configuration", 240, 160, kPageControls};

template <class Desk>
struct Seam : ::testing::Test {
  Desk desk;
  std::vector<std::string> log;
  bool logPaints = false;  // most cases leave out when the backend paints
  std::function<void(const Message&)> also;

  Seam() { windows().registerKind({"Probe", {255, 0, 0}, "ICON_PEN", logger()}); }
  Windows& windows() { return desk.windows(); }
  void record(const Message& m) {
    if (m.kind != MessageKind::Paint || logPaints) log.push_back(describe(m));
    if (also) also(m);
  }
  WindowProcedure logger() {
    return [this](const Message& m) { record(m); };
  }
  WindowId make(std::uint32_t style = 0, WindowId parent = kNoWindow) {
    const WindowId id = windows().createWindow("Probe", "title", style, {10, 20, 200, 100}, parent);
    windows().showWindow(id, true);
    return id;
  }
  // The log from here on, after the backend had its first paints.
  void startLog() {
    desk.settle();
    log.clear();
  }
  std::vector<std::string> takeLog() { return std::exchange(log, {}); }
  // Runs the program's loop with the user's `acts` inside it and a quit
  // after them.
  void inLoop(const std::function<void()>& acts, std::span<const Accelerator> table = {}) {
    EXPECT_EQ(desk.runLoop(
                  [&] {
                    acts();
                    windows().postQuit(0);
                  },
                  table),
              0);
  }
};

struct BackendName {
  template <class Desk>
  static std::string GetName(int) {
    return Desk::kName;
  }
};
using Backends = ::testing::Types<testing_support::HeadlessDesk, testing_support::QtDesk>;
TYPED_TEST_SUITE(Seam, Backends, BackendName);

TYPED_TEST(Seam, AKeyPressGivesKeyDownThenTheCharacterItTypesThenKeyUp) {
  const Accelerator table[] = {{kF1, kHelpCommand}};
  const WindowId w = this->make();
  struct Row {
    const char* name;
    std::function<void(TypeParam&)> user;
    std::vector<std::string> expected;
  };
  const std::string help = "w1 command 40002/" + std::to_string(int(Notification::Accelerator));
  const Row rows[] = {
      {"ALetterKeyTypesItsSmallLetter",
       [](TypeParam& d) { d.pressKey('A'); },
       {"w1 key-down 65", "w1 character 97", "w1 key-up 65"}},
      {"AnArrowKeyTypesNothing",
       [](TypeParam& d) { d.pressKey(kLeft); },
       {"w1 key-down 37", "w1 key-up 37"}},
      {"EnterTypesACarriageReturn",
       [](TypeParam& d) { d.pressKey(kEnter); },
       {"w1 key-down 13", "w1 character 13", "w1 key-up 13"}},
      {"ACapitalComesFromTheLettersKey",
       [](TypeParam& d) { d.typeCharacter('H'); },
       {"w1 key-down 72", "w1 character 72", "w1 key-up 72"}},
      {"AnAccentedLetterHasNoKeyCode",
       [](TypeParam& d) { d.typeCharacter(0xE9); },
       {"w1 character 233"}},
      {"AnAcceleratorIsACommandAndTypesNothing",
       [](TypeParam& d) { d.pressKey(kF1); },
       {help, "w1 key-up 112"}},
  };
  for (const Row& row : rows) {
    this->windows().setFocus(w);
    this->startLog();
    this->inLoop([&] { row.user(this->desk); }, table);
    EXPECT_EQ(this->takeLog(), row.expected) << row.name;
  }
}

TYPED_TEST(Seam, EnterInAModalDialogPressesTheFocusedPushButtonOrElseStandsForOk) {
  const WindowId main = this->make();
  struct Row {
    const char* name;
    std::int32_t focusedControl;  // 0: the dialog itself
    std::int32_t key;
    std::int32_t command;
  };
  const Row rows[] = {
      {"EnterPressesTheFocusedButton", kNext, kEnter, kNext},
      {"EnterInAnEditFieldIsOk", kName, kEnter, kDialogOk},
      {"EnterWithTheFocusOnTheDialogIsOk", 0, kEnter, kDialogOk},
      {"EscapeOnAButtonIsCancel", kNext, kEscape, kDialogCancel},
  };
  for (const Row& row : rows) {
    std::vector<std::int32_t> commands;
    const WindowProcedure endsOnCommand = [&](const Message& m) {
      if (m.kind == MessageKind::KeyDown && (m.code == kEnter || m.code == kEscape))
        ADD_FAILURE() << row.name << ": the dialog's key reached it as a key";
      if (m.kind != MessageKind::Command) return;
      commands.push_back(m.code);
      this->windows().endDialog(m.window, m.code);
    };
    const std::int32_t result =
        this->desk.runModalDialog(kPage, main, endsOnCommand, [&](WindowId dialog) {
          if (row.focusedControl != 0)
            this->desk.focusControl(dialog, row.focusedControl);
          else
            this->windows().setFocus(dialog);
          this->desk.pressKey(row.key);
        });
    EXPECT_EQ(result, row.command) << row.name;
    EXPECT_THAT(commands, ElementsAre(row.command)) << row.name;
  }
}

TYPED_TEST(Seam, TheCloseBoxDestroysAWindowAndIsCancelForADialog) {
  const WindowId top = this->make(kStyleCaption | kStyleSystemMenu);
  this->make(kStyleChild, top);
  const WindowId popUp =
      this->windows().createDialog(kPage, top, DialogPlacement::OwnedPopUp, this->logger());
  this->windows().showWindow(popUp, true);
  this->startLog();
  const std::string cancel = "w3 command 2/" + std::to_string(int(Notification::Clicked));
  // A dialog decides itself what its close box does; it stays.
  this->inLoop([&] { this->desk.clickCloseBox(popUp); });
  EXPECT_THAT(this->takeLog(), ElementsAre(cancel));
  EXPECT_NE(this->windows().clientRect(popUp), Rect{});
  // Any other window goes with what it owns.
  this->inLoop([&] { this->desk.clickCloseBox(top); });
  EXPECT_THAT(this->takeLog(), ElementsAre("w1 destroy", "w2 destroy", "w3 destroy"));
  EXPECT_EQ(this->windows().clientRect(top), Rect{});
  // A modal dialog hears it as Cancel too.
  const WindowProcedure endsOnCommand = [&](const Message& m) {
    if (m.kind == MessageKind::Command) this->windows().endDialog(m.window, m.code);
  };
  EXPECT_EQ(this->desk.runModalDialog(kPage, kNoWindow, endsOnCommand,
                                      [&](WindowId dialog) { this->desk.clickCloseBox(dialog); }),
            kDialogCancel);
}

TYPED_TEST(Seam, AClickActivatesTheWindowBetweenTheMovesOfThePointer) {
  const WindowId w = this->make();
  this->windows().setFocus(w);
  this->startLog();
  this->inLoop([&] {
    this->desk.moveMouse(w, {12, 7}, kShiftHeld);
    this->desk.pressMouse(w);
    this->desk.moveMouse(w, {30, 9}, kLeftButtonHeld | kControlHeld);
  });
  EXPECT_THAT(this->takeLog(),
              ElementsAre("w1 mouse-move 12,7 keys 4", "w1 mouse-activate",
                          "w1 mouse-move 30,9 keys 9"));
}

// A drag ends where the button goes up, also outside the window, without
// waiting for the pointer to move on.
TYPED_TEST(Seam, LettingTheButtonGoIsAMoveWithoutIt) {
  const WindowId w = this->make();
  this->startLog();
  this->inLoop([&] {
    this->desk.pressMouse(w);
    this->desk.moveMouse(w, {30, 9}, kLeftButtonHeld);
    this->desk.releaseMouse(w, {40, -6});
  });
  EXPECT_THAT(this->takeLog(), ElementsAre("w1 mouse-activate", "w1 mouse-move 30,9 keys 1",
                                           "w1 mouse-move 40,-6 keys 0"));
}

TYPED_TEST(Seam, AWheelNotchIsOneLineRequestForAWindowWithAScrollBar) {
  const WindowId scrolled = this->make(kStyleVerticalScrollBar);
  const WindowId plain = this->make();
  this->startLog();
  this->inLoop([&] {
    this->desk.turnWheel(scrolled, 2);  // away from the user: up
    this->desk.turnWheel(scrolled, -1);
    this->desk.turnWheel(plain, 1);
  });
  const std::string up = "w1 vertical-scroll " + std::to_string(int(ScrollRequestKind::LineUp));
  const std::string down = "w1 vertical-scroll " + std::to_string(int(ScrollRequestKind::LineDown));
  EXPECT_THAT(this->takeLog(), ElementsAre(up, up, down));
}

TYPED_TEST(Seam, AQuitDuringAModalDialogEndsItWithoutAResultAndThenTheProgramsLoop) {
  const WindowId main = this->make();
  std::int32_t modalResult = 0;
  const WindowProcedure quitsAtOnce = [&](const Message& m) {
    if (m.kind == MessageKind::Create) this->windows().postQuit(6);
  };
  EXPECT_EQ(this->desk.runLoop([&] {
    modalResult = this->windows().runModalDialog(kPage, main, quitsAtOnce);
  }),
            6);
  EXPECT_EQ(modalResult, -1);
}

TYPED_TEST(Seam, AMessageBoxDuringAModalDialogAnswersAndTheDialogRunsOn) {
  const WindowId main = this->make();
  this->desk.answerNextBox(BoxAnswer::No);
  this->desk.answerNextBox(BoxAnswer::Yes);
  std::vector<BoxAnswer> answers;
  const WindowProcedure asksBeforeItEnds = [&](const Message& m) {
    if (m.kind != MessageKind::Command || m.code != kNext) return;
    answers.push_back(
        this->desk.boxes().showBox("Leave the page?", "Setup", BoxButtons::YesNo, BoxIcon::None));
    if (answers.back() == BoxAnswer::Yes) this->windows().endDialog(m.window, 7);
  };
  EXPECT_EQ(this->desk.runModalDialog(kPage, main, asksBeforeItEnds,
                                      [&](WindowId dialog) {
                                        this->desk.clickButton(dialog, kNext);
                                        this->desk.clickButton(dialog, kNext);
                                      }),
            7);
  EXPECT_THAT(answers, ElementsAre(BoxAnswer::No, BoxAnswer::Yes));
  // The program's loop takes its messages again.
  this->startLog();
  this->inLoop([&] { this->windows().postMessage({.kind = MessageKind::Timer, .window = main}); });
  EXPECT_THAT(this->takeLog(), ElementsAre("w1 timer"));
}

TYPED_TEST(Seam, APaintWaitsUntilTheQueueIsEmpty) {
  const WindowId w = this->make();
  this->logPaints = true;
  this->startLog();
  this->also = [&](const Message& m) {
    if (m.kind == MessageKind::Timer && m.code == 1) this->windows().invalidateAll(w, false);
    if (m.kind == MessageKind::Paint) this->windows().postQuit(0);
  };
  EXPECT_EQ(this->desk.runLoop([&] {
    for (std::int32_t n = 1; n <= 3; ++n)
      this->windows().postMessage({.kind = MessageKind::Timer, .window = w, .code = n});
  }),
            0);
  EXPECT_THAT(this->takeLog(), ElementsAre("w1 timer", "w1 timer", "w1 timer", "w1 paint"));
}

TYPED_TEST(Seam, ACallOnAWindowThatDoesNotExistIsRefusedAndDeliversNothing) {
  Windows& windows = this->windows();
  const WindowId plain = this->make();
  const WindowId gone = this->make();
  windows.postMessage({.kind = MessageKind::Timer, .window = gone});
  windows.destroyWindow(gone);
  this->startLog();
  struct Row {
    const char* name;
    std::function<bool()> refused;
  };
  const WindowProcedure procedure = this->logger();
  const Row rows[] = {
      {"ClientRectOfAWindowNeverMade", [&] { return windows.clientRect(77) == Rect{}; }},
      {"WindowRectOfADestroyedWindow", [&] { return windows.windowRect(gone) == Rect{}; }},
      {"PostToNoWindow",
       [&] { return !windows.postMessage({.kind = MessageKind::Timer, .window = kNoWindow}); }},
      {"PostToADestroyedWindow",
       [&] { return !windows.postMessage({.kind = MessageKind::Timer, .window = gone}); }},
      {"SendToAWindowNeverMade",
       [&] { return !windows.sendMessage({.kind = MessageKind::Timer, .window = 12}); }},
      {"CreateOfAnUnknownKind",
       [&] { return windows.createWindow("Nope", "", 0, {}, kNoWindow) == kNoWindow; }},
      {"ChildOfAParentNeverMade",
       [&] { return windows.createWindow("Probe", "", kStyleChild, {}, 99) == kNoWindow; }},
      {"DialogOfAParentNeverMade",
       [&] {
         return windows.createDialog(kPage, 99, DialogPlacement::Child, procedure) == kNoWindow;
       }},
      {"ModalDialogOfAnOwnerNeverMade",
       [&] { return windows.runModalDialog(kPage, 99, procedure) == -1; }},
      {"ControlsOfAWindowThatIsNoDialog", [&] { return windows.comboItemCount(plain, 1000) == -1; }},
      {"TextOfAControlOfNoDialog",
       [&] {
         char text[4] = "abc";
         return windows.controlText(plain, 5, text, sizeof text) == -1;
       }},
      {"FileChooserOfAnOwnerNeverMade",
       [&] {
         std::string path = "kept";
         return !windows.chooseFile(99, FileChoice::Open, "Import", "*.json", "", path) &&
                path == "kept";
       }},
      {"FocusOnNoWindowLeavesTheFocus",
       [&] {
         windows.setFocus(plain);
         windows.setFocus(55);
         return windows.focus() == plain;
       }},
  };
  for (const Row& row : rows) EXPECT_TRUE(row.refused()) << row.name;
  this->log.clear();  // the focus messages of the last row
  // The message queued for the window before it went is dropped.
  this->inLoop([] {});
  EXPECT_THAT(this->takeLog(), IsEmpty());
  // No refused call made a window on the way.
  EXPECT_EQ(this->make(), gone + 1);
}

// A menu bar of two menus for the menu cases: File (Open, Quit) and Edit
// (Undo); the handler logs the menus opening and the commands chosen.
MenuItem menuItem(std::int32_t command, const char* text, std::vector<MenuItem> submenu = {}) {
  MenuItem item;
  item.command = command;
  item.text = text;
  item.submenu = std::move(submenu);
  return item;
}

template <class Seam>
WindowId withMenuBar(Seam& seam) {
  const WindowId main = seam.make(kStyleCaption | kStyleSystemMenu);
  const MenuItem file = menuItem(0, "&File", {menuItem(11, "&Open"), menuItem(12, "&Quit")});
  const MenuItem edit = menuItem(0, "&Edit", {menuItem(21, "&Undo")});
  seam.desk.menus().setMenuBar(main, {file, edit},
                               {[&seam](std::int32_t c) { seam.log.push_back("chosen " + std::to_string(c)); },
                                [&seam] { seam.log.push_back("opening"); }});
  seam.startLog();
  return main;
}

TYPED_TEST(Seam, AMenuItemChosenReachesTheHandlerOnceItsMenuHasOpened) {
  const WindowId main = withMenuBar(*this);
  EXPECT_TRUE(this->desk.chooseMenuItem(main, 12, "&Quit"));
  EXPECT_TRUE(this->desk.chooseMenuItem(main, 21, "&Undo"));
  EXPECT_THAT(this->takeLog(), ElementsAre("opening", "chosen 12", "opening", "chosen 21"));
}

TYPED_TEST(Seam, AGreyedOutItemChoosesNothingUntilItIsEnabledAgain) {
  const WindowId main = withMenuBar(*this);
  this->desk.menus().enableMenuItem(main, 11, false);
  EXPECT_FALSE(this->desk.chooseMenuItem(main, 11, "&Open"));
  this->desk.menus().enableMenuItem(main, 11, true);
  EXPECT_TRUE(this->desk.chooseMenuItem(main, 11, "&Open"));
  EXPECT_THAT(this->takeLog(), ElementsAre("opening", "opening", "chosen 11"));
}

// F10 is a key like any other for the window, which types nothing; the
// program then sends the keyboard to its menu bar, whose first menu opens.
TYPED_TEST(Seam, FTenReachesTheWindowAsAKeyAndTheProgramGivesTheMenuBarTheKeyboard) {
  const WindowId main = withMenuBar(*this);
  this->windows().setFocus(main);
  this->startLog();
  this->also = [&](const Message& m) {
    if (m.kind == MessageKind::KeyDown && m.code == kF10) this->desk.menus().openMenuBar(main);
  };
  this->inLoop([&] { this->desk.pressKey(kF10); });
  // The bar's first menu opens at once.
  EXPECT_THAT(this->takeLog(), ElementsAre("w1 key-down 121", "opening", "w1 key-up 121"));
  EXPECT_TRUE(this->desk.menuBarHasTheKeyboard(main));
}

TYPED_TEST(Seam, AFileChooserGivesThePathOfThePickedFileFromTheRootOrNothingWhenCancelled) {
  testing_support::TestFolder folder;
  testing_support::writeFile("messages.json", "{}");
  const WindowId main = this->make(kStyleCaption | kStyleSystemMenu);
  const std::string here = std::filesystem::current_path().string();
  std::string path;
  this->desk.pickInNextFileChooser("messages.json");
  EXPECT_TRUE(this->windows().chooseFile(main, FileChoice::Open, "Import", "*.json", "", path));
  EXPECT_EQ(path, here + "/messages.json");
  this->desk.pickInNextFileChooser("new.json");
  EXPECT_TRUE(
      this->windows().chooseFile(main, FileChoice::Save, "Export", "*.json", "messages.json", path));
  EXPECT_EQ(path, here + "/new.json");
  path = "kept";
  this->desk.cancelNextFileChooser();
  EXPECT_FALSE(this->windows().chooseFile(main, FileChoice::Open, "Import", "*.json", "", path));
  EXPECT_EQ(path, "kept");
}

}  // namespace
}  // namespace platform
