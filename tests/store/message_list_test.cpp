#include "editor/store/message_list.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "editor/app/status_line.h"
#include "tests/store/list_fixture.h"
#include "tests/support/full_disk.h"
#include "tests/support/unreadable_file.h"

namespace orvex {
namespace {

using testing_support::EditingFixture;
using testing_support::ListFixture;
using testing_support::fileExists;
using testing_support::kOneLineSign;
using testing_support::kTwoLineSign;
using testing_support::readFile;
using testing_support::Unreadable;
using testing_support::whatStandsAt;

// Byte 1027 of a text file's logical content is the on/off flag; with no
// byte 10 in front of it, it is byte 1027 on disk too.
constexpr std::size_t kOnOffOffset = 1027;

TEST(MessageList, StartingShowsMessageZeroAtItsTop) {
  ListFixture x;
  EditSession& e = x.e;
  MessageStore& s = x.s;
  x.saveMessage(0, "HELLO");
  e.view.scrollPosition = 3;
  startEditing(e);
  EXPECT_EQ(x.text(), "HELLO");
  EXPECT_EQ(s.currentMessage, 0);
  EXPECT_EQ(s.cursor, 0);
  EXPECT_EQ(e.view.scrollPosition, 0);
  x.view.show();
  EXPECT_EQ(x.windows.focus(), x.view.set.mainWindow);
  EXPECT_TRUE(x.view.onOffIconOn());
  EXPECT_FALSE(x.view.headerIconShown());
}

TEST(MessageList, NavigationSavesTheTextAndShowsTheMessageItGoesTo) {
  struct Row {
    const char* name;
    int current;
    void (*go)(EditSession&);
    int expect;
  };
  const Row rows[] = {
      {"FirstGoesToZero", 2, firstMessage, 0},
      {"PreviousGoesBackOne", 2, previousMessage, 1},
      {"PreviousAtZeroStays", 0, previousMessage, 0},
      {"NextGoesOnOne", 1, nextMessage, 2},
      {"LastGoesToTheHighestNumber", 0, lastMessage, 3},
  };
  for (const Row& row : rows) {
    ListFixture x;
    EditSession& e = x.e;
    MessageStore& s = x.s;
    x.startOn(4, row.current);
    x.type("X");
    x.markPainted();
    row.go(e);
    EXPECT_TRUE(x.textWindow().wholeInvalid) << row.name << ": the message shown is painted";
    EXPECT_EQ(s.currentMessage, row.expect) << row.name;
    EXPECT_EQ(x.text(), (row.expect == row.current ? "X" : "") + ("M" + std::to_string(row.expect)))
        << row.name;
    EXPECT_EQ(x.textOf(row.current),
              "X"
              "M" +
                  std::to_string(row.current))
        << row.name;
  }
}

TEST(MessageList, NextOnTheLastMessageMakesAnEmptyOneAtTheEnd) {
  ListFixture x;
  EditSession& e = x.e;
  MessageStore& s = x.s;
  x.startOn(2, 1);
  nextMessage(e);
  EXPECT_EQ(s.currentMessage, 2);
  EXPECT_EQ(s.length, 0);
  EXPECT_TRUE(fileExists("msg2"));
  EXPECT_EQ(countMessages(e.profile), 2);
}

TEST(MessageList, TheEndsOfTheListStay) {
  ListFixture x;
  EditSession& e = x.e;
  MessageStore& s = x.s;
  x.startOn(kMaxMessages, 0);
  newMessage(e);  // 255 messages: the list is full
  EXPECT_EQ(countMessages(e.profile), kMaxMessages - 1);
  EXPECT_EQ(x.text(), "M0");
  lastMessage(e);
  EXPECT_EQ(s.currentMessage, 254);
  nextMessage(e);
  EXPECT_EQ(s.currentMessage, 254);
  EXPECT_EQ(x.text(), "M254");
}

TEST(MessageList, NewMessageOnANumber254WithoutAFileKeepsTheListWithinItsNumbers) {
  ListFixture x;
  EditSession& e = x.e;
  MessageStore& s = x.s;
  x.startOn(kMaxMessages - 1, 0);
  lastMessage(e);
  nextMessage(e);
  // As when Next could not write the new message's file.
  std::filesystem::remove("msg254");
  ASSERT_EQ(s.currentMessage, 254);
  x.type("X");
  newMessage(e);  // saving it fills the list: nothing can move up
  EXPECT_FALSE(fileExists("msg255"));
  EXPECT_EQ(countMessages(e.profile), kMaxMessages - 1);
  EXPECT_EQ(s.currentMessage, 254);
  EXPECT_EQ(x.textOf(254), "X");
  EXPECT_EQ(x.textOf(253), "M253");
}

TEST(MessageList, NewMessageFromTheHeaderOfAFullListShowsTheTextWithItsCaretInside) {
  ListFixture x;
  x.startOn(kMaxMessages, 0);
  toggleHeaderEditing(x.e);
  x.type(std::string(40, 'H'));
  newMessage(x.e);  // the list is full: no new message
  EXPECT_EQ(x.s.editingHeader, 0);
  EXPECT_EQ(x.text(), "M0");
  EXPECT_LE(x.s.cursor, x.s.length);
  EXPECT_TRUE(x.view.messageBarControl(kOnOffButton).enabled);
  EXPECT_EQ(countMessages(x.e.profile), kMaxMessages - 1);
}

TEST(MessageList, NewMessageMovesTheMessagesBehindItUpWithTheirHeaders) {
  ListFixture x;
  EditSession& e = x.e;
  MessageStore& s = x.s;
  x.saveMessage(0, "M0");
  x.saveMessage(1, "M1", "H1");
  x.saveMessage(2, "M2");
  startEditing(e);
  nextMessage(e);
  x.type("!");
  newMessage(e);
  EXPECT_EQ(s.currentMessage, 1);
  EXPECT_EQ(s.length, 0);
  EXPECT_EQ(s.headerLineCount, 0);
  EXPECT_FALSE(x.view.headerIconShown());
  EXPECT_EQ(countMessages(e.profile), 3);
  EXPECT_EQ(x.textOf(2), "!M1");
  EXPECT_EQ(x.headerOf(2), "H1");
  EXPECT_EQ(x.textOf(3), "M2");
  EXPECT_FALSE(fileExists("msh1"));
  EXPECT_FALSE(fileExists("msh3"));
}

TEST(MessageList, NewMessageOnAMessageThatHasNoFileYetKeepsItsText) {
  ListFixture x;
  EditSession& e = x.e;
  startEditing(e);  // an empty folder: message 0 has no file
  x.type("FIRST");
  newMessage(e);
  EXPECT_EQ(x.s.currentMessage, 0);
  EXPECT_EQ(x.s.length, 0);
  EXPECT_EQ(x.textOf(1), "FIRST");
  EXPECT_EQ(countMessages(e.profile), 1);
}

TEST(MessageList, EmptyingAMessageRemovesItFromTheList) {
  struct Row {
    const char* name;
    int count, current;
    int expectCurrent;
    std::string expectText;
  };
  const Row rows[] = {
      {"TheMessagesBehindMoveDown", 5, 2, 2, "M3"},
      {"TheLastOneShowsTheOneBefore", 5, 4, 3, "M3"},
      {"TheOnlyOneLeavesAnEmptyMessageZero", 1, 0, 0, ""},
  };
  for (const Row& row : rows) {
    ListFixture x;
    EditSession& e = x.e;
    MessageStore& s = x.s;
    x.startOn(row.count, row.current);
    x.press(kKeyEnd);
    x.press(kKeyBackspace, 2);
    EXPECT_EQ(s.currentMessage, row.expectCurrent) << row.name;
    EXPECT_EQ(x.text(), row.expectText) << row.name;
    EXPECT_EQ(countMessages(e.profile), row.count - 2) << row.name;
  }
}

TEST(MessageList, DeleteRemovesTheLastCharacterFirstAndTheMessageOnTheNextPress) {
  ListFixture x;
  EditSession& e = x.e;
  MessageStore& s = x.s;
  x.startOn(2, 1);
  x.press(kKeyHome);
  x.press(kKeyDelete, 2);
  EXPECT_EQ(s.length, 0);
  EXPECT_EQ(countMessages(e.profile), 1);
  x.press(kKeyDelete);
  EXPECT_EQ(countMessages(e.profile), 0);
  EXPECT_EQ(s.currentMessage, 0);
  EXPECT_EQ(x.text(), "M0");
}

TEST(MessageList, TheOnOffFlagReachesTheFileWithTheNextSave) {
  ListFixture x;
  EditSession& e = x.e;
  x.startOn(2, 0);
  toggleMessageOn(e);
  EXPECT_FALSE(x.view.onOffIconOn());
  nextMessage(e);
  EXPECT_EQ(static_cast<unsigned char>(readFile("msg0")[kOnOffOffset]), kMessageOff);
  EXPECT_TRUE(x.view.onOffIconOn());  // message 1 is on
  previousMessage(e);
  EXPECT_FALSE(x.view.onOffIconOn());
  toggleMessageOn(e);
  EXPECT_TRUE(x.view.onOffIconOn());
}

TEST(MessageList, HeaderEditingUsesTheSmallFacesAndGivesTheTextSlotZero) {
  ListFixture x;
  EditSession& e = x.e;
  MessageStore& s = x.s;
  x.startOn(1, 0);
  s.penSize = 3;  // "16"
  s.penFont = 3;
  toggleHeaderEditing(e);
  EXPECT_EQ(s.editingHeader, 1);
  EXPECT_EQ(s.penFont, 1);
  EXPECT_EQ(x.view.listValue(ToolbarList::Size), 1);
  EXPECT_FALSE(x.view.messageBarControl(kOnOffButton).enabled);
  EXPECT_EQ(s.length, 0);
  x.type("HD");
  EXPECT_TRUE(x.view.headerIconShown());
  toggleMessageOn(e);  // the light does nothing meanwhile
  toggleHeaderEditing(e);
  EXPECT_EQ(s.editingHeader, 0);
  EXPECT_EQ(x.text(), "M0");
  EXPECT_EQ(s.headerLineCount, 1);
  EXPECT_EQ(x.headerOf(0), "HD");
  loadMessage(e, 0);
  EXPECT_TRUE(messageIsOn(s));
  EXPECT_TRUE(x.view.messageBarControl(kOnOffButton).enabled);
}

TEST(MessageList, LeavingTheHeaderSetsTheWholeTextToTheSavedSmallFont) {
  ListFixture x;
  EditSession& e = x.e;
  MessageStore& s = x.s;
  x.startOn(1, 0);
  s.penSize = 3;
  toggleHeaderEditing(e);
  x.type("HD");
  ASSERT_TRUE(leaveHeaderEditing(e));
  for (int i = 0; i < s.length; ++i) EXPECT_EQ(s.font[i], 0) << i;
  EXPECT_EQ(s.penFont, 0);
  EXPECT_EQ(s.penSize, 1);
  EXPECT_EQ(x.view.listValue(ToolbarList::Size), 1);
  EXPECT_EQ(s.selAnchor, s.selEnd);
  // Showing the message then lets the pen follow the character at the caret.
  showMessage(e);
  EXPECT_EQ(x.view.listValue(ToolbarList::Size), 0);
}

TEST(MessageList, AnEmptiedHeaderLosesItsFile) {
  ListFixture x;
  EditSession& e = x.e;
  MessageStore& s = x.s;
  x.saveMessage(0, "M0", "HD");
  startEditing(e);
  EXPECT_TRUE(x.view.headerIconShown());
  toggleHeaderEditing(e);
  EXPECT_EQ(x.text(), "HD");
  x.press(kKeyEnd);
  x.press(kKeyBackspace, 2);
  EXPECT_FALSE(fileExists("msh0"));
  EXPECT_FALSE(x.view.headerIconShown());
  EXPECT_EQ(countMessages(e.profile), 0);  // emptying a header never deletes the message
  toggleHeaderEditing(e);
  EXPECT_EQ(x.text(), "M0");
  EXPECT_EQ(s.headerLineCount, 0);
}

TEST(MessageList, ANavigationEndsHeaderEditingFirst) {
  ListFixture x;
  EditSession& e = x.e;
  MessageStore& s = x.s;
  x.startOn(2, 0);
  toggleHeaderEditing(e);
  x.type("HD");
  nextMessage(e);
  EXPECT_EQ(s.editingHeader, 0);
  EXPECT_EQ(s.currentMessage, 1);
  EXPECT_EQ(x.headerOf(0), "HD");
  EXPECT_EQ(x.textOf(0), "M0");
}

// Beside a one-line header a two-line sign shows one text line a page
// (panels 56 high), without one two (100); the header itself is written on
// the whole sign. The message counter says "Hdr" exactly while the header
// is edited, and asks to be repainted whenever that changes.
TEST(MessageList, EveryWayOfReachingAMessageGivesItThePagesOfItsHeader) {
  ListFixture x;
  EditSession& e = x.e;
  x.saveMessage(0, "AAA\rBBB\rCCC", "HD");
  x.saveMessage(1, "EVERY\rMORNING");
  x.saveMessage(2, "SALE\rNOW", "HD");
  const platform::WindowId bar = x.view.set.messageBar;
  const auto shows = [&](const char* way, std::int32_t pageHeight, bool header) {
    x.view.show();
    EXPECT_EQ(e.metrics.pageHeight, pageHeight) << way;
    char counter[kCounterTextCapacity + 1];
    messageCounterText(x.s, x.s.currentMessage, counter);
    EXPECT_EQ(std::string(counter, 3), header ? "Hdr" : "Msg") << way;
    EXPECT_TRUE(x.windows.window(bar).needsPaint()) << way;
    x.windows.markPainted(bar);
  };
  startEditing(e);
  shows("start-up", 56, false);
  nextMessage(e);
  shows("next", 100, false);
  nextMessage(e);
  shows("next again", 56, false);
  previousMessage(e);
  shows("previous", 100, false);
  firstMessage(e);
  shows("first", 56, false);
  lastMessage(e);
  shows("last", 56, false);
  toggleHeaderEditing(e);
  shows("header on", 100, true);
  toggleHeaderEditing(e);
  shows("header off", 56, false);
  previousMessage(e);
  toggleHeaderEditing(e);
  x.type("HD");
  toggleHeaderEditing(e);
  shows("a header given", 56, false);
  newMessage(e);
  shows("new", 100, false);
}

TEST(MessageListOneLine, TheHeaderButtonDoesNothingOnAOneLineSign) {
  EditingFixture x(kOneLineSign);
  x.type("AB");
  toggleHeaderEditing(x.e);
  EXPECT_EQ(x.s.editingHeader, 0);
  EXPECT_EQ(x.text(), "AB");
  EXPECT_FALSE(x.view.toolbarControl(kHeaderButton).enabled);
}

TEST(MessageList, TheSizeListIsKeptToTheSmallFacesBesideAHeader) {
  ListFixture x;
  EditSession& e = x.e;
  MessageStore& s = x.s;
  struct Row {
    const char* name;
    int editingHeader, headerLines, size;
    int expect;
  };
  const Row rows[] = {
      {"NoHeaderTakesAnySize", 0, 0, 4, 4},
      {"AHeaderBeingEditedTakes7For24", 1, 0, 4, 1},
      {"AMessageWithAHeaderTakes7For16", 0, 1, 3, 1},
      {"AHeaderKeeps5", 0, 1, 0, 0},
  };
  for (const Row& row : rows) {
    s.editingHeader = row.editingHeader;
    s.headerLineCount = row.headerLines;
    EXPECT_EQ(limitFontSizeForHeader(e, row.size), row.expect) << row.name;
    EXPECT_EQ(s.penSize, row.expect) << row.name;
    EXPECT_EQ(s.penFont, row.expect) << row.name;
    EXPECT_EQ(x.view.listValue(ToolbarList::Size), row.expect) << row.name;
  }
}

TEST(MessageList, LeavingTheEditorSavesWhatTheBuffersHold) {
  ListFixture x;
  EditSession& e = x.e;
  x.startOn(1, 0);
  x.type("T");
  saveOnExit(e);
  EXPECT_EQ(x.textOf(0), "TM0");
  startEditing(e);
  toggleHeaderEditing(e);
  x.type("H");
  saveOnExit(e);
  EXPECT_EQ(x.headerOf(0), "H");
}

TEST(MessageList, AFailedSaveIsReportedOnceAndKeepsTheTextOnScreen) {
  struct Row {
    const char* name;
    bool inHeader;  // the header is being edited when the save fails
    void (*operation)(EditSession&);
    const char* file;
  };
  const Row rows[] = {
      {"Next", false, nextMessage, "msg1"},
      {"Previous", false, previousMessage, "msg1"},
      {"First", false, firstMessage, "msg1"},
      {"Last", false, lastMessage, "msg1"},
      {"NewMessage", false, newMessage, "msg1"},
      {"BeginningHeaderEditing", false, toggleHeaderEditing, "msg1"},
      {"EndingHeaderEditing", true, toggleHeaderEditing, "msh1"},
      {"NextWhileEditingTheHeader", true, nextMessage, "msh1"},
      {"LeavingTheEditor", false, saveOnExit, "msg1"},
  };
  for (const Row& row : rows) {
    ListFixture x;
    EditSession& e = x.e;
    MessageStore& s = x.s;
    x.startOn(3, 1);
    if (row.inHeader) toggleHeaderEditing(e);
    x.type("EDIT");
    const std::string edited = x.text();
    const std::string filesBefore = readFile("msg0") + readFile("msg1") + readFile("msg2");
    x.f.boxes.clearLog();
    {
      testing_support::FullDisk full;
      row.operation(e);
    }
    ASSERT_EQ(x.f.boxes.log().size(), 1u) << row.name;
    const platform::LoggedBox& box = x.f.boxes.log()[0];
    EXPECT_EQ(box.caption, "File error") << row.name;
    EXPECT_NE(box.text.find(row.file), std::string::npos) << row.name << ": " << box.text;
    EXPECT_NE(box.text.find("File too large"), std::string::npos) << row.name << ": " << box.text;
    EXPECT_EQ(x.text(), edited) << row.name;
    EXPECT_EQ(s.currentMessage, 1) << row.name;
    EXPECT_EQ(s.editingHeader, row.inHeader ? 1 : 0) << row.name;
    EXPECT_EQ(readFile("msg0") + readFile("msg1") + readFile("msg2"), filesBefore) << row.name;
    EXPECT_FALSE(fileExists("msg3")) << row.name;
    for (const auto& entry : std::filesystem::directory_iterator("."))
      EXPECT_EQ(entry.path().string().find(".saving-"), std::string::npos) << row.name;
  }
}

TEST(MessageList, ASaveThatFailsWhileRenumberingLosesNoMessage) {
  ListFixture x;
  EditSession& e = x.e;
  MessageStore& s = x.s;
  x.startOn(3, 1);
  x.type("EDIT");
  // Message 2 cannot take number 3: a folder stands in the way.
  std::filesystem::create_directory("msg3");
  newMessage(e);
  ASSERT_EQ(x.f.boxes.log().size(), 1u);
  EXPECT_NE(x.f.boxes.log()[0].text.find("msg3"), std::string::npos);
  EXPECT_EQ(s.currentMessage, 1);
  EXPECT_EQ(x.text(), "EDITM1");
  std::filesystem::remove("msg3");
  EXPECT_EQ(x.textOf(0), "M0");
  EXPECT_EQ(x.textOf(1), "EDITM1");
  EXPECT_EQ(x.textOf(2), "M2");
}

// Message 1 of messages 0 to 2 (with its header "H1") has a text file that
// exists but cannot be read, made so in the way the parameter names. It is
// shown as an empty message, and no operation may write over its file or
// remove it while it stays unchanged.
struct UnreadableMessage : ::testing::TestWithParam<Unreadable> {
  ListFixture x;
  std::string before;  // what stands at msg1

  void SetUp() override {
    x.saveMessage(0, "M0");
    x.saveMessage(1, "M1", "H1");
    x.saveMessage(2, "M2");
    if (!testing_support::makeUnreadable("msg1", GetParam()))
      GTEST_SKIP() << "running as root, who reads a file whatever its permissions";
    before = whatStandsAt("msg1");
    startEditing(x.e);
    nextMessage(x.e);
  }
  const std::vector<platform::LoggedBox>& boxes() const { return x.f.boxes.log(); }
};

TEST_P(UnreadableMessage, ShowingItNamesTheFileAndTheReasonAndShowsItEmpty) {
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0].caption, "File error");
  EXPECT_EQ(boxes()[0].text, std::string("Message 2 could not be read from the file msg1: ") +
                                 testing_support::unreadableReason(GetParam()) +
                                 ".\nIt is shown empty; its file stays as it is unless you change "
                                 "the message.");
  EXPECT_EQ(x.s.currentMessage, 1);
  EXPECT_EQ(x.s.length, 0);
}

TEST_P(UnreadableMessage, LeavingItUnchangedLeavesItsFileAsItWas) {
  struct Row {
    const char* name;
    std::function<void(ListFixture&)> operation;
    const char* lastBoxEnds;  // the end of the one box the operation shows, or none
  };
  const Row rows[] = {
      {"Next", [](ListFixture& l) { nextMessage(l.e); }, nullptr},
      {"Previous", [](ListFixture& l) { previousMessage(l.e); }, nullptr},
      {"First", [](ListFixture& l) { firstMessage(l.e); }, nullptr},
      {"Last", [](ListFixture& l) { lastMessage(l.e); }, nullptr},
      {"LeavingTheEditor", [](ListFixture& l) { saveOnExit(l.e); }, nullptr},
      {"ToTheHeaderAndBack",
       [](ListFixture& l) {
         toggleHeaderEditing(l.e);
         toggleHeaderEditing(l.e);
       },
       "It is shown empty; its file stays as it is unless you change the message."},
      {"NewMessage", [](ListFixture& l) { newMessage(l.e); },
       "It was not moved, and no new message was made."},
      {"DeleteOnItsEmptyText", [](ListFixture& l) { l.press(kKeyDelete); },
       "The message was not deleted."},
      {"BackspaceOnItsEmptyText", [](ListFixture& l) { l.press(kKeyBackspace); },
       "The message was not deleted."},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    startEditing(x.e);  // back on message 1, shown empty again
    nextMessage(x.e);
    x.f.boxes.clearLog();
    row.operation(x);
    if (row.lastBoxEnds) {
      ASSERT_EQ(boxes().size(), 1u);
      const std::string& text = boxes()[0].text;
      EXPECT_EQ(text.substr(text.find('\n') + 1), row.lastBoxEnds);
    } else {
      EXPECT_TRUE(boxes().empty()) << boxes()[0].text;
    }
    EXPECT_EQ(whatStandsAt("msg1"), before);
    EXPECT_EQ(countMessages(x.e.profile), 2);
    EXPECT_EQ(x.textOf(0), "M0");
    EXPECT_EQ(x.textOf(2), "M2");
    EXPECT_EQ(x.headerOf(1), "H1");
    EXPECT_FALSE(fileExists("msh0") || fileExists("msh2")) << "a header moved";
  }
}

TEST_P(UnreadableMessage, AHeaderThatCannotBeReadStaysWhileItsTextIsEdited) {
  // Now the text reads and the header does not.
  std::filesystem::remove("msg1");
  x.saveMessage(1, "M1", "H1");
  ASSERT_TRUE(testing_support::makeUnreadable("msh1", GetParam()));
  const std::string header = whatStandsAt("msh1");
  x.f.boxes.clearLog();
  previousMessage(x.e);
  nextMessage(x.e);
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_NE(boxes()[0].text.find("from the file msh1"), std::string::npos) << boxes()[0].text;
  EXPECT_EQ(x.text(), "M1");
  toggleHeaderEditing(x.e);  // the header is shown empty
  EXPECT_EQ(x.s.length, 0);
  x.press(kKeyDelete);  // an empty header loses its file, but not this one
  toggleHeaderEditing(x.e);
  x.type("!");
  nextMessage(x.e);
  EXPECT_EQ(whatStandsAt("msh1"), header);
  EXPECT_EQ(x.textOf(1), "!M1");
  for (const platform::LoggedBox& box : boxes())
    EXPECT_EQ(box.text.find("could not be saved"), std::string::npos) << box.text;
}

INSTANTIATE_TEST_SUITE_P(Ways, UnreadableMessage, testing_support::kEveryUnreadableWay,
                         testing_support::unreadableTestName);

// An edit makes the message the user's again: it is saved over the file
// that could not be read (a folder in its place cannot be replaced at all).
using EditedUnreadableMessage = UnreadableMessage;

TEST_P(EditedUnreadableMessage, AnEditIsSavedOverIt) {
  struct Row {
    const char* name;
    void (*edit)(ListFixture&);
    std::string text;
    bool on;
  };
  const Row rows[] = {
      {"Typing", [](ListFixture& l) { l.type("NEW"); }, "NEW", true},
      {"SwitchingItOff", [](ListFixture& l) { toggleMessageOn(l.e); }, "", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ASSERT_TRUE(testing_support::makeUnreadable("msg1", GetParam()));
    startEditing(x.e);
    nextMessage(x.e);
    x.f.boxes.clearLog();
    row.edit(x);
    nextMessage(x.e);
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(x.textOf(1), row.text);
    EXPECT_EQ(messageIsOn(x.s), row.on);
  }
}

INSTANTIATE_TEST_SUITE_P(Ways, EditedUnreadableMessage,
                         ::testing::Values(Unreadable::noPermission, Unreadable::symlinkLoop),
                         testing_support::unreadableTestName);

TEST(MessageList, AHeaderFileThatWillNotGoStopsTheDeletionBeforeAnythingChanges) {
  ListFixture x;
  EditSession& e = x.e;
  x.startOn(3, 1);
  // A folder with something in it cannot be removed, not even by root.
  std::filesystem::create_directories("msh1/inside");
  x.press(kKeyEnd);
  x.press(kKeyBackspace, 2);
  ASSERT_EQ(x.f.boxes.log().size(), 1u);
  // The message is kept for undo before anything changes, so the folder is
  // met as a header that cannot be read.
  EXPECT_EQ(x.f.boxes.log()[0].text,
            "Message 2 could not be read from the file msh1: Is a directory.\nThe message was "
            "not deleted.");
  EXPECT_EQ(x.s.currentMessage, 1);
  EXPECT_EQ(countMessages(e.profile), 2);
  EXPECT_EQ(x.textOf(1), "M1");
  EXPECT_EQ(x.textOf(2), "M2");
}

TEST(MessageList, AnEmptiedHeaderWhoseFileWillNotGoSaysSo) {
  if (geteuid() == 0) GTEST_SKIP() << "root removes files from a read-only folder";
  ListFixture x;
  x.saveMessage(0, "M0", "HD");
  startEditing(x.e);
  toggleHeaderEditing(x.e);
  std::filesystem::permissions(".", std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::remove);
  x.press(kKeyEnd);
  x.press(kKeyBackspace, 2);
  std::filesystem::permissions(".", std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::add);
  ASSERT_FALSE(x.f.boxes.log().empty());
  EXPECT_EQ(x.f.boxes.log()[0].text,
            "The file msh0 could not be removed: Permission denied.\nThe header stays in its "
            "file.");
  EXPECT_TRUE(fileExists("msh0"));
  EXPECT_TRUE(x.view.headerIconShown());
}

}  // namespace
}  // namespace orvex
