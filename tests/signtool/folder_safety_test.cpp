// signtool export and import never lose a message: an export replaces its
// file only when the document is whole, an import changes the folder as one
// step (or not at all), and a malformed document changes no file.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/run_command.h"
#include "tests/support/test_folder.h"

namespace {

namespace fs = std::filesystem;
using testing_support::CommandRun;
using testing_support::readFile;
using testing_support::writeFile;

// Every file of a folder (staging folders and temporary files included),
// by name, with its bytes; a folder is listed with the bytes "folder".
std::map<std::string, std::string> folderFiles(const std::string& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    files[name] = entry.is_directory() ? "folder" : readFile(entry.path().string());
  }
  return files;
}

// A working folder with the shipped data (an OV2416) and messages 0 to 5,
// message 1 with a header; beside it the caller's folder for documents.
struct FolderSafety : ::testing::Test {
  testing_support::TestFolder top;
  const std::string folder = (top.path() / "signs").string();

  FolderSafety() {
    fs::create_directory(folder);
    fs::current_path(folder);
    testing_support::copyShippedData();
    fs::current_path(top.path());
    for (int n = 0; n < 6; ++n)
      EXPECT_EQ(signtool("set " + std::to_string(n) + " OLD" + std::to_string(n)).status, 0);
    EXPECT_EQ(signtool("set 1 --header OLDHEAD").status, 0);
  }
  // signtool in the working folder, started from the folder above it
  // (where the documents are), with `limits` run before it in the shell.
  CommandRun signtool(const std::string& arguments, const std::string& limits = "") const {
    return testing_support::runCommand(limits + std::string(SIGNTOOL_PATH) + " --folder " + folder +
                                       " " + arguments);
  }
  // A document of `count` messages "NEW0", "NEW1", ..., message 0 with a
  // header; behind the text of message 2 every colour slot holds colour 10,
  // which the file stores as two bytes: its file is the largest.
  void writeNewDocument(const std::string& name, int count) const {
    fs::create_directory(top.path() / "new");
    const std::string other = (top.path() / "new").string();
    fs::current_path(other);
    testing_support::copyShippedData();
    fs::current_path(top.path());
    const std::string tool = std::string(SIGNTOOL_PATH) + " --folder " + other + " ";
    for (int n = 0; n < count; ++n)
      ASSERT_EQ(testing_support::runCommand(tool + "set " + std::to_string(n) + " NEW" +
                                            std::to_string(n))
                    .status,
                0);
    ASSERT_EQ(testing_support::runCommand(tool + "set 0 --header NEWHEAD").status, 0);
    const CommandRun exported = testing_support::runCommand(tool + "export");
    ASSERT_EQ(exported.status, 0);
    nlohmann::ordered_json document =
        nlohmann::ordered_json::parse(exported.output.substr(0, exported.output.rfind('}') + 1));
    document["messages"][2]["text"]["rest"]["colorFlash"] = "*0A";
    writeFile((top.path() / name).string(), document.dump());
  }
};

// No file may grow beyond 2 KB, and a write past it fails instead of
// ending the program: a full disk.
constexpr char kFullDisk[] = "trap '' XFSZ; ulimit -f 4; ";

TEST_F(FolderSafety, AnExportThatCannotBeWrittenLeavesTheEarlierBackupAsItWas) {
  ASSERT_EQ(signtool("export -o backup.json").status, 0);
  const std::map<std::string, std::string> before = folderFiles(top.path().string());
  ASSERT_EQ(signtool("set 0 'A LONGER TEXT THAN BEFORE, SO THE DOCUMENT GROWS'").status, 0);

  const CommandRun run = signtool("export -o backup.json", kFullDisk);
  EXPECT_EQ(run.status, 1) << run.output;
  EXPECT_NE(run.output.find("cannot write"), std::string::npos) << run.output;
  EXPECT_EQ(folderFiles(top.path().string()), before);
  EXPECT_NO_THROW(nlohmann::json::parse(readFile((top.path() / "backup.json").string())));
}

TEST_F(FolderSafety, AnImportOnAFullDiskChangesNoFile) {
  writeNewDocument("new.json", 4);
  const std::map<std::string, std::string> before = folderFiles(folder);
  // Room for every file but the large one (9216 bytes a file).
  const CommandRun run = signtool("import new.json", "trap '' XFSZ; ulimit -f 18; ");
  EXPECT_EQ(run.status, 1) << run.output;
  EXPECT_NE(run.output.find("No file was changed."), std::string::npos) << run.output;
  EXPECT_EQ(folderFiles(folder), before);
}

TEST_F(FolderSafety, AnImportReplacesEveryMessageHeaderWithItsText) {
  writeNewDocument("new.json", 4);
  const CommandRun run = signtool("import new.json");
  ASSERT_EQ(run.status, 0) << run.output;
  const CommandRun list = signtool("list");
  EXPECT_EQ(list.output,
            "  0  on   header   7  length    4  NEW0\n"
            "  1  on   header   0  length    4  NEW1\n"
            "  2  on   header   0  length    4  NEW2\n"
            "  3  on   header   0  length    4  NEW3\n"
            "4 messages\n");
  for (const char* gone : {"msh1", "msg4", "msg5"})
    EXPECT_FALSE(fs::exists(folder + "/" + gone)) << gone;
}

// A folder copied from Windows: MSG0, MSH1. The import replaces the files
// under their own names and removes the ones behind the document's last.
TEST_F(FolderSafety, AnImportFindsTheFilesWhateverTheirLetterCase) {
  for (const std::string name : {"msg0", "msg1", "msg2", "msg3", "msg4", "msg5", "msh1"}) {
    std::string upper = name;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    fs::rename(folder + "/" + name, folder + "/" + upper);
  }
  writeNewDocument("new.json", 3);
  const CommandRun run = signtool("import new.json");
  ASSERT_EQ(run.status, 0) << run.output;
  std::string names;
  for (const auto& [name, bytes] : folderFiles(folder))
    if (name.size() <= 4 && (name[0] == 'm' || name[0] == 'M')) names += name + " ";
  EXPECT_EQ(names, "MSG0 MSG1 MSG2 msh0 ");
  EXPECT_NE(signtool("list").output.find("  1  on   header   0  length    4  NEW1\n"),
            std::string::npos);
}

// What a killed import leaves, and what the next start of any program makes
// of it: with its journal the import is finished, without one it is undone.
TEST_F(FolderSafety, TheNextStartFinishesOrUndoesAKilledImport) {
  const pid_t ended = fork();
  if (ended == 0) _exit(0);
  waitpid(ended, nullptr, 0);
  const std::string staging = folder + "/.import-" + std::to_string(ended);

  // Killed before its journal: the staged files are thrown away.
  fs::create_directory(staging);
  writeFile(staging + "/msg0", readFile(folder + "/msg5"));
  const std::map<std::string, std::string> before = folderFiles(folder);
  EXPECT_EQ(signtool("list").status, 0);
  std::map<std::string, std::string> undone = before;
  undone.erase(".import-" + std::to_string(ended));
  EXPECT_EQ(folderFiles(folder), undone);

  // Killed after its journal, one step taken: the others are taken.
  fs::create_directory(staging);
  writeFile(staging + "/msg0", readFile(folder + "/msg5"));
  fs::remove(folder + "/msg4");  // as if a step behind had been taken
  writeFile(staging + "/journal",
            "replace msg0 msg0\nremove msh1\nremove msg5\nremove msh4\nremove msg4\n");
  const CommandRun list = signtool("list");
  EXPECT_EQ(list.output,
            "  0  on   header   0  length    4  OLD5\n"
            "  1  on   header   0  length    4  OLD1\n"
            "  2  on   header   0  length    4  OLD2\n"
            "  3  on   header   0  length    4  OLD3\n"
            "4 messages\n");
  EXPECT_FALSE(fs::exists(staging));

  // An import that is still running is left alone.
  const std::string running = folder + "/.import-" + std::to_string(getpid());
  fs::create_directory(running);
  EXPECT_EQ(signtool("list").status, 0);
  EXPECT_TRUE(fs::exists(running));
}

TEST_F(FolderSafety, AMalformedDocumentIsRefusedWithTheEntryAtFault) {
  ASSERT_EQ(signtool("export -o good.json").status, 0);
  const nlohmann::ordered_json good =
      nlohmann::ordered_json::parse(readFile((top.path() / "good.json").string()));
  const std::map<std::string, std::string> before = folderFiles(folder);
  using Edit = void (*)(nlohmann::ordered_json&);
  const struct {
    const char* name;
    Edit edit;
    const char* said;
  } rows[] = {
      {"FormatNumber", [](nlohmann::ordered_json& d) { d["format"] = 1; },
       "format: \"orvex-messages\" is wanted"},
      {"NumberString", [](nlohmann::ordered_json& d) { d["messages"][0]["number"] = "0"; },
       "messages[0].number: the whole number 0 is wanted"},
      {"NumberNull", [](nlohmann::ordered_json& d) { d["messages"][2]["number"] = nullptr; },
       "messages[2].number: the whole number 2 is wanted"},
      {"NumberFraction", [](nlohmann::ordered_json& d) { d["messages"][0]["number"] = 0.7; },
       "messages[0].number: the whole number 0 is wanted"},
      {"DisplayNumber", [](nlohmann::ordered_json& d) { d["display"] = 5; },
       "display: the name of a sign is wanted"},
      {"VersionText", [](nlohmann::ordered_json& d) { d["version"] = "1"; },
       "version: a whole number is wanted"},
      {"MessageList",
       [](nlohmann::ordered_json& d) { d["messages"][1] = nlohmann::ordered_json::array(); },
       "messages[1]: an object {...} is wanted"},
      {"NoMessages",
       [](nlohmann::ordered_json& d) { d["messages"] = nlohmann::ordered_json::array(); },
       "messages: the list is empty, which would delete every message (--allow-empty does that)"},
  };
  for (const auto& row : rows) {
    nlohmann::ordered_json bad = good;
    row.edit(bad);
    writeFile((top.path() / "bad.json").string(), bad.dump());
    const CommandRun run = signtool("import bad.json");
    EXPECT_EQ(run.status, 2) << row.name;
    EXPECT_EQ(run.output, std::string("signtool: ") + row.said + "; No file was changed.\n")
        << row.name;
    EXPECT_EQ(folderFiles(folder), before) << row.name;
  }

  // Nesting that would exhaust the stack of a reader that follows it.
  writeFile((top.path() / "deep.json").string(),
            "{\"messages\": " + std::string(20000, '[') + std::string(20000, ']') + "}");
  const CommandRun deep = signtool("import deep.json");
  EXPECT_EQ(deep.status, 2) << deep.output.substr(0, 300);
  EXPECT_NE(deep.output.find("nest deeper than 64 levels"), std::string::npos)
      << deep.output.substr(0, 300);
  EXPECT_EQ(folderFiles(folder), before);

  // The user who means to clear the folder says so.
  nlohmann::ordered_json empty = good;
  empty["messages"] = nlohmann::ordered_json::array();
  writeFile((top.path() / "empty.json").string(), empty.dump());
  const CommandRun cleared = signtool("import --allow-empty empty.json");
  EXPECT_EQ(cleared.status, 0) << cleared.output;
  EXPECT_EQ(signtool("list").output, "0 messages\n");
}

}  // namespace
