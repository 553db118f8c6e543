// signtool export [-o FILE|-] and signtool import FILE|-: the whole folder
// as one readable JSON document (folder_document.h) and back. Import checks
// the whole document against the display profile before it writes a file,
// so a bad document changes nothing.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>

#include "editor/store/folder_document.h"
#include "platform/regular_file.h"
#include "tools/signtool/signtool.h"

namespace signtool {
namespace {

using json = nlohmann::ordered_json;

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
  return orvex::parseDocument(text.str(), name, document, problem) ? kOk : kUsage;
}

}  // namespace

int exportCommand(SignTool& tool) {
  std::string output = "-";
  tool.args.value("-o", output) || tool.args.value("--output", output);
  if (const int status = checkArguments(tool, 0); status != kOk) return status;
  if (!loadConfiguration(tool)) return kConfigurationError;
  std::string text;
  int count = 0;
  if (!orvex::exportFolder(tool.editor.edit, text, count, orvex::kNothingExported))
    return kFileError;
  if (output == "-") {
    std::fwrite(text.data(), 1, text.size(), stdout);
    return std::fflush(stdout) == 0 ? kOk : kFailure;
  }
  const std::string path = callerPath(tool, output);
  if (!orvex::writeDocumentFile(path, text)) {
    std::fprintf(stderr, "signtool: cannot write %s: %s; %s\n", path.c_str(),
                 platform::fileErrorText(errno), orvex::kNothingExported);
    return kFailure;
  }
  sayDone(tool, "signtool: %s written to %s\n", countOf(count, "message").c_str(), path.c_str());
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
    std::fprintf(stderr, "signtool: %s; %s\n", problem.c_str(), orvex::kNothingImported);
    return status;
  }
  orvex::Editor& e = tool.editor;
  problem = orvex::checkedDocument(e.edit, document, allowEmpty, " (--allow-empty does that)");
  if (!problem.empty()) {
    std::fprintf(stderr, "signtool: %s; %s\n", problem.c_str(), orvex::kNothingImported);
    return kUsage;
  }
  if (orvex::importDocument(e.edit, document, problem) != orvex::ImportResult::done) {
    // A save that failed has said why in its box.
    if (!problem.empty()) std::fprintf(stderr, "signtool: %s\n", problem.c_str());
    return kFailure;
  }
  sayDone(tool, "signtool: %s imported\n",
          countOf(static_cast<int>(document["messages"].size()), "message").c_str());
  return kOk;
}

}  // namespace signtool
