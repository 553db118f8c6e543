#pragma once
// The whole working folder as one readable JSON document of its messages
// (message_document.h), and back: the export and import of the editor's File
// menu and of signtool. An import checks the whole document against the
// folder's sign before it writes a file, and changes the folder in one step
// (staged_import.h): a bad document, or a failure before the switch, leaves
// every message as it was.
#include <nlohmann/json.hpp>
#include <string>

namespace orvex {

struct EditSession;

// What ends the reports of an export and of an import that changed nothing.
constexpr char kNothingExported[] = "Nothing was exported.";
constexpr char kNothingImported[] = "No file was changed.";

// The folder's messages as a document laid out for reading (a character
// run or a line record a line), in `text`, with their number in `count`.
// False after the box that names a message file that could not be read
// (ending with `afterwards`). The buffers hold the last message read.
bool exportFolder(EditSession& session, std::string& text, int& count, const char* afterwards);

// The document that `text` (the contents of `name`) holds; false, with the
// problem, when it is no JSON, or nests deeper than a message document.
bool parseDocument(const std::string& text, const std::string& name,
                   nlohmann::ordered_json& document, std::string& problem);

// What is wrong with the document for this folder's sign, naming the first
// bad entry ("messages[2].text.runs[0].color: 12 is not a colour of this
// sign"); empty when it can be imported. A document without messages would
// empty the folder: only `allowEmpty` lets it, and `howToAllowEmpty` is said
// beside the refusal.
std::string checkedDocument(const EditSession& session, const nlohmann::ordered_json& document,
                            bool allowEmpty, const std::string& howToAllowEmpty = "");

enum class ImportResult {
  done,
  unchanged,  // no file changed
  stopped,    // the switch began and stopped: the next start of a program finishes it
};

// Replaces the folder's messages by the "messages" of a checked document,
// written with the editor's own saves. Unless done, `problem` says what
// failed, ending with what became of the folder; it is empty when a box has
// already said so. The buffers hold the last message written.
ImportResult importDocument(EditSession& session, const nlohmann::ordered_json& document,
                            std::string& problem);

// Replaces `path` whole with `text`: the document goes to a temporary file
// beside it and takes its name only when all of it is on the disk, so a
// full disk or a kill leaves the earlier file as it was and no partial one.
// A file that was there keeps its permissions. False, with errno.
bool writeDocumentFile(const std::string& path, const std::string& text);

}  // namespace orvex
