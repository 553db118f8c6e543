#include "editor/store/message_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editor/app/editor.h"
#include "tests/store/list_fixture.h"
#include "tests/support/full_disk.h"
#include "tests/support/unreadable_file.h"

namespace orvex {
namespace {

using testing_support::ListFixture;

// "M0" to "M<count - 1>"; the odd ones have a header "H<n>", message 2 is
// switched off. The editor starts on message `current`, where "!" is typed
// and not yet saved.
struct OrderFixture : ListFixture {
  explicit OrderFixture(int count = 5, int current = 0)
      : reader(std::make_unique<Editor>(f.boxes, f.process, f.clock)) {
    for (int n = 0; n < count; ++n)
      saveMessage(n, "M" + std::to_string(n), n % 2 ? "H" + std::to_string(n) : "");
    if (count > 2) {
      clearBuffers(e, false);
      loadMessage(e, 2);
      s.lineJustifyRecord[kOnOffSlot] = kMessageOff;
      saveMessageText(e, 2);
    }
    startEditing(e);
    for (int n = 0; n < current; ++n) nextMessage(e);
    type("!");
  }

  // Message n of the folder as "text/header", with "-" behind one that is
  // off, read by an editor of its own so that the buffers stay as they are.
  std::string entry(int n) {
    EditSession& r = reader->edit;
    r.profile = e.profile;
    r.metrics = e.metrics;
    const auto held = [&r] {
      return std::string(reinterpret_cast<const char*>(r.store.text), r.store.length);
    };
    clearBuffers(r, false);
    loadMessageHeader(r, n);
    const std::string header = held();
    clearBuffers(r, false);
    loadMessage(r, n);
    return held() + (header.empty() ? "" : "/" + header) + (messageIsOn(r.store) ? "" : "-");
  }
  // Every message of the folder, as entry shows them.
  std::string list() {
    std::string out;
    for (int n = 0; n <= countMessages(e.profile); ++n) out += (n ? " " : "") + entry(n);
    return out;
  }
  // The names in the working folder: nothing is left behind by a change.
  static std::vector<std::string> names() {
    std::vector<std::string> out;
    for (const auto& entry : std::filesystem::directory_iterator("."))
      out.push_back(entry.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
  }
  void undo() { press(kKeyUndo); }

  std::unique_ptr<Editor> reader;
};

TEST(MessageOrder, AMoveTakesTheHeaderAndFlagAlongAndCtrlZPutsItBack) {
  struct Row {
    const char* name;
    int current, from, to;
    const char* after;
  };
  const Row rows[] = {
      {"Forward", 1, 1, 3, "M0 M2- M3/H3 !M1/H1 M4"},
      {"Back", 0, 3, 1, "!M0 M3/H3 M1/H1 M2- M4"},
      {"ToTheFirst", 2, 4, 0, "M4 M0 M1/H1 !M2- M3/H3"},
      {"ToTheLast", 4, 0, 4, "M1/H1 M2- M3/H3 !M4 M0"},
      {"OneStep", 0, 2, 3, "!M0 M1/H1 M3/H3 M2- M4"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    OrderFixture x(5, row.current);
    const std::string before = x.list();  // the typed "!" is not saved yet
    ASSERT_TRUE(moveMessageTo(x.e, row.from, row.to));
    EXPECT_EQ(x.list(), row.after);
    EXPECT_EQ(x.s.currentMessage, row.to);
    const std::string moved = (row.from == row.current ? "!M" : "M") + std::to_string(row.from);
    EXPECT_EQ(x.text(), moved);
    x.view.show();
    EXPECT_EQ(x.view.headerIconShown(), row.from % 2 == 1);
    EXPECT_EQ(x.view.onOffIconOn(), row.from != 2);
    EXPECT_TRUE(canUndoMessageChange(x.e));

    x.undo();
    std::string restored = before;
    const std::string plain = "M" + std::to_string(row.current);
    restored.replace(restored.find(plain), plain.size(), "!" + plain);
    EXPECT_EQ(x.list(), restored);
    EXPECT_EQ(x.s.currentMessage, row.from);
    EXPECT_EQ(x.text(), moved);
    // One level: the next Ctrl+Z is the text's own undo.
    EXPECT_FALSE(canUndoMessageChange(x.e));
    x.undo();
    EXPECT_EQ(x.list(), restored);
  }
}

TEST(MessageOrder, ADeletedMessageComesBackWithItsHeaderAndFlag) {
  struct Row {
    const char* name;
    int current, number;
    const char* after;
    int shown;
    const char* shownText;
  };
  const Row rows[] = {
      {"TheCurrentOne", 1, 1, "M0 M2- M3/H3 M4", 1, "M2"},
      {"OneBehindTheCurrent", 1, 3, "M0 !M1/H1 M2- M4", 3, "M4"},
      {"OneBeforeTheCurrent", 3, 0, "M1/H1 M2- !M3/H3 M4", 0, "M1"},
      {"TheLastShowsTheOneBefore", 0, 4, "!M0 M1/H1 M2- M3/H3", 3, "M3"},
      {"OneThatIsOff", 2, 2, "M0 M1/H1 M3/H3 M4", 2, "M3"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    OrderFixture x(5, row.current);
    ASSERT_TRUE(deleteMessageNumber(x.e, row.number));
    EXPECT_EQ(x.list(), row.after);
    EXPECT_EQ(x.s.currentMessage, row.shown);
    EXPECT_EQ(x.text(), row.shownText);

    x.undo();
    std::string all = "M0 M1/H1 M2- M3/H3 M4";
    all.insert(all.find("M" + std::to_string(row.current)), "!");
    EXPECT_EQ(x.list(), all);
    EXPECT_EQ(x.s.currentMessage, row.number);
    EXPECT_EQ(x.text(), (row.number == row.current ? "!M" : "M") + std::to_string(row.number));
  }
}

// Emptying a message deletes it; Ctrl+Z brings it back as its files held
// it: the text and header last loaded or saved, not the emptied buffers and
// not an edit that was never saved.
TEST(MessageOrder, AMessageThatEmptyingDeletedComesBackAsItsFilesHeldIt) {
  struct Row {
    const char* name;
    int count, current;
    void (*empty)(ListFixture&);
    const char* after;
    const char* restored;
  };
  const auto backspace = [](ListFixture& l) {
    l.press(kKeyEnd);
    l.press(kKeyBackspace, l.s.length + 1);
  };
  const auto deleteKey = [](ListFixture& l) {
    l.press(kKeyHome);
    l.press(kKeyDelete, l.s.length + 1);
  };
  const Row rows[] = {
      {"Backspace", 5, 3, backspace, "M0 M1/H1 M2- M4", "M0 M1/H1 M2- M3/H3 M4"},
      {"DeleteOnTheEmptyText", 5, 2, deleteKey, "M0 M1/H1 M3/H3 M4", "M0 M1/H1 M2- M3/H3 M4"},
      {"TheOnlyMessage", 1, 0, backspace, "", "M0"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    OrderFixture x(row.count, row.current);
    row.empty(x);
    EXPECT_EQ(x.list(), row.after);
    x.undo();
    EXPECT_EQ(x.list(), row.restored);
    EXPECT_EQ(x.s.currentMessage, row.current);
    EXPECT_EQ(x.text(), "M" + std::to_string(row.current));
    x.view.show();
    EXPECT_EQ(x.view.headerIconShown(), row.current % 2 == 1);
  }
}

// Emptying a message that has no file yet (Next could not make it, or
// another program removed it) removes nothing, least of all the last
// message, whose number the list would otherwise give up.
TEST(MessageOrder, EmptyingAMessageWithoutAFileRemovesNoOther) {
  OrderFixture x(3, 0);
  saveOnExit(x.e);
  lastMessage(x.e);
  nextMessage(x.e);
  std::filesystem::remove("msg3");
  ASSERT_EQ(x.s.currentMessage, 3);
  x.press(kKeyBackspace);
  EXPECT_EQ(x.list(), "!M0 M1/H1 M2-");
  EXPECT_EQ(x.s.currentMessage, 2);
  EXPECT_FALSE(canUndoMessageChange(x.e));
}

TEST(MessageOrder, CtrlZUndoesTheDeletionOnlyWhileTheMessageItLeftIsAsItLeftIt) {
  struct Row {
    const char* name;
    void (*between)(ListFixture&);
    bool undoesTheDeletion;
    const char* textAfterCtrlZ;
  };
  const Row rows[] = {
      {"Nothing", [](ListFixture&) {}, true, "!M1"},
      {"CopyingChangesNothing",
       [](ListFixture& l) {
         l.select(0, 2);
         l.press(kKeyCopy);
       },
       true, "!M1"},
      {"GoingAwayAndBack",
       [](ListFixture& l) {
         nextMessage(l.e);
         previousMessage(l.e);
       },
       true, "!M1"},
      {"TypingIsUndoneFirst", [](ListFixture& l) { l.type("A"); }, false, "M2"},
      // The text is as the deletion left it, but its own undo gives back the "A".
      {"TypingAndErasingIt",
       [](ListFixture& l) {
         l.type("A");
         l.press(kKeyBackspace);
       },
       false, "AM2"},
      {"SwitchingItOff", [](ListFixture& l) { toggleMessageOn(l.e); }, false, "M2"},
      {"ANewMessage", [](ListFixture& l) { newMessage(l.e); }, false, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    OrderFixture x(5, 1);
    ASSERT_TRUE(deleteMessageNumber(x.e, 1));
    row.between(x);
    const int count = countMessages(x.e.profile);
    x.undo();
    EXPECT_EQ(countMessages(x.e.profile), row.undoesTheDeletion ? count + 1 : count);
    EXPECT_EQ(x.text(), row.textAfterCtrlZ);
  }
}

TEST(MessageOrder, AFullListMovesAndDeletesWithoutLosingAMessage) {
  OrderFixture x(kMaxMessages, 0);
  saveOnExit(x.e);
  const std::string all = x.list();
  ASSERT_TRUE(moveMessageTo(x.e, 0, kMaxMessages - 1));
  EXPECT_EQ(x.entry(kMaxMessages - 1), "!M0");
  EXPECT_EQ(x.entry(0), "M1/H1");
  x.undo();
  EXPECT_EQ(x.list(), all);

  ASSERT_TRUE(deleteMessageNumber(x.e, 100));
  EXPECT_EQ(countMessages(x.e.profile), kMaxMessages - 2);
  // Another program fills the list meanwhile: nothing can come back.
  std::filesystem::copy_file("msg0", "msg254");
  x.f.boxes.clearLog();
  x.undo();
  ASSERT_EQ(x.f.boxes.log().size(), 1u);
  EXPECT_EQ(x.f.boxes.log()[0].text.rfind("Message 101 could not be put back", 0), 0u)
      << x.f.boxes.log()[0].text;
  EXPECT_EQ(x.entry(100), "M101/H101");
  EXPECT_EQ(x.text(), "M101") << "the message shown stays";
  // With room again it comes back, and every message is where it was.
  std::filesystem::remove("msg254");
  x.undo();
  EXPECT_EQ(x.list(), all);
}

// Each change meets a file that cannot be read, a disk that takes no more,
// or a folder in its way: one box, and every file as it was.
TEST(MessageOrder, AFailureLeavesTheListAsItWas) {
  using testing_support::FullDisk;
  using testing_support::makeUnreadable;
  using testing_support::Unreadable;
  struct Row {
    const char* name;
    std::function<void(OrderFixture&)> prepare;
    std::function<bool(OrderFixture&)> change;
    const char* file;  // the file the box names
  };
  const auto unreadable = [](const char* name) {
    return [name](OrderFixture&) { ASSERT_TRUE(makeUnreadable(name, Unreadable::symlinkLoop)); };
  };
  const auto folderAt = [](const char* name) {
    return [name](OrderFixture&) {
      std::filesystem::remove(name);
      std::filesystem::create_directories(std::string(name) + "/inside");
    };
  };
  const auto onAFullDisk = [](std::function<bool(OrderFixture&)> change) {
    return [change](OrderFixture& x) {
      FullDisk full;
      return change(x);
    };
  };
  const auto move = [](int from, int to) {
    return [from, to](OrderFixture& x) { return moveMessageTo(x.e, from, to); };
  };
  const auto remove = [](int number) {
    return [number](OrderFixture& x) { return deleteMessageNumber(x.e, number); };
  };
  const auto undoIt = [](OrderFixture& x) { return undoMessageChange(x.e); };
  const auto deleteLast = [](OrderFixture& x) { ASSERT_TRUE(deleteMessageNumber(x.e, 4)); };
  const Row rows[] = {
      {"MoveOverAnUnreadableMessage", unreadable("msg2"), move(0, 3), "msg2"},
      {"MoveOnAFullDisk", [](OrderFixture&) {}, onAFullDisk(move(1, 3)), "msg1"},
      {"MoveAHeaderThatIsAFolder", folderAt("msh3"), move(3, 0), "msh3"},
      {"DeleteWithAnUnreadableMessageBehind", unreadable("msg3"), remove(1), "msg3"},
      {"DeleteAMessageWhoseHeaderIsAFolder", folderAt("msh4"), remove(4), "msh4"},
      {"DeleteOnAFullDisk", [](OrderFixture&) {}, onAFullDisk(remove(1)), "msg1"},
      {"UndoOnAFullDisk", deleteLast, onAFullDisk(undoIt), "msg4"},
      {"UndoOntoAFolderInTheWay",
       [&](OrderFixture& x) {
         deleteLast(x);
         folderAt("msh4")(x);
       },
       undoIt, "msh4"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    OrderFixture x(5, 0);
    saveOnExit(x.e);
    row.prepare(x);
    const std::string list = x.list();
    const std::vector<std::string> names = OrderFixture::names();
    const std::string shown = x.text();
    x.f.boxes.clearLog();
    EXPECT_FALSE(row.change(x));
    ASSERT_EQ(x.f.boxes.log().size(), 1u);
    EXPECT_EQ(x.f.boxes.log()[0].caption, "File error");
    EXPECT_NE(x.f.boxes.log()[0].text.find(row.file), std::string::npos) << x.f.boxes.log()[0].text;
    EXPECT_EQ(x.list(), list);
    EXPECT_EQ(OrderFixture::names(), names);
    EXPECT_EQ(x.text(), shown);
    std::filesystem::remove_all("msh3");
    std::filesystem::remove_all("msh4");
  }
}

}  // namespace
}  // namespace orvex
