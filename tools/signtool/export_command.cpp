// signtool export [-o FILE|-] and signtool import FILE|-: the whole folder
// as one readable JSON document (message_document.h) and back. Import checks
// the whole document against the display profile before it writes a file,
// so a bad document changes nothing.
#include <strings.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>

#include "editor/store/message_files.h"
#include "editor/store/save_report.h"
#include "tools/signtool/message_document.h"
#include "tools/signtool/signtool.h"

namespace signtool {
namespace {

using json = nlohmann::ordered_json;

constexpr char kFormat[] = "orvex-messages";
constexpr int kFormatVersion = 1;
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

// The line records as the file holds them. Loading groups the lines of a
// page under the mode and speed of the page's first line, which is what the
// editor shows, but the file may hold other values in those slots, and
// import must write back the very bytes. The records follow the four-byte
// version tag; on disk a byte 10 is stored as 13 10.
void readStoredRecords(orvex::Editor& e, int n, bool header) {
  char name[orvex::kFileNameSize];
  (header ? orvex::headerFileName : orvex::textFileName)(e.edit.profile, n, name);
  std::FILE* file = std::fopen(name, "rb");
  if (file == nullptr) return;
  const int slots = header ? orvex::kHeaderRecordSlots : orvex::kRecordSlots;
  std::uint8_t* records[] = {e.edit.store.lineAnimRecord, e.edit.store.lineModeRecord,
                             e.edit.store.lineSpeedRecord, e.edit.store.lineJustifyRecord};
  constexpr int kVersionTagSize = 4;
  int at = 0;
  for (int c = std::fgetc(file); c != EOF && at < kVersionTagSize + 4 * slots;
       c = std::fgetc(file)) {
    if (c == 13) {
      const int next = std::fgetc(file);
      if (next != 10 && next != EOF) std::ungetc(next, file);
      if (next == 10) c = 10;
    }
    if (at >= kVersionTagSize) {
      const int i = at - kVersionTagSize;
      records[i / slots][i % slots] = static_cast<std::uint8_t>(c);
    }
    ++at;
  }
  std::fclose(file);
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
    json message = {{"number", n}};
    orvex::clearBuffers(e.edit, true);
    if (!orvex::loadOrReport(e.edit, n, true, kNotExported)) return kFileError;
    readStoredRecords(e, n, true);
    const json header = e.edit.store.length > 0 ? partDocument(e, true) : json(nullptr);
    orvex::clearBuffers(e.edit, true);
    if (!orvex::loadOrReport(e.edit, n, false, kNotExported)) return kFileError;
    readStoredRecords(e, n, false);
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
  if (d.value("version", 0) != kFormatVersion) return "version: only version 1 is known";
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
    if (!m.is_object() || m.value("number", -1) != static_cast<int>(n))
      return where + ".number: " + std::to_string(n) + " is wanted (messages are numbered from 0)";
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

bool readDocument(const SignTool& tool, const std::string& name, json& document,
                  std::string& problem) {
  std::ifstream file;
  std::istream* in = &std::cin;
  if (name != "-") {
    file.open(callerPath(tool, name));
    if (!file) {
      problem = "cannot read " + name + ": " + std::strerror(errno);
      return false;
    }
    in = &file;
  }
  try {
    *in >> document;
  } catch (const json::exception& error) {
    problem = name + " is no JSON document: " + error.what();
    return false;
  }
  return true;
}

// Writes message `n` of a checked document with the editor's own saves.
bool writeMessage(orvex::Editor& e, const json& m, int n) {
  orvex::MessageStore& s = e.edit.store;
  orvex::clearBuffers(e.edit, true);
  if (m.contains("header") && !m["header"].is_null()) fillPart(e, m["header"], true);
  // An empty header is written as none: the save removes its file.
  if (!orvex::saveOrReport(e.edit, n, true, "The import stops here.")) return false;
  orvex::clearBuffers(e.edit, true);
  fillPart(e, m["text"], false);
  s.lineJustifyRecord[orvex::kOnOffSlot] = m["on"].get<bool>() ? 0 : orvex::kMessageOff;
  return orvex::saveOrReport(e.edit, n, false, "The import stops here.");
}

// Removes a file of message `n`, which is behind the document's last
// message. A header that is not there is none to remove; any other failure
// is said, and stops the import.
bool removeBehindDocument(const char* name, bool header, int n) {
  if (std::remove(name) == 0 || (header && errno == ENOENT)) return true;
  std::fprintf(stderr, "signtool: cannot remove %s: %s; message %d stays in the folder.\n", name,
               std::strerror(errno), n);
  return false;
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
  std::FILE* file = std::fopen(path.c_str(), "wb");
  const bool written = file && std::fwrite(text.data(), 1, text.size(), file) == text.size();
  const int error = errno;
  if (file == nullptr || std::fclose(file) != 0 || !written) {
    std::fprintf(stderr, "signtool: cannot write %s: %s\n", path.c_str(), std::strerror(error));
    return kFailure;
  }
  std::fprintf(stderr, "signtool: %s written to %s\n",
               countOf(static_cast<int>(document["messages"].size()), "message").c_str(),
               path.c_str());
  return kOk;
}

int importCommand(SignTool& tool) {
  if (const int status = checkArguments(tool, 1); status != kOk) return status;
  if (!loadConfiguration(tool)) return kConfigurationError;
  json document;
  std::string problem;
  if (!readDocument(tool, tool.args.words()[0], document, problem)) {
    std::fprintf(stderr, "signtool: %s; %s\n", problem.c_str(), kNotImported);
    return kFailure;
  }
  orvex::Editor& e = tool.editor;
  problem = checkDocument(e, document);
  if (!problem.empty()) {
    std::fprintf(stderr, "signtool: %s; %s\n", problem.c_str(), kNotImported);
    return kUsage;
  }
  const json& messages = document["messages"];
  const int count = static_cast<int>(messages.size());
  const int last = orvex::countMessages(e.edit.profile);
  for (int n = 0; n < count; ++n)
    if (!writeMessage(e, messages[static_cast<std::size_t>(n)], n)) return kFailure;
  // The folder holds what the document holds: messages behind it go.
  for (int n = last; n >= count; --n) {
    // The header goes first: one left without its text would become the
    // header of the next message made at that number.
    char name[orvex::kFileNameSize];
    orvex::headerFileName(e.edit.profile, n, name);
    if (!removeBehindDocument(name, true, n)) return kFailure;
    orvex::textFileName(e.edit.profile, n, name);
    if (!removeBehindDocument(name, false, n)) return kFailure;
  }
  std::printf("signtool: %s imported\n", countOf(count, "message").c_str());
  return kOk;
}

}  // namespace signtool
