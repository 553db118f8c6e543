#include "editor/store/message_files.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "platform/regular_file.h"
#include "tests/support/editor_fixture.h"
#include "tests/support/full_disk.h"
#include "tests/support/unreadable_file.h"

namespace orvex {
namespace {

using testing_support::fileExists;
using testing_support::readFile;
using testing_support::writeFile;

// Undoes the text-mode translation the way a reader of the files must:
// 13 10 is one 10, byte 26 ends the file.
std::string logicalContent(const std::string& disk) {
  std::string out;
  for (std::size_t i = 0; i < disk.size(); ++i) {
    if (disk[i] == 26) break;
    if (disk[i] == 13 && i + 1 < disk.size() && disk[i + 1] == 10) continue;
    out += disk[i];
  }
  return out;
}

struct MessageFilesTest : ::testing::Test {
  testing_support::EditorFixture f;
  EditSession& e = f.editor->edit;
  MessageStore& s = e.store;

  MessageFilesTest() {
    f.configureSign(1, 7);
    clearBuffers(e, true);
  }
  void setText(const std::string& t) { f.setText(t); }
  std::string text() const { return f.text(); }
  // Saves message n with the given text and a distinct mode per line.
  void saveNumbered(int n, const std::string& t, const std::string& header = "") {
    clearBuffers(e, true);
    setText(header);
    ASSERT_TRUE(saveMessageHeader(e, n));
    clearBuffers(e, true);
    setText(t);
    ASSERT_TRUE(saveMessageText(e, n));
  }
  // The one box the operation showed.
  void expectOneFileError(const std::string& text) {
    ASSERT_EQ(f.boxes.log().size(), 1u);
    EXPECT_EQ(f.boxes.log()[0].caption, "File error");
    EXPECT_EQ(f.boxes.log()[0].text, text);
  }
};

TEST_F(MessageFilesTest, FileNamesDependOnTheProtocol) {
  char name[kFileNameSize];
  textFileName(e.profile, 7, name);
  EXPECT_STREQ(name, "msg7");
  headerFileName(e.profile, 7, name);
  EXPECT_STREQ(name, "msh7");
  f.configureSign(2, 7);
  textFileName(e.profile, 254, name);
  EXPECT_STREQ(name, "dms254");
  headerFileName(e.profile, 0, name);
  EXPECT_STREQ(name, "dmh0");
}

TEST_F(MessageFilesTest, TextFileLayoutIsByteExact) {
  setText("AB\rCD");
  s.colorFlash[0] = 2 | kFlashBit;
  s.font[1] = 3;
  s.aspect[3] = 4;
  s.fieldMark[4] = kTimeFieldMark;
  s.pageMode[1] = 6;
  s.pageSpeed[1] = 1;
  s.pageMode[3] = 9;
  s.pageSpeed[3] = 5;
  s.lineJustify[3] = 1;
  s.animCode[0] = 'c';
  s.lineJustifyRecord[kOnOffSlot] = kMessageOff;
  ASSERT_TRUE(saveMessageText(e, 3));

  const std::string c = logicalContent(readFile("msg3"));
  ASSERT_EQ(c.size(), 8531u);
  EXPECT_EQ(c.substr(0, 4), "1.a1");
  EXPECT_EQ(c[4 + 0], 'c');  // lineAnimRecord[0] from animCode[0]
  EXPECT_EQ(c[260 + 0], 6);  // lineModeRecord[0] from pageMode[1]
  EXPECT_EQ(c[260 + 1], 9);  // lineModeRecord[1] from the slot after the break
  EXPECT_EQ(c[516 + 0], 1);
  EXPECT_EQ(c[516 + 1], 5);
  EXPECT_EQ(c[772 + 1], 1);
  EXPECT_EQ(static_cast<unsigned char>(c[1027]), kMessageOff);
  EXPECT_EQ(c.substr(1028, 3), "005");
  EXPECT_EQ(c.substr(1031, 6), std::string("AB\rCD\0", 6));
  EXPECT_EQ(static_cast<unsigned char>(c[2531]), 2 | kFlashBit);
  EXPECT_EQ(c[4031 + 1], 3);
  EXPECT_EQ(c[5531 + 3], 4);
  EXPECT_EQ(c[7031 + 4], '1');
}

TEST_F(MessageFilesTest, EmptyMessageIsWrittenWholeWithCount000) {
  ASSERT_TRUE(saveMessageText(e, 0));
  const std::string disk = readFile("msg0");
  EXPECT_EQ(disk.size(), 8531u);  // no byte 10 anywhere
  EXPECT_EQ(disk.substr(1028, 3), "000");
}

TEST_F(MessageFilesTest, ColourTenIsStoredAsCarriageReturnLineFeedAndReadBack) {
  setText("ABC");
  s.colorFlash[0] = 10;
  s.colorFlash[2] = 10;
  s.pageMode[1] = 10;  // "Roll in"
  ASSERT_TRUE(saveMessageText(e, 0));
  const std::string disk = readFile("msg0");
  EXPECT_EQ(disk.size(), 8531u + 3u);
  EXPECT_EQ(disk.substr(2531 + 1, 2), "\r\n");  // behind the one translated record byte

  clearBuffers(e, true);
  loadMessage(e, 0);
  EXPECT_EQ(text(), "ABC");
  EXPECT_EQ(s.colorFlash[0], 10);
  EXPECT_EQ(s.colorFlash[1], 0);
  EXPECT_EQ(s.colorFlash[2], 10);
  EXPECT_EQ(s.pageMode[1], 10);
}

TEST_F(MessageFilesTest, PageAndLineValuesSurviveSavingAndLoading) {
  setText("AB\rCD");
  s.penMode = 6;
  s.penSpeed = 1;
  setPageMode(e, 0);
  setPageSpeed(e, 0);
  s.penMode = 12;
  s.penSpeed = 5;
  s.penJustify = 1;
  setPageMode(e, 4);
  setPageSpeed(e, 4);
  setLineJustify(s, 4);
  s.lineJustifyRecord[kOnOffSlot] = kMessageOff;
  ASSERT_TRUE(saveMessageText(e, 1));

  clearBuffers(e, true);
  loadMessage(e, 1);
  EXPECT_EQ(text(), "AB\rCD");
  EXPECT_EQ(s.pageMode[0], 6);
  EXPECT_EQ(s.pageMode[2], 6);
  EXPECT_EQ(s.pageMode[4], 12);
  EXPECT_EQ(s.pageSpeed[1], 1);
  EXPECT_EQ(s.pageSpeed[4], 5);
  EXPECT_EQ(s.lineJustify[1], 0);
  EXPECT_EQ(s.lineJustify[4], 1);
  EXPECT_FALSE(messageIsOn(s));
  EXPECT_EQ(s.penMode, 12);  // the pen keeps the values of the last line start
}

TEST_F(MessageFilesTest, HeaderIsKeptAndAnEmptyHeaderRemovesItsFile) {
  setText("TOP");
  s.colorFlash[1] = 4;
  ASSERT_TRUE(saveMessageHeader(e, 2));
  EXPECT_EQ(logicalContent(readFile("msh2")).size(), 1314u);
  EXPECT_EQ(readHeaderLength(e.profile, 2), 3);

  setText("BODY\rTWO");
  ASSERT_TRUE(saveMessageText(e, 2));
  clearBuffers(e, true);
  loadMessageHeader(e, 2);
  EXPECT_EQ(text(), "TOP");
  EXPECT_EQ(s.colorFlash[1], 4);
  loadMessage(e, 2);
  EXPECT_EQ(s.headerLineCount, 1);
  EXPECT_EQ(text(), "BODY\rTWO");

  setText("");
  ASSERT_TRUE(saveMessageHeader(e, 2));
  EXPECT_FALSE(fileExists("msh2"));
  EXPECT_EQ(readHeaderLength(e.profile, 2), 0);
  loadMessage(e, 2);
  EXPECT_EQ(s.headerLineCount, 0);
}

TEST_F(MessageFilesTest, HeaderLinesSetThePageGroupingOfTheText) {
  f.configureSign(1, 24);  // three lines shown; a one-line header leaves two per page
  saveNumbered(0, "L0\rL1\rL2\rL3", "HEAD");
  clearBuffers(e, true);
  setText("L0\rL1\rL2\rL3");
  // Give every line its own mode in the file's records, then reload.
  std::string disk = readFile("msg0");
  std::string c = logicalContent(disk);
  for (int k = 0; k < 4; ++k) c[260 + k] = static_cast<char>(20 + k);
  c[260 + 252] = 30;  // the last page that is grouped: lines 252 and 253
  c[260 + 253] = 31;
  writeFile("msg0", c);  // no byte 10 in this content
  loadMessage(e, 0);
  EXPECT_EQ(s.headerLineCount, 1);
  // Lines 0 and 1 form page 0 with line 0's mode, lines 2 and 3 page 1 with line 2's.
  const struct { int slot, mode; } rows[] = {{1, 20}, {3, 22}, {253, 30}};
  for (const auto& row : rows) EXPECT_EQ(s.lineModeRecord[row.slot], row.mode) << row.slot;
}

TEST_F(MessageFilesTest, CountMessagesStopsAtTheFirstGap) {
  EXPECT_EQ(countMessages(e.profile), -1);
  writeFile("msg0", "");
  writeFile("msg1", "");
  writeFile("msg3", "");
  EXPECT_EQ(countMessages(e.profile), 1);
  writeFile("msg2", "");
  EXPECT_EQ(countMessages(e.profile), 3);
}

TEST_F(MessageFilesTest, LongTextsKeepTheirLengthAndEveryLineValue) {
  // 1200 characters in 12 lines; the count digits can only say 999.
  std::string t;
  for (int line = 0; line < 12; ++line) t += std::string(99, 'A' + line) + (line < 11 ? "\r" : "X");
  setText(t);
  for (int line = 0; line < 12; ++line) {
    s.penMode = line + 1;
    setPageMode(e, line * 100 + 5);
  }
  ASSERT_TRUE(saveMessageText(e, 0));
  EXPECT_EQ(logicalContent(readFile("msg0")).substr(1028, 3), "999");

  clearBuffers(e, true);
  loadMessage(e, 0);
  ASSERT_EQ(s.length, 1200);
  EXPECT_EQ(text(), t);
  EXPECT_EQ(s.pageMode[1150], 12);  // a line behind position 999 keeps its mode
  EXPECT_EQ(s.pageMode[1050], 11);
}

// The folder holds only the files the test named.
std::vector<std::string> folderContents() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator("."))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST_F(MessageFilesTest, AFailedSaveLeavesThePreviousFileWholeAndNoTemporaryFile) {
  setText("FIRST");
  ASSERT_TRUE(saveMessageText(e, 0));
  const std::string before = readFile("msg0");

  {
    testing_support::FullDisk full;
    setText("SECOND");
    EXPECT_FALSE(saveMessageText(e, 0));
  }
  EXPECT_EQ(readFile("msg0"), before);
  EXPECT_EQ(folderContents(), std::vector<std::string>{"msg0"});

  // The new file is written but cannot take the old one's place.
  std::filesystem::create_directory("msg1");
  EXPECT_FALSE(saveMessageText(e, 1));
  EXPECT_EQ(folderContents(), (std::vector<std::string>{"msg0", "msg1"}));
}

TEST_F(MessageFilesTest, LeftoversOfAnInterruptedSaveAreRemovedAtStart) {
  const char* leftovers[] = {"msg4.saving-a8Kq2Z", "dmh9.saving-000000", "Editor.ini.saving-Qw12ab",
                             "msh254.saving-zzzzzz"};
  const char* kept[] = {"msg4",        "notes.saving-a8Kq2Z", "msg4.backup",
                        "msg4.a8Kq2Z", "msgx.saving-a8Kq2Z",  "msg4.saving-a8Kq2Zq"};
  for (const char* name : leftovers) writeFile(name, "half");
  for (const char* name : kept) writeFile(name, "whole");
  removeInterruptedSaves();
  for (const char* name : leftovers) EXPECT_FALSE(fileExists(name)) << name;
  for (const char* name : kept) EXPECT_TRUE(fileExists(name)) << name;
}

// The number of a process that has ended.
std::string endedProcess() {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);
  return std::to_string(child);
}

TEST_F(MessageFilesTest, AStartRemovesOnlyTheTemporaryFilesOfWritersThatHaveEnded) {
  const std::string ended = endedProcess();
  const std::string running = std::to_string(getpid());
  const std::string gone[] = {"msg4.saving-" + ended + "-a8Kq2Z",
                              "EDITOR.INI.saving-" + ended + "-000000"};
  const std::string kept[] = {"msg4.saving-" + running + "-a8Kq2Z",
                              "msg4.saving-" + ended + "a8Kq2Z",
                              "notes.saving-" + ended + "-a8Kq2Z", "msg4.saving--a8Kq2Z"};
  for (const std::string& name : gone) writeFile(name, "half");
  for (const std::string& name : kept) writeFile(name, "half");
  removeInterruptedSaves();
  for (const std::string& name : gone) EXPECT_FALSE(fileExists(name)) << name;
  for (const std::string& name : kept) EXPECT_TRUE(fileExists(name)) << name;
}

// A start of another program while this one saves (a signtool list loop
// beside signtool set) leaves the save alone.
TEST_F(MessageFilesTest, SavesGoOnWhileOtherProgramsStart) {
  const pid_t starter = fork();
  if (starter == 0)
    for (;;) removeInterruptedSaves();
  int failed = 0;
  for (int i = 0; i < 300; ++i) {
    setText("VERSION " + std::to_string(i));
    if (!saveMessageText(e, 0)) ++failed;
  }
  kill(starter, SIGKILL);
  waitpid(starter, nullptr, 0);
  EXPECT_EQ(failed, 0);
}

struct BadFileRow {
  const char* name;
  std::string bytes;
  int length;
  std::string text;
};

TEST_F(MessageFilesTest, BadFilesGiveWhatTheyHoldAndNeverMore) {
  std::string whole(8531, '\0');
  whole.replace(0, 4, "1.a1");
  std::string withText = whole;
  withText.replace(1028, 3, "004");
  withText.replace(1031, 4, "WXYZ");
  std::string lone13 = withText;
  lone13[1032] = 13;  // a 13 not followed by 10 stays 13
  std::string endMark = withText;
  endMark[1033] = 26;                // everything behind byte 26 is not read
  std::string noTerminator = whole;  // "999" and no 0 in the 1500 text slots
  noTerminator.replace(1028, 3, "999");
  noTerminator.replace(1031, 1500, std::string(1500, 'A'));

  const BadFileRow rows[] = {
      {"empty_file", "", 0, ""},
      {"only_the_tag", "1.a1", 0, ""},
      {"cut_before_the_count", whole.substr(0, 1029), 0, ""},
      {"cut_inside_the_text", withText.substr(0, 1033), 4, std::string("WX\0\0", 4)},
      {"garbage_count", std::string(whole).replace(1028, 3, "x9z"), 0, ""},
      {"lone_carriage_return", lone13, 4, "W\rYZ"},
      {"end_of_file_byte", endMark, 4, std::string("WX\0\0", 4)},
      {"garbage", std::string(20000, '\xff'), 0, ""},
      {"long_text_without_terminator", noTerminator, kMaxTextLength,
       std::string(kMaxTextLength, 'A') + std::string(1, '\0')},
  };
  for (const BadFileRow& row : rows) {
    SCOPED_TRACE(row.name);
    clearBuffers(e, true);
    writeFile("msg0", row.bytes);
    loadMessage(e, 0);
    EXPECT_EQ(s.length, row.length);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(s.text), row.text.size()), row.text);
    EXPECT_GE(s.length, 0);
    EXPECT_LE(s.length, kMaxTextLength);
  }
}

// Loading spreads the records in one walk over the text; it must come to
// what setting each line start's values through the pen, line by line, does.
TEST_F(MessageFilesTest, LoadingSpreadsTheRecordsAsThePenDoesLineByLine) {
  std::mt19937 random(7);
  for (int round = 0; round < 60; ++round) {
    SCOPED_TRACE(round);
    e.metrics.signLineCount = 1 + round % 3;
    clearBuffers(e, true);
    const int length = round == 0 ? 0 : static_cast<int>(random() % kMaxTextLength);
    std::string t;
    for (int i = 0; i < length; ++i)
      t += random() % 6 == 0 ? (random() % 2 ? '\r' : '\f') : char('A' + random() % 26);
    if (round % 4 == 1 && length > 0) t[0] = '\r';  // a break at position 0
    setText(t);
    for (int i = 0; i < kSlots; ++i) {
      s.pageMode[i] = static_cast<std::uint8_t>(random() % kModeCount);
      s.pageSpeed[i] = static_cast<std::uint8_t>(random() % kSpeedCount);
      s.lineJustify[i] = static_cast<std::uint8_t>(random() % 2);
      s.animCode[i] = static_cast<std::uint8_t>(random() % 10);
    }
    ASSERT_TRUE(saveMessageText(e, 0));
    clearBuffers(e, true);
    ASSERT_TRUE(loadMessage(e, 0));
    // What the load spread: the four per-character values and the pen.
    auto spread = [this] {
      std::string all;
      for (const std::uint8_t* a : {s.pageMode, s.pageSpeed, s.lineJustify, s.animCode})
        all.append(reinterpret_cast<const char*>(a), kSlots);
      if (s.length > 0)
        for (std::int32_t pen : {s.penMode, s.penSpeed, s.penJustify})
          all += std::to_string(pen) + ",";
      return all;
    };
    const std::string loaded = spread();

    // The same records spread the slow way, from the state before spreading.
    std::memset(s.pageMode, 0, kSlots);
    std::memset(s.pageSpeed, kDefaultSpeed, kSlots);
    std::memset(s.lineJustify, 0, kSlots);
    std::memset(s.animCode, 0, kSlots);
    int k = 0;
    for (int p = 0; p < s.length && k < kOnOffSlot; ++p) {
      if (p != 0 && !isBreak(s.text[p])) continue;
      s.animCode[p == 0 ? 0 : p + 1] = s.lineAnimRecord[k];
      s.penMode = s.lineModeRecord[k];
      setPageMode(e, p + 1);
      s.penSpeed = s.lineSpeedRecord[k];
      setPageSpeed(e, p + 1);
      s.penJustify = s.lineJustifyRecord[k];
      setLineJustify(s, p + 1);
      ++k;
    }
    EXPECT_TRUE(loaded == spread());
  }
}

TEST_F(MessageFilesTest, LoadingARotatingPageKeepsItsBreaksWhateverIsSelected) {
  setText("A\rB\rC");
  s.penMode = 4;  // "Rotate s." on every page, set with nothing selected
  for (int p : {0, 2, 4}) setPageMode(e, p);
  ASSERT_TRUE(saveMessageText(e, 0));

  clearBuffers(e, true);
  s.selAnchor = 0;  // a selection left over from the message shown before
  s.selEnd = 5;
  loadMessage(e, 0);
  EXPECT_EQ(text(), "A\rB\rC");
  EXPECT_EQ(s.pageMode[4], 4);
}

TEST_F(MessageFilesTest, AHeaderCountBeyondItsArraysIsCut) {
  std::string header(1314, 'H');
  header.replace(0, 4, "1.a1");
  header.replace(36, 3, "999");
  writeFile("msh0", header);
  EXPECT_EQ(readHeaderLength(e.profile, 0), 255);
  loadMessageHeader(e, 0);
  EXPECT_EQ(s.length, 255);
  EXPECT_EQ(s.text[255], 0);
}

// A message file that exists but cannot be read, made so in the way the
// parameter names.
struct UnreadableFileTest : MessageFilesTest,
                            ::testing::WithParamInterface<testing_support::Unreadable> {
  void makeUnreadable(const std::string& name) {
    if (!testing_support::makeUnreadable(name, GetParam()))
      GTEST_SKIP() << "running as root, who reads a file whatever its permissions";
  }
  std::string reason() const { return testing_support::unreadableReason(GetParam()); }
};

TEST_P(UnreadableFileTest, LoadingItFailsAndNoSaveOfTheEmptyStandInReplacesIt) {
  for (int n = 0; n < 3; ++n) saveNumbered(n, "M" + std::to_string(n));
  makeUnreadable("msg1");
  if (IsSkipped()) return;
  const std::string before = testing_support::whatStandsAt("msg1");
  EXPECT_EQ(countMessages(e.profile), 2);  // the list does not end before it

  setText("LEFT OVER");
  EXPECT_FALSE(loadMessage(e, 1));
  EXPECT_STREQ(s.unread.name, "msg1");
  EXPECT_EQ(std::strerror(s.unread.error), reason());
  EXPECT_EQ(s.length, 0);
  EXPECT_TRUE(holdsUnreadStandIn(s));
  EXPECT_TRUE(saveMessageText(e, 1));  // nothing to save: the message was never read
  EXPECT_EQ(testing_support::whatStandsAt("msg1"), before);

  setText("NEW");  // an edit: the buffers are the user's now
  EXPECT_FALSE(holdsUnreadStandIn(s));
  EXPECT_TRUE(loadMessage(e, 2));
  EXPECT_FALSE(holdsUnreadStandIn(s));
}

TEST_P(UnreadableFileTest, AHeaderThatCannotBeReadIsNamedAndTheTextStillLoads) {
  saveNumbered(0, "TEXT", "HEAD");
  makeUnreadable("msh0");
  if (IsSkipped()) return;
  EXPECT_FALSE(loadMessage(e, 0));
  EXPECT_STREQ(s.unread.name, "msh0");
  EXPECT_EQ(text(), "TEXT");
  EXPECT_FALSE(holdsUnreadStandIn(s));  // what the buffers hold was read
  EXPECT_FALSE(loadMessageHeader(e, 0));
  EXPECT_TRUE(holdsUnreadStandIn(s));
  EXPECT_TRUE(saveMessageHeader(e, 0));  // an empty header would remove the file
  EXPECT_TRUE(deleteHeaderFile(e, 0));
  EXPECT_NE(testing_support::whatStandsAt("msh0"), "nothing");
}

INSTANTIATE_TEST_SUITE_P(Ways, UnreadableFileTest, testing_support::kEveryUnreadableWay,
                         testing_support::unreadableTestName);

// Only a regular file is a message file, but whatever stands under a text
// file's name is a message that cannot be read, never the end of the list:
// the messages behind it are still there. One under a header file's name is
// a header that cannot be read. A FIFO is never opened: that would wait for
// a writer that never comes.
TEST_F(MessageFilesTest, AFolderFifoOrDanglingLinkUnderAMessageFileNameCannotBeRead) {
  const struct {
    const char* name;
    void (*make)(const char* file);
    const char* reason;
  } ways[] = {
      {"Folder", [](const char* file) { std::filesystem::create_directory(file); },
       "Is a directory"},
      {"Fifo", [](const char* file) { mkfifo(file, 0600); }, "not a regular file"},
      {"DanglingLink",
       [](const char* file) { std::filesystem::create_symlink("/nonexistent/msg", file); },
       "a link to a file that does not exist"},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.name);
    saveNumbered(0, "ZERO", "HEAD");
    saveNumbered(2, "TWO");
    std::filesystem::remove("msg1");
    way.make("msg1");
    EXPECT_EQ(countMessages(e.profile), 2);
    EXPECT_FALSE(loadMessage(e, 1));
    EXPECT_STREQ(s.unread.name, "msg1");
    EXPECT_STREQ(platform::fileErrorText(s.unread.error), way.reason);

    std::filesystem::remove("msh0");
    way.make("msh0");
    EXPECT_EQ(readHeaderLength(e.profile, 0), 0);
    EXPECT_FALSE(loadMessage(e, 0));
    EXPECT_STREQ(s.unread.name, "msh0");
    EXPECT_STREQ(platform::fileErrorText(s.unread.error), way.reason);
    EXPECT_EQ(text(), "ZERO");

    std::filesystem::remove("msg0");
    way.make("msg0");
    EXPECT_FALSE(loadMessage(e, 0));
    EXPECT_STREQ(s.unread.name, "msg0");
    EXPECT_STREQ(platform::fileErrorText(s.unread.error), way.reason);
    for (const char* file : {"msg0", "msh0", "msg1", "msg2"}) std::filesystem::remove(file);
  }
}

}  // namespace
}  // namespace orvex
