// File > Export and File > Import of the editor on the headless backend:
// export writes the document signtool export writes, with the message on
// screen saved first and shown again; import of a signtool document asks,
// replaces the folder's messages whole and shows message 1, and a refused
// or declined import changes nothing.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "editor/app/editor_menus.h"
#include "editor/store/message_files.h"
#include "tests/support/headless_editor.h"
#include "tests/support/run_command.h"

namespace orvex {
namespace {

using testing_support::readFile;
using testing_support::runCommand;

// The shipped OV2416 folder without a COM port, "HELLO" typed into message
// 1, which has no file yet.
struct FolderCommands : ::testing::Test, testing_support::HeadlessEditor<> {
  void start() {
    ASSERT_TRUE(startWith([&](std::string& ini) { replace(ini, "COM=1", "COM=0"); }));
    for (const char c : std::string("HELLO")) windows.userTypesCharacter(c);
    settle();
    boxes.clearLog();
  }
  bool choose(std::int32_t command) {
    const bool chosen = menus.userChooses(set().mainWindow, command);
    settle();
    return chosen;
  }
  std::string signtool(const std::string& arguments) {
    return runCommand(std::string(SIGNTOOL_PATH) + " --folder . " + arguments).output;
  }
  std::string boxTexts() {
    std::string texts;
    for (const platform::LoggedBox& box : boxes.log()) texts += box.text + "|";
    return texts;
  }
};

TEST_F(FolderCommands, ExportWritesWhatSigntoolExportsWithTheMessageOnScreenSavedFirst) {
  start();
  windows.answerNextFileChoice("mine.json");
  ASSERT_TRUE(choose(kExportCommand));
  ASSERT_EQ(windows.fileChoosers().size(), 1u);
  EXPECT_EQ(windows.fileChoosers()[0].choice, platform::FileChoice::Save);
  EXPECT_EQ(windows.fileChoosers()[0].pattern, "*.json");
  const std::string written = readFile("mine.json");
  EXPECT_NE(written.find("\"text\": \"HELLO\""), std::string::npos);
  EXPECT_EQ(written, signtool("export"));
  ASSERT_EQ(boxes.log().size(), 1u);
  EXPECT_NE(boxTexts().find("Messages written: 1"), std::string::npos) << boxTexts();
  // The message is on screen as it was, and typing goes on in it.
  EXPECT_EQ(text(), "HELLO");
  windows.userTypesCharacter('!');
  settle();
  EXPECT_EQ(text(), "HELLO!");
}

TEST_F(FolderCommands, ImportAsksThenReplacesEveryMessageAndShowsMessageOne) {
  start();
  for (int n = 1; n < 8; ++n) ASSERT_TRUE(choose(kNextButton));  // eight messages now
  windows.answerNextFileChoice("samples.json");
  boxes.answerNext(platform::BoxAnswer::Yes);
  ASSERT_TRUE(choose(kImportCommand));
  EXPECT_EQ(windows.fileChoosers().back().choice, platform::FileChoice::Open);
  ASSERT_EQ(boxes.log().size(), 2u) << boxTexts();
  EXPECT_EQ(boxes.log()[0].buttons, platform::BoxButtons::YesNo);
  EXPECT_NE(boxes.log()[0].text.find("samples.json: 6"), std::string::npos) << boxTexts();
  EXPECT_NE(boxes.log()[1].text.find("Messages imported: 6"), std::string::npos) << boxTexts();
  EXPECT_EQ(countMessages(e().edit.profile), 5);
  EXPECT_EQ(e().edit.store.currentMessage, 0);
  EXPECT_EQ(text(), "OPEN TODAY\r9:00 - 18:00");
  EXPECT_EQ(e().edit.store.headerLineCount, 1);
  // The folder holds the document byte for byte, as signtool import writes it.
  const std::string imported = signtool("export");
  ASSERT_EQ(runCommand(std::string(SIGNTOOL_PATH) + " --folder . import samples.json").status, 0);
  EXPECT_EQ(signtool("export"), imported);
}

// The message shown after a deletion is also the first of the document, so
// that only the import itself tells the two lists apart.
TEST_F(FolderCommands, UndoAfterAnImportBringsBackNoMessageOfTheListBefore) {
  start();
  ASSERT_TRUE(choose(kNextButton));
  windows.userTypesCharacter('X');
  settle();
  ASSERT_TRUE(choose(kPreviousButton));  // HELLO, X
  boxes.answerNext(platform::BoxAnswer::Yes);
  ASSERT_TRUE(choose(kDeleteMessageCommand));  // X
  ASSERT_EQ(text(), "X");
  nlohmann::ordered_json document = nlohmann::ordered_json::parse(signtool("export"));
  nlohmann::ordered_json second = document["messages"][0];
  second["number"] = 2;
  document["messages"].push_back(second);
  testing_support::writeFile("twice.json", document.dump());
  windows.answerNextFileChoice("twice.json");
  boxes.answerNext(platform::BoxAnswer::Yes);
  ASSERT_TRUE(choose(kImportCommand));  // X, X
  const std::string imported = signtool("export");
  ASSERT_TRUE(choose(kUndoCommand));
  EXPECT_EQ(signtool("export"), imported);
  EXPECT_EQ(countMessages(e().edit.profile), 1);
}

TEST_F(FolderCommands, ARefusedDeclinedOrCancelledImportChangesNothing) {
  start();
  ASSERT_TRUE(choose(kNextButton));  // HELLO saved as message 1, message 2 empty
  ASSERT_TRUE(choose(kPreviousButton));
  const std::string before = signtool("export");
  std::string other = readFile("samples.json");
  other.replace(other.find("\"OV2416\""), 8, "\"OV3224\"");
  testing_support::writeFile("other.json", other);
  testing_support::writeFile("broken.json", "{\"format\": ");

  struct Case {
    const char* name;
    const char* file;  // nullptr: the chooser is cancelled
    bool answer;
    const char* said;  // in the one box, "" for none
  };
  const Case cases[] = {
      {"AnotherSignsMessages", "other.json", true,
       "other.json cannot be imported:\ndisplay: the messages are for a OV3224"},
      {"NoJson", "broken.json", true, "broken.json cannot be imported:\nbroken.json is no JSON"},
      {"AFileThatIsNotThere", "gone.json", true, "gone.json cannot be imported:\nit cannot be read"},
      {"TheQuestionAnsweredNo", "samples.json", false, "Messages in samples.json: 6."},
      {"TheChooserCancelled", nullptr, true, ""},
  };
  for (const Case& c : cases) {
    boxes.clearLog();
    if (c.file) windows.answerNextFileChoice(c.file);
    if (!c.answer) boxes.answerNext(platform::BoxAnswer::No);
    ASSERT_TRUE(choose(kImportCommand)) << c.name;
    if (c.said[0] == 0) {
      EXPECT_TRUE(boxes.log().empty()) << c.name;
    } else {
      ASSERT_EQ(boxes.log().size(), 1u) << c.name << ": " << boxTexts();
      EXPECT_EQ(boxes.log()[0].text.rfind(c.said, 0), 0u) << c.name << ": " << boxTexts();
    }
    EXPECT_EQ(signtool("export"), before) << c.name;
    EXPECT_EQ(text(), "HELLO") << c.name;
  }
}

}  // namespace
}  // namespace orvex
