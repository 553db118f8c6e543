// The preview and send-all buttons: what they save, what they send, what
// they ask, and where they leave the editor. Packets are recorded.
#include "editor/protocol/send_commands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "editor/store/caret_view.h"
#include "editor/store/message_files.h"
#include "tests/protocol/protocol_fixture.h"
#include "tests/support/headless_view.h"
#include "tests/support/unreadable_file.h"

namespace orvex {
namespace {

using protocol_testing::Segment;
using protocol_testing::text;
using protocol_testing::writeMessage;

const std::string kAllSent =
    ": All active messages have been sent to your sign.\n(A message is active only if its On/Off "
    "light is green).";
const std::string kQuestion = "Info # 1: Send all other messages ?";

struct SendCommandsTest : protocol_testing::ProtocolFixture {
  testing_support::HeadlessView view;
  SendCommandsTest() { view.attach(e.edit, 640, 480, 640, 200); }

  // Saves message n through the editor's own files.
  void save(int n, const std::string& chars, bool on = true) {
    clearBuffers(e.edit, true);
    writeMessage(s, {Segment(chars)});
    s.lineJustifyRecord[kOnOffSlot] = on ? 0 : kMessageOff;
    ASSERT_TRUE(saveMessageText(e.edit, n));
  }
  void saveHeader(int n, const std::string& chars) {
    clearBuffers(e.edit, true);
    writeMessage(s, {Segment(chars)});
    ASSERT_TRUE(saveMessageHeader(e.edit, n));
  }
  // Message n on screen with `chars` typed over what its file holds.
  void editOnScreen(int n, const std::string& chars, bool header = false) {
    s.currentMessage = n;
    s.editingHeader = header;
    clearBuffers(e.edit, true);
    header ? loadMessageHeader(e.edit, n) : loadMessage(e.edit, n);
    writeMessage(s, {Segment(chars)});
    s.cursor = s.length;
  }
  std::string onScreen() const { return text(s.text, s.length); }
  std::string fileText(int n) {
    clearBuffers(e.edit, true);
    loadMessage(e.edit, n);
    return onScreen();
  }
  std::vector<std::string> shown() const {
    std::vector<std::string> all;
    for (const platform::LoggedBox& box : boxes()) all.push_back(box.caption + ": " + box.text);
    return all;
  }
  bool sentContains(int packet, const std::string& part) const {
    return text(link.packets()[packet]).find(part) != std::string::npos;
  }
};

TEST_F(SendCommandsTest, SendAllSendsWhatIsOnScreenAndComesBackToIt) {
  save(0, "ZERO");
  save(1, "OFF", false);
  save(2, "TWO");
  save(3, "THREE");
  editOnScreen(2, "EDITED");
  sendAllCommand(e.sign);

  ASSERT_EQ(link.count(), 1);
  EXPECT_TRUE(sentContains(0, "EDITED"));
  EXPECT_FALSE(sentContains(0, "OFF"));
  EXPECT_TRUE(sentContains(0,
                           "\x02"
                           "E.TUABC\x03"));
  EXPECT_EQ(shown(), (std::vector<std::string>{kAllSent}));
  EXPECT_EQ(s.currentMessage, 2);
  EXPECT_EQ(s.editingHeader, 0);
  EXPECT_EQ(onScreen(), "EDITED");
  EXPECT_EQ(s.cursor, 0);
  EXPECT_EQ(fileText(2), "EDITED");
}

TEST_F(SendCommandsTest, SendAllWithEveryMessageOffStillSaysAllActiveMessagesWereSent) {
  save(0, "X", false);
  editOnScreen(0, "X");
  s.lineJustifyRecord[kOnOffSlot] = kMessageOff;
  sendAllCommand(e.sign);
  ASSERT_EQ(link.count(), 1);
  EXPECT_TRUE(sentContains(0,
                           "\x02"
                           "E$\x03"));
  EXPECT_TRUE(sentContains(0,
                           "\x02"
                           "E.TU\x03"));
  EXPECT_EQ(shown(), (std::vector<std::string>{kAllSent}));
}

// A send-all whose packet did not go out whole must not tell the user that
// the messages were sent: only the boxes that said why stay.
struct UndeliveredSend {
  const char* name;
  int comPort;
  bool linkDelivers;
  std::vector<std::string> boxes;
};
void PrintTo(const UndeliveredSend& row, std::ostream* out) { *out << row.name; }

struct Undelivered : SendCommandsTest, ::testing::WithParamInterface<UndeliveredSend> {};

TEST_P(Undelivered, SendAllShowsNoNoticeOfSuccess) {
  const UndeliveredSend& row = GetParam();
  save(0, "ZERO");
  editOnScreen(0, "ZERO");
  e.edit.settings.comPort = row.comPort;
  link.delivers = row.linkDelivers;
  sendAllCommand(e.sign);
  EXPECT_EQ(shown(), row.boxes);
  EXPECT_EQ(onScreen(), "ZERO");
  EXPECT_EQ(s.currentMessage, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Failures, Undelivered,
    ::testing::Values(
        UndeliveredSend{"NoConfiguredPortShowsBox9Only",
                        0,
                        true,
                        {"Info # 9: Communication to display failure\nCheck your connection"}},
        UndeliveredSend{"LinkThatFailedAddsNothingToItsOwnBoxes", 1, false, {}}),
    [](const ::testing::TestParamInfo<UndeliveredSend>& info) {
      return std::string(info.param.name);
    });

TEST_F(SendCommandsTest, SendAllWhileEditingTheHeaderReturnsToTheHeaderAtItsTop) {
  save(0, "BODY");
  saveHeader(0, "HEAD");
  editOnScreen(0, "NEWHEAD", true);
  sendAllCommand(e.sign);
  ASSERT_EQ(link.count(), 1);
  EXPECT_TRUE(sentContains(0, "NEWHEAD"));
  EXPECT_TRUE(sentContains(0, "BODY"));
  EXPECT_EQ(s.editingHeader, 1);
  EXPECT_EQ(onScreen(), "NEWHEAD");
  EXPECT_EQ(s.cursor, 0);
  EXPECT_EQ(fileText(0), "BODY");
}

struct PreviewAnswer {
  const char* name;
  platform::BoxAnswer answer;
  int packets;
};
void PrintTo(const PreviewAnswer& row, std::ostream* out) { *out << row.name; }

struct PreviewQuestion : SendCommandsTest, ::testing::WithParamInterface<PreviewAnswer> {};

TEST_P(PreviewQuestion, PreviewSendsTheMessageThenAsksAboutTheOthers) {
  save(0, "ZERO");
  save(1, "OFF", false);
  editOnScreen(1, "OFFEDIT");
  s.lineJustifyRecord[kOnOffSlot] = kMessageOff;
  f.boxes.answerNext(GetParam().answer);
  previewCommand(e.sign);

  ASSERT_EQ(link.count(), GetParam().packets);
  // The preview goes out under label "?", whether the message is on or off.
  EXPECT_EQ(text(link.packets()[0]).substr(0, 6), std::string(6, '\x01'));
  EXPECT_TRUE(sentContains(0,
                           "\x02"
                           "A?"));
  EXPECT_TRUE(sentContains(0, "OFFEDIT"));
  const std::vector<std::string> all = shown();
  ASSERT_FALSE(all.empty());
  EXPECT_EQ(all[0], kQuestion);
  EXPECT_EQ(boxes()[0].buttons, platform::BoxButtons::YesNo);
  if (GetParam().packets == 2) {
    // Send all: the previewed message is off, so only message 0 goes.
    EXPECT_TRUE(sentContains(1, "ZERO"));
    EXPECT_FALSE(sentContains(1, "OFFEDIT"));
    EXPECT_EQ(all.back(), kAllSent);
  } else {
    EXPECT_EQ(all.size(), 1u);
  }
  EXPECT_EQ(s.currentMessage, 1);
  EXPECT_EQ(onScreen(), "OFFEDIT");
}

INSTANTIATE_TEST_SUITE_P(
    Answers, PreviewQuestion,
    ::testing::Values(PreviewAnswer{"YesSendsAllToo", platform::BoxAnswer::Yes, 2},
                      PreviewAnswer{"NoSendsThePreviewOnly", platform::BoxAnswer::No, 1}),
    [](const ::testing::TestParamInfo<PreviewAnswer>& info) {
      return std::string(info.param.name);
    });

TEST_F(SendCommandsTest, PreviewWhileEditingTheHeaderPutsTheHeaderBack) {
  save(0, "BODY");
  editOnScreen(0, "TOP", true);
  previewCommand(e.sign);
  ASSERT_EQ(link.count(), 1);
  EXPECT_TRUE(sentContains(0, "TOP"));
  EXPECT_TRUE(sentContains(0, "BODY"));
  EXPECT_EQ(onScreen(), "TOP");
  EXPECT_EQ(s.editingHeader, 1);
}

TEST_F(SendCommandsTest, PreviewWithoutAConfiguredPortAsksNothing) {
  save(0, "ZERO");
  editOnScreen(0, "ZERO");
  e.edit.settings.comPort = 0;
  previewCommand(e.sign);
  EXPECT_EQ(link.count(), 0);
  EXPECT_EQ(shown(), (std::vector<std::string>{
                         "Info # 9: Communication to display failure\nCheck your connection"}));
}

// The buttons sit on the message bar, which takes the keyboard focus when
// one is clicked. Afterwards typing must reach the main window again, and
// send-all shows the message from its top.
struct AfterSending {
  const char* name;
  void (*command)(SignSession&);
  bool header;
  platform::BoxAnswer answer;  // to "Send all other messages ?"
  bool repainted;              // the text window is painted anew
  bool atTop;                  // and scrolled back to the message's top
};
void PrintTo(const AfterSending& row, std::ostream* out) { *out << row.name; }

struct FocusAndView : SendCommandsTest, ::testing::WithParamInterface<AfterSending> {};

TEST_P(FocusAndView, FocusGoesBackToTheMainWindow) {
  const AfterSending& row = GetParam();
  const platform::WindowId messageBar = view.windows.addWindow(640, 40);
  save(0, "ZERO");
  saveHeader(0, "HEAD");
  editOnScreen(0, "EDITED", row.header);
  scrollTextBy(e.edit, 3);
  view.show();
  view.windows.markPainted(view.set.textWindow);
  view.windows.setFocus(messageBar);
  f.boxes.answerNext(row.answer);
  row.command(e.sign);
  view.show();

  EXPECT_EQ(view.windows.focus(), view.set.mainWindow);
  EXPECT_EQ(view.windows.window(view.set.textWindow).wholeInvalid, row.repainted);
  EXPECT_EQ(e.edit.view.scrollPosition, row.atTop ? 0 : 3);
  EXPECT_EQ(onScreen(), "EDITED");
}

INSTANTIATE_TEST_SUITE_P(Commands, FocusAndView,
                         ::testing::Values(AfterSending{"Preview", previewCommand, false,
                                                        platform::BoxAnswer::No, false, false},
                                           AfterSending{"PreviewOfTheHeader", previewCommand, true,
                                                        platform::BoxAnswer::No, false, false},
                                           AfterSending{"PreviewThenSendAll", previewCommand, false,
                                                        platform::BoxAnswer::Yes, true, false},
                                           AfterSending{"SendAllCommand", sendAllCommand, false,
                                                        platform::BoxAnswer::No, true, true},
                                           AfterSending{"SendAllCommandOnTheHeader", sendAllCommand,
                                                        true, platform::BoxAnswer::No, true, true}),
                         [](const ::testing::TestParamInfo<AfterSending>& info) {
                           return std::string(info.param.name);
                         });

// A save that cannot write its file: the edits exist only in the buffers,
// so nothing may load another message over them.
struct FailedSave {
  const char* name;
  bool header;
  void (*command)(SignSession&);
  const char* file;
};
void PrintTo(const FailedSave& row, std::ostream* out) { *out << row.name; }

struct SaveFails : SendCommandsTest, ::testing::WithParamInterface<FailedSave> {};

TEST_P(SaveFails, NothingIsSentAndTheTextStaysOnScreen) {
  save(0, "ZERO");
  save(1, "ONE");
  editOnScreen(1, "UNSAVED EDIT", GetParam().header);
  // A folder where the file should be: it cannot be replaced.
  std::filesystem::remove(GetParam().file);
  std::filesystem::create_directory(GetParam().file);
  GetParam().command(e.sign);

  EXPECT_EQ(link.count(), 0);
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0].caption, "File error");
  EXPECT_EQ(boxes()[0].text, std::string("Message 2 could not be saved in the file ") +
                                 GetParam().file +
                                 ": Is a directory.\nNothing was sent; the message stays on "
                                 "screen as it is.");
  EXPECT_EQ(onScreen(), "UNSAVED EDIT");
  EXPECT_EQ(s.currentMessage, 1);
  EXPECT_EQ(s.editingHeader, GetParam().header);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, SaveFails,
    ::testing::Values(FailedSave{"Preview", false, previewCommand, "msg1"},
                      FailedSave{"PreviewOfTheHeader", true, previewCommand, "msh1"},
                      FailedSave{"SendAllCommand", false, sendAllCommand, "msg1"},
                      FailedSave{"SendAllCommandOnTheHeader", true, sendAllCommand, "msh1"},
                      FailedSave{"SendAll", false, [](SignSession& e) { sendAll(e); }, "msg1"}),
    [](const ::testing::TestParamInfo<FailedSave>& info) { return std::string(info.param.name); });

// Message 1's text file exists but cannot be read (in the way the parameter
// names). No send may give the sign an empty message in its place, nor skip
// it unsaid: the user is told which file, nothing is sent, and the editor is
// left on what it showed.
struct UnreadableSent : SendCommandsTest,
                        ::testing::WithParamInterface<testing_support::Unreadable> {};

TEST_P(UnreadableSent, NothingIsSentAndTheUserIsToldWhichFile) {
  struct Row {
    const char* name;
    int current;
    bool header;  // the header is on screen, with "HEAD" typed into it
    void (*command)(SignSession&);
  };
  const Row rows[] = {
      {"SendAllFromAnotherMessage", 0, false, sendAllCommand},
      {"SendAllFromTheHeaderOfAnother", 0, true, sendAllCommand},
      {"SendAllFromIt", 1, false, sendAllCommand},
      {"PreviewOfIt", 1, false, previewCommand},
      {"PreviewOfItFromItsHeader", 1, true, previewCommand},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    save(0, "ZERO");
    save(1, "ONE");
    save(2, "TWO");
    if (!testing_support::makeUnreadable("msg1", GetParam()))
      GTEST_SKIP() << "running as root, who reads a file whatever its permissions";
    const std::string before = testing_support::whatStandsAt("msg1");
    if (row.header) {
      editOnScreen(row.current, "HEAD", true);
    } else {
      s.currentMessage = row.current;
      s.editingHeader = 0;
      clearBuffers(e.edit, true);
      loadMessage(e.edit, row.current);
    }
    const std::string screen = onScreen();
    const int sent = link.count();
    f.boxes.clearLog();
    row.command(e.sign);

    EXPECT_EQ(link.count(), sent);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].caption, "File error");
    EXPECT_EQ(boxes()[0].text, std::string("Message 2 could not be read from the file msg1: ") +
                                   testing_support::unreadableReason(GetParam()) +
                                   ".\nNothing was sent; the message stays on screen as it is.");
    EXPECT_EQ(s.currentMessage, row.current);
    EXPECT_EQ(s.editingHeader, row.header);
    EXPECT_EQ(onScreen(), screen);
    EXPECT_EQ(testing_support::whatStandsAt("msg1"), before);
    std::filesystem::remove("msg1");
  }
}

INSTANTIATE_TEST_SUITE_P(Ways, UnreadableSent, testing_support::kEveryUnreadableWay,
                         testing_support::unreadableTestName);

}  // namespace
}  // namespace orvex
