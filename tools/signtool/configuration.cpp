#include <unistd.h>

#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "editor/app/startup.h"
#include "editor/store/message_files.h"
#include "platform/regular_file.h"
#include "tools/signtool/signtool.h"

namespace signtool {

bool loadConfiguration(SignTool& tool) {
  if (orvex::loadConfiguration(tool.editor.edit)) return true;
  // The fatal box speaks of the Windows start menu; on this system a
  // working folder is made by setup, or is one prepared before.
  if (access("Editor.ini", F_OK) != 0) {
    std::string folders;
    for (const std::string& folder : tool.foldersLookedIn)
      folders += (folders.empty() ? "" : " nor in ") + folder;
    std::fprintf(stderr,
                 "signtool: no Editor.ini in %s: run setup (orvex-setup) in the working folder, "
                 "or give --folder a folder that setup has prepared\n",
                 folders.c_str());
  }
  return false;
}

void sayDone(const SignTool& tool, const char* format, ...) {
  if (tool.quiet) return;
  std::va_list arguments;
  va_start(arguments, format);
  std::vprintf(format, arguments);
  va_end(arguments);
}

bool parseMessageNumber(const std::string& text, int& index) {
  if (text.empty() || !std::isdigit(static_cast<unsigned char>(text[0]))) return false;
  char* end = nullptr;
  const long value = std::strtol(text.c_str(), &end, 10);
  if (*end != 0 || value < 1 || value > orvex::kMaxMessages) return false;
  index = static_cast<int>(value - 1);
  return true;
}

int notAMessageNumber(const SignTool& tool, const std::string& word) {
  return usageError(
      tool, "not a message number (1 to " + std::to_string(orvex::kMaxMessages) + "): " + word);
}

int requireMessage(const SignTool& tool, int index) {
  const int count = orvex::countMessages(tool.editor.edit.profile) + 1;
  if (index < count) return kOk;
  // Something that is no message file stands under its name: the command's
  // load says what.
  char name[orvex::kFileNameSize];
  orvex::textFileName(tool.editor.edit.profile, index, name);
  if (index == count && access(platform::existingName(name).c_str(), F_OK) == 0) return kOk;
  const std::string has = count == 0   ? "has no message"
                          : count == 1 ? "has only message 1"
                                       : "has the messages 1 to " + std::to_string(count);
  std::fprintf(stderr, "signtool: message %d does not exist: the folder %s\n", shownNumber(index),
               has.c_str());
  return kUsage;
}

std::string countOf(int count, const char* noun) {
  return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

std::string callerPath(const SignTool& tool, const std::string& path) {
  if (path.empty() || path[0] == '/' || tool.callerFolder.empty()) return path;
  return tool.callerFolder + "/" + path;
}

bool hasExtension(const std::string& path, const char* extension) {
  const std::size_t length = std::strlen(extension);
  if (path.size() < length) return false;
  for (std::size_t i = 0; i < length; ++i) {
    const char c = path[path.size() - length + i];
    if (std::tolower(static_cast<unsigned char>(c)) != extension[i]) return false;
  }
  return true;
}

}  // namespace signtool
