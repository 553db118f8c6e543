// signtool export [-o FILE|-] and signtool import FILE|-: the whole folder
// as one readable JSON document (message_document.h) and back. Import checks
// the whole document against the display profile before it writes a file,
// so a bad document changes nothing.
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>

#include "editor/store/message_files.h"
#include "editor/store/save_report.h"
#include "editor/store/staged_import.h"
#include "platform/regular_file.h"
#include "platform/replace_file.h"
#include "tools/signtool/message_document.h"
#include "tools/signtool/signtool.h"

namespace signtool {
namespace {

using json = nlohmann::ordered_json;

constexpr char kFormat[] = "orvex-messages";
// Version 2 numbers the messages from 1, as people do; version 1 numbered
// them from 0, and import still reads it.
constexpr int kFormatVersion = 2;
constexpr int kFirstVersion = 1;
constexpr char kNotExported[] = "Nothing was exported.";
constexpr char kNotImported[] = "No file was changed.";

bool allScalars(const json& value) {
  for (const json& member : value)
    if (member.is_structured()) return false;
  return true;
}

// The document laid out for reading: an object or list of plain values (a
// character, a line record) on one line, everything else one member a line.
void writeReadable(const json& value, int depth, std::string& out) {
  const bool object = value.is_object();
  if (!value.is_structured()) {
    out += value.dump(-1, ' ', false, json::error_handler_t::replace);
    return;
  }
  const bool oneLine = value.empty() || allScalars(value);
  const std::string indent(static_cast<std::size_t>(depth + 1) * 2, ' ');
  out += object ? "{" : "[";
  bool first = true;
  for (auto it = value.begin(); it != value.end(); ++it) {
    out += first ? "" : ",";
    out += oneLine ? (first ? "" : " ") : "\n" + indent;
    first = false;
    if (object) out += json(it.key()).dump() + ": ";
    writeReadable(*it, depth + 1, out);
  }
  if (!oneLine) out += "\n" + std::string(static_cast<std::size_t>(depth) * 2, ' ');
  out += object ? "}" : "]";
}


// The folder as a document; kOk, or kFileError after the box that names the
// file that could not be read.
int folderDocument(orvex::Editor& e, json& document) {
  document = {{"format", kFormat},
              {"version", kFormatVersion},
              {"display", e.edit.settings.displayName},
              {"messages", json::array()}};
  const int last = orvex::countMessages(e.edit.profile);
  for (int n = 0; n <= last; ++n) {
    json message = {{"number", shownNumber(n)}};
    orvex::clearBuffers(e.edit, true);
    if (!orvex::loadOrReport(e.edit, n, true, kNotExported)) return kFileError;
    // Loading groups a page's lines under one mode and speed, but the file may
    // hold other values in those slots, and import must write back the very
    // bytes: the document takes the records as the file holds them.
    orvex::readStoredLineRecords(e.edit, n, true);
    const json header = e.edit.store.length > 0 ? partDocument(e, true) : json(nullptr);
    orvex::clearBuffers(e.edit, true);
    if (!orvex::loadOrReport(e.edit, n, false, kNotExported)) return kFileError;
    orvex::readStoredLineRecords(e.edit, n, false);
    message["on"] = orvex::messageIsOn(e.edit.store);
    message["header"] = header;
    message["text"] = partDocument(e, false);
    document["messages"].push_back(message);
  }
  return kOk;
}

// What is wrong with the document, naming the first bad entry; empty when
// every entry is good.
std::string checkDocument(const orvex::Editor& e, const json& d) {
  if (!d.is_object() || d.value("format", "") != kFormat)
    return "format: not a document of signtool export";
  const int version = d.value("version", 0);
  if (version < kFirstVersion || version > kFormatVersion)
    return "version: only versions 1 and 2 are known";
  const int firstNumber = version == kFirstVersion ? 0 : 1;
  const std::string display = d.value("display", "");
  if (strcasecmp(display.c_str(), e.edit.settings.displayName) != 0)
    return "display: the messages are for a " + display + ", this folder's sign is a " +
           e.edit.settings.displayName;
  if (!d.contains("messages") || !d["messages"].is_array()) return "messages: a list is wanted";
  const json& messages = d["messages"];
  if (messages.size() > static_cast<std::size_t>(orvex::kMaxMessages))
    return "messages: at most 255";
  for (std::size_t n = 0; n < messages.size(); ++n) {
    const json& m = messages[n];
    const std::string where = "messages[" + std::to_string(n) + "]";
    const int wanted = static_cast<int>(n) + firstNumber;
    if (!m.is_object() || m.value("number", -1) != wanted)
      return where + ".number: " + std::to_string(wanted) +
             " is wanted (messages are numbered from " + std::to_string(firstNumber) + ")";
    if (!m.contains("on") || !m["on"].is_boolean()) return where + ".on: true or false is missing";
    if (!m.contains("text") || !m["text"].is_object()) return where + ".text is missing";
    if (std::string problem = checkPart(e, m["text"], false); !problem.empty())
      return where + ".text." + problem;
    if (!m.contains("header") || m["header"].is_null()) continue;
    if (e.edit.profile.lineCount < 2) return where + ".header: this sign shows one line, no header";
    if (std::string problem = checkPart(e, m["header"], true); !problem.empty())
      return where + ".header." + problem;
  }
  return "";
}

// The types of the document's frame, which checkDocument takes for granted:
// what is wrong with the first entry of another type, or empty. A document
// without messages would empty the folder; only `allowEmpty` says the user
// means that.
std::string checkFrameTypes(const json& d, bool allowEmpty) {
  if (!d.is_object()) return "the document: an object {...} is wanted";
  if (!d.contains("format") || !d["format"].is_string())
    return "format: \"" + std::string(kFormat) + "\" is wanted";
  if (!d.contains("version") || !d["version"].is_number_integer())
    return "version: a whole number is wanted";
  if (!d.contains("display") || !d["display"].is_string())
    return "display: the name of a sign is wanted";
  if (!d.contains("messages") || !d["messages"].is_array()) return "messages: a list is wanted";
  if (d["messages"].empty() && !allowEmpty)
    return "messages: the list is empty, which would delete every message (--allow-empty "
           "does that)";
  for (std::size_t n = 0; n < d["messages"].size(); ++n) {
    const json& m = d["messages"][n];
    const std::string where = "messages[" + std::to_string(n) + "]";
    if (!m.is_object()) return where + ": an object {...} is wanted";
    if (!m.contains("number") || !m["number"].is_number_integer())
      return where + ".number: the message's number, a whole number, is wanted";
  }
  return "";
}

// The document checked whole: its frame, then every entry against this
// folder's sign. A value of a type that no check foresaw is reported, never
// taken for another.
std::string checkedDocument(const orvex::Editor& e, const json& d, bool allowEmpty) {
  try {
    std::string problem = checkFrameTypes(d, allowEmpty);
    return problem.empty() ? checkDocument(e, d) : problem;
  } catch (const json::exception& error) {
    return std::string("a value of the wrong type: ") + error.what();
  }
}

// How deep objects and lists may nest: a message document needs five levels;
// a deeper one is no such document, and reading it could exhaust the stack.
constexpr std::size_t kDeepestNesting = 64;

// Whether `text` nests objects and lists no deeper than kDeepestNesting.
// The check reads the text as JSON events only, building nothing.
bool nestingIsSane(const std::string& text) {
  struct DepthCheck : nlohmann::json_sax<json> {
    std::size_t depth = 0;
    bool tooDeep = false;
    bool open() {
      tooDeep = ++depth > kDeepestNesting;
      return !tooDeep;
    }
    bool close() {
      --depth;
      return true;
    }
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return open(); }
    bool key(string_t&) override { return true; }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(); }
    bool end_array() override { return close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
      return false;
    }
  } check;
  json::sax_parse(text, &check);
  return !check.tooDeep;
}

// Reads the document: kOk, kFailure when the file cannot be read, or kUsage
// when it is no JSON document one may read.
int readDocument(const SignTool& tool, const std::string& name, json& document,
                 std::string& problem) {
  std::ifstream file;
  std::istream* in = &std::cin;
  if (name != "-") {
    file.open(callerPath(tool, name));
    if (!file) {
      problem = "cannot read " + name + ": " + std::strerror(errno);
      return kFailure;
    }
    in = &file;
  }
  std::ostringstream text;
  text << in->rdbuf();
  if (!nestingIsSane(text.str())) {
    problem = name + ": objects and lists nest deeper than " + std::to_string(kDeepestNesting) +
              " levels, which no message document does";
    return kUsage;
  }
  try {
    document = json::parse(text.str());
  } catch (const json::exception& error) {
    problem = name + " is no JSON document: " + error.what();
    return kUsage;
  }
  return kOk;
}

// Writes message `n` of a checked document with the editor's own saves.
bool writeMessage(orvex::Editor& e, const json& m, int n) {
  orvex::MessageStore& s = e.edit.store;
  orvex::clearBuffers(e.edit, true);
  if (m.contains("header") && !m["header"].is_null()) fillPart(e, m["header"], true);
  // An empty header is written as none: the save removes its file.
  if (!orvex::saveOrReport(e.edit, n, true, kNotImported)) return false;
  orvex::clearBuffers(e.edit, true);
  fillPart(e, m["text"], false);
  s.lineJustifyRecord[orvex::kOnOffSlot] = m["on"].get<bool>() ? 0 : orvex::kMessageOff;
  return orvex::saveOrReport(e.edit, n, false, kNotImported);
}

// Writes every message of a checked document into the staging folder, with
// the editor's own saves, so that the staged files are the very bytes a
// save in the working folder would write.
bool stageMessages(orvex::Editor& e, const json& messages, const orvex::StagedImport& staging) {
  const int workingFolder = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (workingFolder < 0 || ::chdir(staging.folder().c_str()) != 0) {
    if (workingFolder >= 0) ::close(workingFolder);
    return false;
  }
  bool staged = true;
  for (std::size_t n = 0; n < messages.size() && staged; ++n)
    staged = writeMessage(e, messages[n], static_cast<int>(n));
  const bool back = ::fchdir(workingFolder) == 0;
  ::close(workingFolder);
  return staged && back;
}

// The steps that turn the folder's messages into the staged ones: each
// message's header (or its removal, when it has none now) and text, then
// the removal of the messages behind the document's last, header first.
void planReplacement(const orvex::Editor& e, int count, orvex::StagedImport& staging) {
  char name[orvex::kFileNameSize];
  for (int n = 0; n < count; ++n) {
    orvex::headerFileName(e.edit.profile, n, name);
    if (staging.holds(name))
      staging.replace(name);
    else
      staging.remove(name);
    orvex::textFileName(e.edit.profile, n, name);
    staging.replace(name);
  }
  for (int n = orvex::countMessages(e.edit.profile); n >= count; --n) {
    orvex::headerFileName(e.edit.profile, n, name);
    staging.remove(name);
    orvex::textFileName(e.edit.profile, n, name);
    staging.remove(name);
  }
}

// Replaces the folder's messages by the document's as one step
// (StagedImport): a failure before the switch changes no file.
int replaceMessages(SignTool& tool, const json& messages) {
  orvex::Editor& e = tool.editor;
  orvex::StagedImport staging;
  if (!staging.begin()) {
    std::fprintf(stderr, "signtool: cannot make the folder %s for the new files: %s; %s\n",
                 staging.folder().c_str(), platform::fileErrorText(errno), kNotImported);
    return kFailure;
  }
  if (!stageMessages(e, messages, staging)) {
    const int error = errno;
    staging.abandon();
    // A save that failed has said why in its box.
    if (tool.boxes.problems() == 0)
      std::fprintf(stderr, "signtool: cannot write the new files: %s; %s\n",
                   platform::fileErrorText(error), kNotImported);
    return kFailure;
  }
  planReplacement(e, static_cast<int>(messages.size()), staging);
  if (const std::string blocked = staging.blockedStep(); !blocked.empty()) {
    staging.abandon();
    std::fprintf(stderr, "signtool: %s; %s\n", blocked.c_str(), kNotImported);
    return kFailure;
  }
  std::string failedStep;
  if (staging.commit(failedStep)) return kOk;
  if (failedStep.empty())
    std::fprintf(stderr, "signtool: cannot write the import's journal: %s; %s\n",
                 platform::fileErrorText(errno), kNotImported);
  else
    std::fprintf(stderr,
                 "signtool: the import stopped at \"%s\": %s; the next start of a program in "
                 "this folder finishes it\n",
                 failedStep.c_str(), platform::fileErrorText(errno));
  return kFailure;
}

// Replaces `path` whole with `text`: the document goes to a temporary file
// beside it and takes its name only when all of it is on the disk, so a
// full disk or a kill leaves the earlier backup as it was and no partial
// file. A file that was there keeps its permissions.
bool writeExportFile(const std::string& path, const std::string& text) {
  struct stat info {};
  const mode_t mode = ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)
                          ? info.st_mode & 07777
                          : platform::newFileMode();
  return platform::replaceFileAsSpelt(path, text.data(), text.size(), mode);
}

}  // namespace

int exportCommand(SignTool& tool) {
  std::string output = "-";
  tool.args.value("-o", output) || tool.args.value("--output", output);
  if (const int status = checkArguments(tool, 0); status != kOk) return status;
  if (!loadConfiguration(tool)) return kConfigurationError;
  json document;
  if (const int status = folderDocument(tool.editor, document); status != kOk) return status;
  std::string text;
  writeReadable(document, 0, text);
  text += "\n";
  if (output == "-") {
    std::fwrite(text.data(), 1, text.size(), stdout);
    return std::fflush(stdout) == 0 ? kOk : kFailure;
  }
  const std::string path = callerPath(tool, output);
  if (!writeExportFile(path, text)) {
    std::fprintf(stderr, "signtool: cannot write %s: %s; %s\n", path.c_str(),
                 platform::fileErrorText(errno), kNotExported);
    return kFailure;
  }
  sayDone(tool, "signtool: %s written to %s\n",
          countOf(static_cast<int>(document["messages"].size()), "message").c_str(), path.c_str());
  return kOk;
}

int importCommand(SignTool& tool) {
  const bool allowEmpty = tool.args.flag("--allow-empty");
  if (const int status = checkArguments(tool, 1); status != kOk) return status;
  if (!loadConfiguration(tool)) return kConfigurationError;
  json document;
  std::string problem;
  if (const int status = readDocument(tool, tool.args.words()[0], document, problem);
      status != kOk) {
    std::fprintf(stderr, "signtool: %s; %s\n", problem.c_str(), kNotImported);
    return status;
  }
  orvex::Editor& e = tool.editor;
  problem = checkedDocument(e, document, allowEmpty);
  if (!problem.empty()) {
    std::fprintf(stderr, "signtool: %s; %s\n", problem.c_str(), kNotImported);
    return kUsage;
  }
  const json& messages = document["messages"];
  if (const int status = replaceMessages(tool, messages); status != kOk) return status;
  sayDone(tool, "signtool: %s imported\n",
          countOf(static_cast<int>(messages.size()), "message").c_str());
  return kOk;
}

}  // namespace signtool
