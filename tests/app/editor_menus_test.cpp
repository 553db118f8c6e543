// The editor's menus on the headless backend: every item does what its
// button, list or key does, the editor's keys win over the desktop's usual
// shortcuts, F10 reaches the menu bar, and the items are greyed out with
// their controls.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <set>
#include <string>

#include "editor/app/editor_menus.h"
#include "editor/app/message_dump.h"
#include "editor/store/message_files.h"
#include "editor/toolbar/popup_panels.h"
#include "platform/program_files.h"
#include "tests/support/headless_editor.h"

namespace orvex {
namespace {

using platform::kShortcutControl;
using platform::Shortcut;

constexpr std::int32_t kHomeKey = 0x24, kF1 = 0x70, kF9 = 0x78, kF10 = 0x79, kF11 = 0x7A,
                       kF12 = 0x7B, kPause = 0x13;
constexpr std::int32_t kModeList = static_cast<std::int32_t>(ToolbarList::Mode);

// The shipped folder without a COM port, on message 1 of three, with
// "HELLO" typed and "ELL" selected.
struct MenuEditor : testing_support::HeadlessEditor<> {
  void start(const std::string& display = "OV2416") {
    ASSERT_TRUE(startWith([&](std::string& ini) {
      replace(ini, "COM=1", "COM=0");
      replace(ini, "Display=OV2416", "Display=" + display);
    }));
    boxes.clearLog();
  }
  void startOnAMessage() {
    start();
    for (int step = 0; step < 2; ++step) windows.userClicks(set().messageBar, kNextButton);
    windows.userClicks(set().messageBar, kPreviousButton);
    for (const char c : std::string("HELLO")) windows.userTypesCharacter(c);
    settle();
    MessageStore& s = e().edit.store;
    s.selAnchor = 1;
    s.selEnd = s.cursor = 4;
  }
  bool choose(std::int32_t command) {
    const bool chosen = menus.userChooses(set().mainWindow, command);
    run->run();  // until the queue is empty, or the quit of Quit
    return chosen;
  }
  // What a command may change: the message, the list, the pen, the
  // clipboard and what the editor showed or opened.
  std::string state() {
    const MessageStore& s = e().edit.store;
    std::string out = text() + "|" + std::to_string(s.cursor) + "," + std::to_string(s.selAnchor) +
                      "," + std::to_string(s.selEnd) + "|m" + std::to_string(s.currentMessage) +
                      "/" + std::to_string(countMessages(e().edit.profile)) + " h" +
                      std::to_string(s.editingHeader) + " on" +
                      std::to_string(s.lineJustifyRecord[kOnOffSlot]) + " pen" +
                      std::to_string(s.penColor) + "," + std::to_string(s.penFlash) + "," +
                      std::to_string(s.penMode) + " clip" + std::to_string(s.clipCount) +
                      " play" + std::to_string(run->screen().playWindow.isOpen()) + " closed" +
                      std::to_string(run->screen().main.destroyed);
    for (const platform::LoggedBox& box : boxes.log()) out += "|box " + box.text;
    for (const std::string& opened : viewer.opened) out += "|opened " + opened;
    return out;
  }
};

struct EditorMenus : ::testing::Test, MenuEditor {};

struct SameAs {
  const char* name;
  std::int32_t command;
  // What the user does instead of choosing the item.
  std::function<void(MenuEditor&)> instead;
};

void click(MenuEditor& t, platform::WindowId bar, std::int32_t id) {
  ASSERT_TRUE(t.windows.userClicks(bar, id));
  t.settle();
}
void key(MenuEditor& t, std::int32_t virtualKey) {
  ASSERT_TRUE(t.windows.userPressesKey(virtualKey));
  t.settle();
}
void character(MenuEditor& t, std::int32_t code) {
  ASSERT_TRUE(t.windows.userTypesCharacter(code));
  t.settle();
}
std::function<void(MenuEditor&)> messageBar(std::int32_t id) {
  return [id](MenuEditor& t) { click(t, t.set().messageBar, id); };
}
std::function<void(MenuEditor&)> toolbar(std::int32_t id) {
  return [id](MenuEditor& t) { click(t, t.set().toolbarBar, id); };
}

const SameAs kSameAs[] = {
    {"Undo", kUndoCommand, [](MenuEditor& t) { character(t, 26); }},
    {"Cut", kCutButton, toolbar(kCutButton)},
    {"Copy", kCopyButton, toolbar(kCopyButton)},
    {"Paste", kPasteButton, [](MenuEditor& t) {
       character(t, 3);  // something to paste
       click(t, t.set().toolbarBar, kPasteButton);
     }},
    {"Flashing", kFlashButton, toolbar(kFlashButton)},
    {"DarkGreen", kFirstPaletteButton + 3,
     [](MenuEditor& t) {
       click(t, t.set().toolbarBar, kTextColourButton);
       click(t, t.set().popUps.panel(PopUp::Palette), kFirstPaletteButton + 3);
     }},
    {"ModeOpen", kFirstModeCommand + 2,
     [](MenuEditor& t) {
       ASSERT_TRUE(t.windows.userChoosesItem(t.set().toolbarBar, kModeList, 2));
       t.settle();
     }},
    {"New", kNewButton, messageBar(kNewButton)},
    {"OnOff", kOnOffButton, messageBar(kOnOffButton)},
    {"Header", kHeaderButton, toolbar(kHeaderButton)},
    {"First", kFirstButton, messageBar(kFirstButton)},
    {"Previous", kPreviousButton, messageBar(kPreviousButton)},
    {"Next", kNextButton, messageBar(kNextButton)},
    {"Last", kLastButton, messageBar(kLastButton)},
    {"Preview", kPreviewButton, messageBar(kPreviewButton)},
    {"SendAll", kSendAllButton, messageBar(kSendAllButton)},
    {"Play", kPlayCommand, [](MenuEditor& t) { key(t, kF9); }},
    {"Guide", kHelpCommand, [](MenuEditor& t) { key(t, kF1); }},
    {"About", kAboutCommand,
     [](MenuEditor& t) {
       for (const std::int32_t k : {kF11, kPause, kF12}) key(t, k);
     }},
    {"Quit", kQuitCommand, [](MenuEditor& t) { t.run->close(); }},
};

struct MenuItemDoesWhatItStandsFor : ::testing::TestWithParam<SameAs> {};

TEST_P(MenuItemDoesWhatItStandsFor, AsTheButtonOrKeyDoes) {
  const SameAs& c = GetParam();
  std::string byHand, byMenu, before;
  {
    MenuEditor t;
    t.startOnAMessage();
    before = t.state();
    c.instead(t);
    byHand = t.state();
    t.run->close();
  }
  {
    MenuEditor t;
    t.startOnAMessage();
    if (c.command == kPasteButton) character(t, 3);
    ASSERT_TRUE(t.choose(c.command));
    byMenu = t.state();
    t.run->close();
  }
  EXPECT_EQ(byMenu, byHand);
  EXPECT_NE(byHand, before) << "the case shows no effect";
}

INSTANTIATE_TEST_SUITE_P(Items, MenuItemDoesWhatItStandsFor, ::testing::ValuesIn(kSameAs),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditorMenus, SelectAllSelectsTheWholeTextWithTheCaretAtItsEnd) {
  startOnAMessage();
  ASSERT_TRUE(choose(kSelectAllCommand));
  const MessageStore& s = e().edit.store;
  EXPECT_EQ(s.selAnchor, 0);
  EXPECT_EQ(s.selEnd, 5);
  EXPECT_EQ(s.cursor, 5);
  character(*this, 24);  // Ctrl+X cuts all of it
  EXPECT_EQ(text(), "");
}

// Deleting from the menu asks first; Yes deletes as emptying the text and
// pressing Backspace does.
TEST_F(EditorMenus, DeleteAsksAndThenDeletesAsBackspaceOnAnEmptyTextDoes) {
  std::string byBackspace;
  {
    MenuEditor t;
    t.startOnAMessage();
    t.e().edit.store.selAnchor = t.e().edit.store.selEnd = 0;
    t.e().edit.store.cursor = 5;
    for (int i = 0; i < 5; ++i) character(t, 8);  // the last one leaves it empty
    t.boxes.clearLog();
    byBackspace = t.state();
    t.run->close();
  }
  startOnAMessage();
  const std::string before = state();
  ASSERT_TRUE(choose(kDeleteMessageCommand));  // answered No
  ASSERT_EQ(boxes.log().size(), 1u);
  EXPECT_EQ(boxes.log()[0].text,
            "Delete message 2?\nThe messages after it move up by one.");
  EXPECT_EQ(boxes.log()[0].buttons, platform::BoxButtons::YesNo);
  boxes.clearLog();
  EXPECT_EQ(state(), before);

  boxes.answerNext(platform::BoxAnswer::Yes);
  ASSERT_TRUE(choose(kDeleteMessageCommand));
  boxes.clearLog();
  EXPECT_EQ(state(), byBackspace);
  // Edit > Undo brings the message back, shown anew: the caret at its start.
  ASSERT_TRUE(choose(kUndoCommand));
  const auto withoutCaret = [](std::string shown) {
    const std::size_t from = shown.find('|'), to = shown.find('|', from + 1);
    return shown.erase(from, to - from);
  };
  EXPECT_EQ(withoutCaret(state()), withoutCaret(before));
}

TEST_F(EditorMenus, ConfigureStartsSetupBesideTheEditorAndSaysWhatNext) {
  start();
  ASSERT_TRUE(choose(kConfigureCommand));
  ASSERT_EQ(programs.started.size(), 1u);
  EXPECT_EQ(programs.started[0], platform::programFolder() + "/setup");
  ASSERT_EQ(boxes.log().size(), 1u);
  EXPECT_NE(boxes.log()[0].text.find("Start the editor again"), std::string::npos);

  boxes.clearLog();
  programs.failure = "/x/setup: No such file or directory";
  ASSERT_TRUE(choose(kConfigureCommand));
  ASSERT_EQ(boxes.log().size(), 1u);
  EXPECT_NE(boxes.log()[0].text.find("/x/setup: No such file or directory"), std::string::npos);
  EXPECT_EQ(boxes.log()[0].icon, platform::BoxIcon::Exclamation);
}

// The editor's keys win: a usual shortcut that one of them has is never
// bound, and is shown only where the key does what the item does.
TEST_F(EditorMenus, TheEditorsKeysWinOverTheUsualShortcuts) {
  start();
  const platform::WindowId main = set().mainWindow;
  for (const MenuCommandEntry& entry : kMenuCommandEntries) {
    if (entry.usual.virtualKey == 0) continue;
    const platform::MenuItem* item = menus.item(main, entry.command);
    ASSERT_NE(item, nullptr) << entry.command;
    const bool taken = editorKeyTakes(entry.usual);
    EXPECT_EQ(item->shortcutBound, !taken) << entry.command;
    EXPECT_EQ(item->shortcut.virtualKey != 0, !taken || entry.keyDoesIt) << entry.command;
  }
  struct Chord {
    Shortcut shortcut;
    bool taken;
  };
  const Chord chords[] = {
      {{'Z', kShortcutControl}, true},  {{'C', kShortcutControl}, true},
      {{'H', kShortcutControl}, true},  // Backspace's code
      {{'M', kShortcutControl}, true},  // Enter's code
      {{'A', kShortcutControl}, false}, {{'N', kShortcutControl}, false},
      {{'Q', kShortcutControl}, false}, {{kHomeKey, kShortcutControl}, true},
      {{0x2E, 0}, true},                {{kF1, 0}, true},
      {{kF9, 0}, true},                 {{'A', 0}, true},
      {{'A', platform::kShortcutAlt}, false},
  };
  for (const Chord& c : chords)
    EXPECT_EQ(editorKeyTakes(c.shortcut), c.taken) << c.shortcut.virtualKey;

  // Ctrl+Home stays the Home key: the caret goes to the line's start and
  // the message stays the one it was.
  for (const char c : std::string("AB")) character(*this, c);
  EXPECT_FALSE(menus.userPressesShortcut(main, {kHomeKey, kShortcutControl}));
  key(*this, kHomeKey);
  EXPECT_EQ(e().edit.store.cursor, 0);
  EXPECT_EQ(e().edit.store.currentMessage, 0);
  // Ctrl+N is free: it makes a new message.
  EXPECT_TRUE(menus.userPressesShortcut(main, {'N', kShortcutControl}));
  settle();
  EXPECT_EQ(countMessages(e().edit.profile), 1);  // "AB" moved on to message 1
  EXPECT_EQ(text(), "");
}

TEST_F(EditorMenus, FTenTakesTheKeyboardToTheMenuBarAndTypesNothing) {
  start();
  key(*this, kF10);
  EXPECT_EQ(menus.menuBarOpenings(set().mainWindow), 1);
  EXPECT_EQ(text(), "");
}

TEST_F(EditorMenus, ItemsAreGreyedWithTheirControlsAndDeleteWhileTheHeaderIsEdited) {
  start();
  const platform::WindowId main = set().mainWindow;
  ASSERT_TRUE(choose(kHeaderButton));
  ASSERT_EQ(e().edit.store.editingHeader, 1);
  EXPECT_FALSE(choose(kOnOffButton));  // greyed, as its button is
  EXPECT_FALSE(menus.itemEnabled(main, kOnOffButton));
  EXPECT_FALSE(choose(kDeleteMessageCommand));
  EXPECT_TRUE(boxes.log().empty());
  ASSERT_TRUE(choose(kHeaderButton));
  key(*this, kF10);  // the menu opens: its items are brought up to date
  EXPECT_TRUE(menus.itemEnabled(main, kOnOffButton));
  EXPECT_TRUE(menus.itemEnabled(main, kDeleteMessageCommand));
}

// The menus in the profile's colours and modes and in each language; within
// a menu no two items share the letter that chooses them.
TEST_F(EditorMenus, MenusNameTheProfilesColoursAndChooseEachItemByItsOwnLetter) {
  start();
  const platform::MenuItem* green = menus.item(set().mainWindow, kFirstPaletteButton + 2);
  const platform::MenuItem* darkGreen = menus.item(set().mainWindow, kFirstPaletteButton + 3);
  ASSERT_NE(green, nullptr);
  ASSERT_NE(darkGreen, nullptr);
  EXPECT_EQ(green->text, "Green");
  EXPECT_EQ(darkGreen->text, "Dark green");
  const platform::HeadlessMenu* context = menus.contextMenu(set().textWindow);
  ASSERT_NE(context, nullptr);
  EXPECT_TRUE(menus.userChoosesInContextMenu(set().textWindow, kFirstPaletteButton + 3));
  settle();
  EXPECT_EQ(e().edit.store.penColor, 3);

  std::function<void(const std::vector<platform::MenuItem>&, char)> lettersDiffer =
      [&](const std::vector<platform::MenuItem>& items, char language) {
        std::set<char> letters;
        for (const platform::MenuItem& item : items) {
          const std::size_t mark = item.text.find('&');
          if (mark != std::string::npos && mark + 1 < item.text.size()) {
            const char letter = static_cast<char>(
                std::tolower(static_cast<unsigned char>(item.text[mark + 1])));
            EXPECT_TRUE(letters.insert(letter).second)
                << language << ": " << item.text << " shares its letter";
          }
          lettersDiffer(item.submenu, language);
        }
      };
  for (const char language : {'U', 'F', 'G', 'I', 'S'}) {
    e().edit.settings.countryLetter = language;
    lettersDiffer(editorMenuBar(e()), language);
    lettersDiffer(textWindowMenu(e()), language);
  }
  e().edit.settings.countryLetter = 'F';
  EXPECT_EQ(editorMenuBar(e())[0].text, "&Fichier");
}

}  // namespace
}  // namespace orvex
