#include "editor/store/folder_document.h"

#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "editor/store/change_record.h"
#include "editor/store/edit_session.h"
#include "editor/store/message_document.h"
#include "editor/store/message_files.h"
#include "editor/store/save_report.h"
#include "editor/store/staged_import.h"
#include "platform/regular_file.h"
#include "platform/replace_file.h"

namespace orvex {
namespace {

using json = nlohmann::ordered_json;

constexpr char kFormat[] = "orvex-messages";
// Version 2 numbers the messages from 1, as people do; version 1 numbered
// them from 0, and import still reads it.
constexpr int kFormatVersion = 2;
constexpr int kFirstVersion = 1;

int shownNumber(int n) { return n + 1; }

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

// The folder as a document; false after the box that names the file that
// could not be read.
bool folderDocument(EditSession& e, json& document, const char* afterwards) {
  document = {{"format", kFormat},
              {"version", kFormatVersion},
              {"display", e.settings.displayName},
              {"messages", json::array()}};
  const int last = countMessages(e.profile);
  for (int n = 0; n <= last; ++n) {
    json message = {{"number", shownNumber(n)}};
    clearBuffers(e, true);
    if (!loadOrReport(e, n, true, afterwards)) return false;
    // Loading groups a page's lines under one mode and speed, but the file may
    // hold other values in those slots, and import must write back the very
    // bytes: the document takes the records as the file holds them.
    readStoredLineRecords(e, n, true);
    const json header = e.store.length > 0 ? partDocument(e, true) : json(nullptr);
    clearBuffers(e, true);
    if (!loadOrReport(e, n, false, afterwards)) return false;
    readStoredLineRecords(e, n, false);
    message["on"] = messageIsOn(e.store);
    message["header"] = header;
    message["text"] = partDocument(e, false);
    document["messages"].push_back(message);
  }
  return true;
}

// What is wrong with the document, naming the first bad entry; empty when
// every entry is good.
std::string checkDocument(const EditSession& e, const json& d) {
  if (!d.is_object() || d.value("format", "") != kFormat)
    return "format: not a document of signtool export";
  const int version = d.value("version", 0);
  if (version < kFirstVersion || version > kFormatVersion)
    return "version: only versions 1 and 2 are known";
  const int firstNumber = version == kFirstVersion ? 0 : 1;
  const std::string display = d.value("display", "");
  if (strcasecmp(display.c_str(), e.settings.displayName) != 0)
    return "display: the messages are for a " + display + ", this folder's sign is a " +
           e.settings.displayName;
  if (!d.contains("messages") || !d["messages"].is_array()) return "messages: a list is wanted";
  const json& messages = d["messages"];
  if (messages.size() > static_cast<std::size_t>(kMaxMessages)) return "messages: at most 255";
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
    if (e.profile.lineCount < 2) return where + ".header: this sign shows one line, no header";
    if (std::string problem = checkPart(e, m["header"], true); !problem.empty())
      return where + ".header." + problem;
  }
  return "";
}

// The types of the document's frame, which checkDocument takes for granted:
// what is wrong with the first entry of another type, or empty.
std::string checkFrameTypes(const json& d, bool allowEmpty, const std::string& howToAllowEmpty) {
  if (!d.is_object()) return "the document: an object {...} is wanted";
  if (!d.contains("format") || !d["format"].is_string())
    return "format: \"" + std::string(kFormat) + "\" is wanted";
  if (!d.contains("version") || !d["version"].is_number_integer())
    return "version: a whole number is wanted";
  if (!d.contains("display") || !d["display"].is_string())
    return "display: the name of a sign is wanted";
  if (!d.contains("messages") || !d["messages"].is_array()) return "messages: a list is wanted";
  if (d["messages"].empty() && !allowEmpty)
    return "messages: the list is empty, which would delete every message" + howToAllowEmpty;
  for (std::size_t n = 0; n < d["messages"].size(); ++n) {
    const json& m = d["messages"][n];
    const std::string where = "messages[" + std::to_string(n) + "]";
    if (!m.is_object()) return where + ": an object {...} is wanted";
    if (!m.contains("number") || !m["number"].is_number_integer())
      return where + ".number: the message's number, a whole number, is wanted";
  }
  return "";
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

// Writes message `n` of a checked document with the editor's own saves.
bool writeMessage(EditSession& e, const json& m, int n) {
  MessageStore& s = e.store;
  clearBuffers(e, true);
  if (m.contains("header") && !m["header"].is_null()) fillPart(e, m["header"], true);
  // An empty header is written as none: the save removes its file.
  if (!saveOrReport(e, n, true, kNothingImported)) return false;
  clearBuffers(e, true);
  fillPart(e, m["text"], false);
  s.lineJustifyRecord[kOnOffSlot] = m["on"].get<bool>() ? 0 : kMessageOff;
  return saveOrReport(e, n, false, kNothingImported);
}

// Writes every message of a checked document into the staging folder, with
// the editor's own saves, so that the staged files are the very bytes a
// save in the working folder would write. A save that fails says so in its
// box (`reported`).
bool stageMessages(EditSession& e, const json& messages, const StagedImport& staging,
                   bool& reported) {
  const int workingFolder = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (workingFolder < 0 || ::chdir(staging.folder().c_str()) != 0) {
    if (workingFolder >= 0) ::close(workingFolder);
    return false;
  }
  bool staged = true;
  for (std::size_t n = 0; n < messages.size() && staged; ++n)
    staged = writeMessage(e, messages[n], static_cast<int>(n));
  reported = !staged;
  const int error = errno;
  const bool back = ::fchdir(workingFolder) == 0;
  ::close(workingFolder);
  errno = error;
  return staged && back;
}

// The steps that turn the folder's messages into the staged ones: each
// message's header (or its removal, when it has none now) and text, then
// the removal of the messages behind the document's last, header first.
void planReplacement(const EditSession& e, int count, StagedImport& staging) {
  char name[kFileNameSize];
  for (int n = 0; n < count; ++n) {
    headerFileName(e.profile, n, name);
    if (staging.holds(name))
      staging.replace(name);
    else
      staging.remove(name);
    textFileName(e.profile, n, name);
    staging.replace(name);
  }
  for (int n = countMessages(e.profile); n >= count; --n) {
    headerFileName(e.profile, n, name);
    staging.remove(name);
    textFileName(e.profile, n, name);
    staging.remove(name);
  }
}

std::string withReason(const std::string& what) {
  return what + ": " + platform::fileErrorText(errno) + "; " + kNothingImported;
}

}  // namespace

bool exportFolder(EditSession& e, std::string& text, int& count, const char* afterwards) {
  json document;
  if (!folderDocument(e, document, afterwards)) return false;
  text.clear();
  writeReadable(document, 0, text);
  text += "\n";
  count = static_cast<int>(document["messages"].size());
  return true;
}

bool parseDocument(const std::string& text, const std::string& name, json& document,
                   std::string& problem) {
  if (!nestingIsSane(text)) {
    problem = name + ": objects and lists nest deeper than " + std::to_string(kDeepestNesting) +
              " levels, which no message document does";
    return false;
  }
  try {
    document = json::parse(text);
  } catch (const json::exception& error) {
    problem = name + " is no JSON document: " + error.what();
    return false;
  }
  return true;
}

// The document checked whole: its frame, then every entry against this
// folder's sign. A value of a type that no check foresaw is reported, never
// taken for another.
std::string checkedDocument(const EditSession& e, const json& d, bool allowEmpty,
                            const std::string& howToAllowEmpty) {
  try {
    std::string problem = checkFrameTypes(d, allowEmpty, howToAllowEmpty);
    return problem.empty() ? checkDocument(e, d) : problem;
  } catch (const json::exception& error) {
    return std::string("a value of the wrong type: ") + error.what();
  }
}

ImportResult importDocument(EditSession& e, const json& document, std::string& problem) {
  const json& messages = document["messages"];
  problem.clear();
  // The staged saves stand for no file of the folder: a document's message
  // that equals the one loaded must be written all the same.
  forgetFileVersion(e);
  StagedImport staging;
  if (!staging.begin()) {
    problem = withReason("cannot make the folder " + staging.folder() + " for the new files");
    return ImportResult::unchanged;
  }
  bool reported = false;
  if (!stageMessages(e, messages, staging, reported)) {
    const int error = errno;
    staging.abandon();
    errno = error;
    if (!reported) problem = withReason("cannot write the new files");
    return ImportResult::unchanged;
  }
  planReplacement(e, static_cast<int>(messages.size()), staging);
  if (const std::string blocked = staging.blockedStep(); !blocked.empty()) {
    staging.abandon();
    problem = blocked + "; " + kNothingImported;
    return ImportResult::unchanged;
  }
  std::string failedStep;
  if (staging.commit(failedStep)) return ImportResult::done;
  if (failedStep.empty()) {
    problem = withReason("cannot write the import's journal");
    return ImportResult::unchanged;
  }
  problem = "the import stopped at \"" + failedStep + "\": " + platform::fileErrorText(errno) +
            "; the next start of a program in this folder finishes it";
  return ImportResult::stopped;
}

bool writeDocumentFile(const std::string& path, const std::string& text) {
  struct stat info {};
  const mode_t mode = ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)
                          ? info.st_mode & 07777
                          : platform::newFileMode();
  return platform::replaceFileAsSpelt(path, text.data(), text.size(), mode);
}

}  // namespace orvex
