// signtool set, list, export and import: writing messages from a script,
// checked against what the editor itself writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "editor/app/startup.h"
#include "editor/store/editing.h"
#include "editor/store/message_files.h"
#include "editor/store/message_list.h"
#include "platform/program_files.h"
#include "tests/support/editor_fixture.h"
#include "tests/support/headless_view.h"
#include "tests/support/run_command.h"

namespace {

using testing_support::CommandRun;
using testing_support::readFile;

CommandRun signtool(const std::string& folder, const std::string& arguments) {
  return testing_support::runCommand(std::string(SIGNTOOL_PATH) + " --folder " + folder + " " +
                                     arguments);
}

// Every message file of a folder, by name, with its bytes.
std::map<std::string, std::string> messageFiles(const std::string& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_regular_file() && (name.rfind("msg", 0) == 0 || name.rfind("msh", 0) == 0))
      files[name] = readFile(entry.path().string());
  }
  return files;
}

// The first file whose bytes differ between two folders' message files, or
// "" when they hold the same files with the same bytes.
std::string firstDifference(const std::map<std::string, std::string>& got,
                            const std::map<std::string, std::string>& wanted) {
  for (const auto& [name, bytes] : wanted) {
    const auto it = got.find(name);
    if (it == got.end()) return name + " is missing";
    if (it->second == bytes) continue;
    std::size_t at = 0;
    while (at < bytes.size() && at < it->second.size() && bytes[at] == it->second[at]) ++at;
    return name + " differs at byte " + std::to_string(at);
  }
  for (const auto& [name, bytes] : got)
    if (wanted.count(name) == 0) return name + " is one too many";
  return "";
}

// Two folders with the shipped data (an OV2416, two lines of 7 dots): one
// for the editor in this process, one for signtool.
struct ScriptCommands : ::testing::Test {
  testing_support::EditorFixture f;
  orvex::Editor& e = *f.editor;
  testing_support::HeadlessView view;
  const std::string editorFolder = (f.folder.path() / "editor").string();
  const std::string toolFolder = (f.folder.path() / "tool").string();

  ScriptCommands() {
    for (const std::string& folder : {toolFolder, editorFolder}) {
      std::filesystem::create_directory(folder);
      std::filesystem::current_path(folder);
      testing_support::copyShippedData();
    }
    // The editor starts in its folder as it does at start-up.
    EXPECT_TRUE(orvex::loadConfiguration(e.edit));
    orvex::preparePreview(e.edit, e.edit.settings.zoomIndex, platform::resourceFolder().c_str());
    view.attach(e.edit, 800, 400, 700, 300);
    orvex::startEditing(e.edit);
  }
};

void type(orvex::Editor& e, const std::string& keys) {
  for (char c : keys) orvex::handleKey(e.edit, static_cast<std::uint8_t>(c));
}

// What the user does in the editor, and the same as arguments of set.
struct SetRow {
  const char* name;
  const char* fault;
  void (*inTheEditor)(orvex::Editor&);
  const char* arguments;
  const char* said;
};

const SetRow kSetRows[] = {
    {"PenBreakAndTime", "the pen, a break or the time field typed otherwise",
     [](orvex::Editor& e) {
       // Green and flashing chosen on the toolbar, then typed.
       e.edit.store.penColor = 2;
       e.edit.store.penFlash = orvex::kFlashBit;
       type(e, "OPEN 9");
       orvex::handleKey(e.edit, orvex::kKeyEnter);
       type(e, "TO 18 ");
       orvex::insertTimeField(e.edit);
     },
     "--color green --flash 'OPEN 9\\nTO 18 {time}'", "message 1: 18 characters, 2 lines, on\n"},
    {"FirstAndLastAnimation", "the first or the last animation button typed as its text",
     [](orvex::Editor& e) {
       type(e, "A");
       orvex::insertAnimation(e.edit, 0);
       type(e, "B");
       orvex::insertAnimation(e.edit, 8);
     },
     "'A{animation 1}B{animation 9}'", "message 1: 12 characters, 9 lines, on\n"},
    {"AnimationByItsName", "an animation named as on its button typed otherwise",
     [](orvex::Editor& e) {
       type(e, "A");
       orvex::insertAnimation(e.edit, 5);  // Fireworks
     },
     "'A{animation fireworks}'", "message 1: 6 characters, 5 lines, on\n"},
};

struct SetCommand : ScriptCommands, ::testing::WithParamInterface<SetRow> {};

TEST_P(SetCommand, WritesWhatTypingTheTextIntoTheEditorWrites) {
  const SetRow& row = GetParam();
  SCOPED_TRACE(row.fault);
  row.inTheEditor(e);
  ASSERT_TRUE(orvex::saveMessageText(e.edit, 0));

  const CommandRun set = signtool(toolFolder, std::string("set 1 ") + row.arguments);
  ASSERT_EQ(set.status, 0) << set.output;
  EXPECT_EQ(set.output, row.said);
  EXPECT_EQ(readFile(toolFolder + "/msg0"), readFile(editorFolder + "/msg0"));
  const CommandRun typed = signtool(editorFolder, "packet preview 1");
  EXPECT_EQ(typed.status, 0) << typed.output;
  EXPECT_EQ(signtool(toolFolder, "packet preview 1").output, typed.output);
}

INSTANTIATE_TEST_SUITE_P(Rows, SetCommand, ::testing::ValuesIn(kSetRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScriptCommands, SetRefusesWhatTheSignDoesNotOfferAndNamesWhatItDoes) {
  const struct {
    const char* arguments;
    const char* said;
  } rows[] = {
      {"set 1 --color Purple X",
       "signtool: --color Purple: this sign offers Red, Dark red, Green, "},
      {"set 1 --mode Spin X", "signtool: --mode Spin: this sign offers Automode, Flash, Hold, "},
      {"set 1 --font 24 X", "signtool: --font 24: this sign offers 5, 7, 10, 15, 16\n"},
      {"set 1 --speed 6 X", "signtool: --speed 6: this sign offers No hold, Very fast, "},
      {"set 1 --on --off X", "signtool: --on or --off, not both\n"},
      {"set 1", "signtool: set N TEXT...: the text is missing\n"},
      {"set 2 X", "signtool: message 2 would leave a gap: the next new message is 1\n"},
      {"set 0 X", "signtool: not a message number (1 to 255): 0\n"},
      {"set 1 --header X", "signtool: message 1 does not exist: the folder has no message\n"},
      {"set 1 '{animation Rocket}'",
       "signtool: {animation Rocket}: this sign offers Welcome, Slot machine, Trumpet, "},
      {"set 1 '{animation 10}'", "signtool: {animation 10}: this sign offers Welcome, "},
  };
  for (const auto& row : rows) {
    const CommandRun run = signtool(toolFolder, row.arguments);
    EXPECT_EQ(run.status, 2) << row.arguments;
    EXPECT_EQ(run.output.rfind(row.said, 0), 0u) << row.arguments << "\n" << run.output;
  }
  EXPECT_EQ(messageFiles(toolFolder).size(), 0u);
}

TEST_F(ScriptCommands, ListShowsOneLinePerMessage) {
  ASSERT_EQ(signtool(toolFolder, "set 1 'OPEN\\nDAILY'").status, 0);
  ASSERT_EQ(signtool(toolFolder, "set 2 --off --mode Hold 'SALE'").status, 0);
  ASSERT_EQ(signtool(toolFolder, "set 2 --header 'NEW'").status, 0);
  const CommandRun run = signtool(toolFolder, "list");
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(run.output,
            "  1  on   header   0  length   10  OPEN|DAILY\n"
            "  2  off  header   3  length    4  SALE\n"
            "2 messages\n");
  // dump shows the header with --header, and says it is there without.
  const CommandRun header = signtool(toolFolder, "dump 2 --header");
  EXPECT_NE(header.output.find("header (msh1): 3 characters, 1 line\n"), std::string::npos)
      << header.output;
  EXPECT_NE(header.output.find("'W'"), std::string::npos) << header.output;
  EXPECT_EQ(header.output.find("text (msg1)"), std::string::npos) << header.output;
  EXPECT_NE(signtool(toolFolder, "dump 2")
                .output.find("header (msh1): 3 characters, 1 line (dump N --header shows it)\n"),
            std::string::npos);
}

// A folder of messages the editor wrote, with whatever their attributes,
// records and the slots behind their texts hold.
void writeRandomFolder(orvex::Editor& e, std::mt19937& random) {
  auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  const int colours[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};  // the OV2416 has no 11
  const std::uint8_t fields[] = {0, '1', '2', '3', '4', '5'};
  for (int n = 0; n < 12; ++n) {
    for (bool header : {true, false}) {
      orvex::MessageStore& s = e.edit.store;
      orvex::clearBuffers(e.edit, below(2) == 0);
      if (header && below(3) == 0) continue;
      const int length = header ? below(40) : below(400);
      for (int slot = 0; slot < orvex::kSlots; ++slot) {
        const bool inText = slot < length;
        // Behind the text: a 0 first (the text ends there), then leftovers
        // of any value but 26, which the file format takes for its end.
        const int leftover = below(4) == 0 ? below(256) : 0;
        s.text[slot] = inText ? static_cast<std::uint8_t>(below(8) == 0 ? 13 : 32 + below(200))
                       : slot == length ? 0
                                        : static_cast<std::uint8_t>(leftover == 26 ? 27 : leftover);
        s.colorFlash[slot] = static_cast<std::uint8_t>(colours[below(11)] | (below(2) << 7));
        s.font[slot] = static_cast<std::uint8_t>(below(10));
        s.aspect[slot] = static_cast<std::uint8_t>(below(5));
        s.fieldMark[slot] = fields[below(6)];
        s.pageMode[slot] = static_cast<std::uint8_t>(below(26));
        s.pageSpeed[slot] = static_cast<std::uint8_t>(below(6));
        s.lineJustify[slot] = static_cast<std::uint8_t>(below(2));
        s.animCode[slot] = static_cast<std::uint8_t>(below(10));
      }
      for (int k = 0; k < orvex::kOnOffSlot; ++k) {
        s.lineModeRecord[k] = static_cast<std::uint8_t>(below(26));
        s.lineSpeedRecord[k] = static_cast<std::uint8_t>(below(6));
        s.lineJustifyRecord[k] = static_cast<std::uint8_t>(below(2));
        s.lineAnimRecord[k] = static_cast<std::uint8_t>(below(10));
      }
      s.length = length;
      if (header) {
        ASSERT_TRUE(orvex::saveMessageHeader(e.edit, n));
      } else {
        s.lineJustifyRecord[orvex::kOnOffSlot] = below(2) ? 0 : orvex::kMessageOff;
        ASSERT_TRUE(orvex::saveMessageText(e.edit, n));
      }
    }
  }
}

TEST_F(ScriptCommands, ExportThenImportWritesTheVeryFilesBack) {
  std::filesystem::current_path(toolFolder);
  std::mt19937 random(20261224);
  writeRandomFolder(e, random);
  const std::map<std::string, std::string> written = messageFiles(toolFolder);
  ASSERT_GT(written.size(), 12u);

  const CommandRun exported = signtool(toolFolder, "export -o ../folder.json");
  ASSERT_EQ(exported.status, 0) << exported.output;
  for (const auto& [name, bytes] : written) std::filesystem::remove(toolFolder + "/" + name);
  // Before the import the folder holds other messages, and two more than
  // the document, the last with a header: the import writes every message
  // of the document and removes those behind its last.
  const auto header = std::find_if(written.begin(), written.end(), [](const auto& file) {
    return file.first.rfind("msh", 0) == 0;
  });
  ASSERT_NE(header, written.end());
  for (int n = 0; n < 14; ++n)
    testing_support::writeFile(toolFolder + "/msg" + std::to_string(n), written.at("msg0"));
  testing_support::writeFile(toolFolder + "/msh13", header->second);
  const CommandRun imported = signtool(toolFolder, "import ../folder.json");
  ASSERT_EQ(imported.status, 0) << imported.output;
  EXPECT_EQ(firstDifference(messageFiles(toolFolder), written), "");

  // Standard output and input work as the files do.
  const CommandRun piped = testing_support::runCommand(
      "(" + std::string(SIGNTOOL_PATH) + " --folder " + toolFolder + " export | " + SIGNTOOL_PATH +
      " --folder " + editorFolder + " import -)");
  EXPECT_EQ(piped.status, 0) << piped.output;
  EXPECT_EQ(firstDifference(messageFiles(editorFolder), written), "");
}

TEST_F(ScriptCommands, ImportSaysWhichFileBehindTheDocumentItCouldNotRemove) {
  ASSERT_EQ(signtool(toolFolder, "set 1 A").status, 0);
  ASSERT_EQ(signtool(toolFolder, "export -o ../one.json").status, 0);
  ASSERT_EQ(signtool(toolFolder, "set 2 B").status, 0);
  // A folder in the place of message 2's header, which no removal takes.
  std::filesystem::create_directories(toolFolder + "/msh1/kept");
  const CommandRun run = signtool(toolFolder, "import ../one.json");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.output, "signtool: cannot remove msh1: Is a directory; No file was changed.\n");
  EXPECT_TRUE(std::filesystem::exists(toolFolder + "/msg1"));
}

TEST_F(ScriptCommands, TheSampleMessagesGoInAndComeOutUnchanged) {
  const std::string samples = std::string(ORVEX_SOURCE_DIR) + "/data/samples.json";
  const CommandRun imported = signtool(toolFolder, "import " + samples);
  ASSERT_EQ(imported.status, 0) << imported.output;
  EXPECT_EQ(imported.output, "signtool: 6 messages imported\n");
  const std::map<std::string, std::string> files = messageFiles(toolFolder);
  EXPECT_EQ(files.size(), 8u);  // six texts, two headers

  const CommandRun exported = signtool(toolFolder, "export");
  ASSERT_EQ(exported.status, 0) << exported.output;
  EXPECT_EQ(nlohmann::json::parse(exported.output.substr(0, exported.output.rfind('}') + 1)),
            nlohmann::json::parse(readFile(samples)));
  // The same messages in a document of version 1, which numbered them from
  // 0 and listed every character on its own, import the same files.
  const CommandRun firstVersion =
      signtool(editorFolder,
               std::string("import ") + ORVEX_SOURCE_DIR + "/tests/fixtures/samples-version1.json");
  ASSERT_EQ(firstVersion.status, 0) << firstVersion.output;
  EXPECT_EQ(firstDifference(messageFiles(editorFolder), files), "");
  // Each text is a few runs of characters that share their attributes,
  // whose text reads as the sign shows it.
  const nlohmann::json document = nlohmann::json::parse(readFile(samples));
  const nlohmann::json& runs = document["messages"][1]["text"]["runs"];
  ASSERT_EQ(runs.size(), 1u) << runs;
  EXPECT_EQ(runs[0]["text"], "FRESH BREAD\nEVERY MORNING");
  EXPECT_EQ(runs[0]["colorName"], "Rainbow");
  EXPECT_EQ(document["messages"][1]["text"]["lines"][0]["modeName"], "Roll left");
  // The header as the files hold it, read back from its characters.
  EXPECT_EQ(document["messages"][4]["header"]["runs"][0]["text"], "SPECIAL OFFER");
  EXPECT_LT(
      readFile(samples).size(),
      readFile(std::string(ORVEX_SOURCE_DIR) + "/tests/fixtures/samples-version1.json").size() / 2);
  // What a newcomer sees first: the features, each on a message.
  const CommandRun list = signtool(toolFolder, "list");
  EXPECT_NE(list.output.find("  4  on   header   0  length   18  HAPPY||*||NEW YEAR\n"),
            std::string::npos)
      << list.output;
}

TEST_F(ScriptCommands, ABadDocumentChangesNoFileAndNamesTheFirstBadEntry) {
  ASSERT_EQ(signtool(toolFolder, "set 1 --color Red 'AB\\nC'").status, 0);
  ASSERT_EQ(signtool(toolFolder, "set 2 'DE'").status, 0);
  ASSERT_EQ(signtool(toolFolder, "export -o ../good.json").status, 0);
  const nlohmann::json good =
      nlohmann::json::parse(readFile((f.folder.path() / "good.json").string()));
  const std::map<std::string, std::string> before = messageFiles(toolFolder);

  using Edit = void (*)(nlohmann::json&);
  const struct {
    const char* name;
    Edit edit;
    const char* said;
  } rows[] = {
      {"ColourTheSignLacks",
       [](nlohmann::json& d) { d["messages"][1]["text"]["runs"][0]["color"] = 11; },
       "messages[1].text.characters[0].color: 11 is not a colour of this sign"},
      {"AnotherSign", [](nlohmann::json& d) { d["display"] = "OV364"; },
       "display: the messages are for a OV364, this folder's sign is a OV2416"},
      {"NumbersWithAGap", [](nlohmann::json& d) { d["messages"][1]["number"] = 3; },
       "messages[1].number: 2 is wanted (messages are numbered from 1)"},
      {"LengthOfOtherCharacters", [](nlohmann::json& d) { d["messages"][0]["text"]["length"] = 5; },
       "messages[0].text.characters: 5 characters are wanted"},
      {"ModeOutOfRange",
       [](nlohmann::json& d) { d["messages"][0]["text"]["lines"][1]["mode"] = 26; },
       "messages[0].text.lines[1].mode: 26 is not 0 to 25"},
      {"RunTextTheSignCannotShow",
       [](nlohmann::json& d) { d["messages"][1]["text"]["runs"][0]["text"] = "\xe2\x82\xac"; },
       "messages[1].text.runs[0].text: the characters of the sign are wanted"},
      {"NoOnOff", [](nlohmann::json& d) { d["messages"][1].erase("on"); },
       "messages[1].on: true or false is missing"},
  };
  for (const auto& row : rows) {
    nlohmann::json bad = good;
    row.edit(bad);
    testing_support::writeFile((f.folder.path() / "bad.json").string(), bad.dump());
    const CommandRun run = signtool(toolFolder, "import ../bad.json");
    EXPECT_EQ(run.status, 2) << row.name;
    EXPECT_EQ(run.output, std::string("signtool: ") + row.said + "; No file was changed.\n")
        << row.name;
    EXPECT_EQ(firstDifference(messageFiles(toolFolder), before), "") << row.name;
  }
}

// The message files of a folder as the list of messages they make: for each
// number from 0, its text and its header ("" for none), byte for byte.
std::vector<std::pair<std::string, std::string>> messageList(const std::string& folder) {
  std::map<std::string, std::string> files = messageFiles(folder);
  std::vector<std::pair<std::string, std::string>> list;
  for (int n = 0; files.count("msg" + std::to_string(n)); ++n)
    list.emplace_back(files["msg" + std::to_string(n)], files["msh" + std::to_string(n)]);
  return list;
}

// delete and move rearrange the list as the editor does and keep every
// message, header included, byte for byte; nothing else is left behind.
TEST_F(ScriptCommands, DeleteAndMoveKeepEveryOtherMessageByteForByte) {
  const struct {
    const char* arguments;
    std::vector<int> order;  // which message of the five stands at each place afterwards
  } rows[] = {
      {"delete 2", {0, 2, 3, 4}},    {"delete 5", {0, 1, 2, 3}},    {"delete 1", {1, 2, 3, 4}},
      {"move 2 4", {0, 2, 3, 1, 4}}, {"move 5 1", {4, 0, 1, 2, 3}}, {"move 3 3", {0, 1, 2, 3, 4}},
  };
  for (const auto& row : rows) {
    std::filesystem::current_path(toolFolder);
    for (const auto& [name, bytes] : messageFiles(toolFolder)) std::filesystem::remove(name);
    std::mt19937 random(7);
    writeRandomFolder(e, random);
    for (int n = 5; n < 12; ++n)
      for (const char* prefix : {"msg", "msh"}) std::filesystem::remove(prefix + std::to_string(n));
    const auto before = messageList(toolFolder);
    ASSERT_EQ(before.size(), 5u);
    const std::size_t files = messageFiles(toolFolder).size();

    const CommandRun run = signtool(toolFolder, row.arguments);
    EXPECT_EQ(run.status, 0) << row.arguments << "\n" << run.output;
    std::vector<std::pair<std::string, std::string>> wanted;
    for (int i : row.order) wanted.push_back(before[static_cast<std::size_t>(i)]);
    EXPECT_TRUE(messageList(toolFolder) == wanted) << row.arguments;
    std::size_t wantedFiles = 0;
    for (const auto& [text, header] : wanted) wantedFiles += header.empty() ? 1 : 2;
    EXPECT_EQ(messageFiles(toolFolder).size(), wantedFiles) << row.arguments;
    EXPECT_LE(wantedFiles, files);
  }
  EXPECT_EQ(signtool(toolFolder, "delete 2").output, "message 2 deleted; 4 messages left\n");
  EXPECT_EQ(signtool(toolFolder, "move 1 2 --quiet").output, "");
}

// A full list has no number free behind its last message: a move still
// works. A file that cannot be read stops a change before any file changed.
TEST_F(ScriptCommands, MovesWorkInAFullListAndAFileThatCannotBeReadChangesNothing) {
  std::filesystem::current_path(toolFolder);
  ASSERT_EQ(signtool(toolFolder, "set 1 FIRST --quiet").status, 0);
  const std::string first = readFile("msg0");
  for (int n = 1; n < 255; ++n)  // 255 messages: msg0 to msg254
    std::filesystem::copy_file("msg0", "msg" + std::to_string(n));
  ASSERT_EQ(signtool(toolFolder, "set 2 SECOND --quiet").status, 0);
  const std::string second = readFile("msg1");
  const CommandRun moved = signtool(toolFolder, "move 2 255");
  EXPECT_EQ(moved.status, 0) << moved.output;
  EXPECT_EQ(readFile("msg254"), second);
  EXPECT_EQ(readFile("msg1"), first);

  std::filesystem::create_directory("msh3");  // message 4's header cannot be read
  const auto before = messageFiles(toolFolder);
  for (const char* change : {"move 5 1", "delete 2"}) {
    const CommandRun run = signtool(toolFolder, change);
    EXPECT_NE(run.status, 0) << change;
    EXPECT_NE(run.output.find("msh3"), std::string::npos) << change << ": " << run.output;
    EXPECT_NE(run.output.find("No file was changed."), std::string::npos) << run.output;
    EXPECT_TRUE(messageFiles(toolFolder) == before) << change;
  }
}

TEST_F(ScriptCommands, DeletingTheOnlyMessageLeavesNoFile) {
  ASSERT_EQ(signtool(toolFolder, "set 1 X").status, 0);
  const CommandRun run = signtool(toolFolder, "delete 1");
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(messageFiles(toolFolder).size(), 0u);
}

// Every command that takes a message number refuses one that does not
// exist, with its number.
TEST_F(ScriptCommands, AMessageThatDoesNotExistIsAUsageErrorWithItsNumber) {
  ASSERT_EQ(signtool(toolFolder, "set 1 X").status, 0);
  ASSERT_EQ(signtool(toolFolder, "set 2 Y").status, 0);
  const std::string said =
      "signtool: message 3 does not exist: the folder has the messages 1 to 2\n";
  for (const char* command :
       {"dump 3", "dump 3 --header", "render 3 -o a.png", "play 3 -o a.gif", "packet preview 3",
        "send preview 3", "delete 3", "move 3 1", "move 1 3", "set 3 --header X"}) {
    const CommandRun run = signtool(toolFolder, command);
    EXPECT_EQ(run.status, 2) << command;
    EXPECT_EQ(run.output, said) << command;
  }
  EXPECT_EQ(messageList(toolFolder).size(), 2u);
  EXPECT_EQ(signtool(toolFolder, "delete 0")
                .output.rfind("signtool: not a message number (1 to 255): 0\n", 0),
            0u);
}

}  // namespace
