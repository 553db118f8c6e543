#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "editor/app/startup.h"
#include "tools/signtool/signtool.h"

namespace signtool {

bool loadConfiguration(SignTool& tool) {
  if (orvex::loadConfiguration(tool.editor.edit)) return true;
  // The fatal box speaks of the Windows start menu; on this system a
  // working folder is made by setup, or is one prepared before.
  if (access("Editor.ini", F_OK) != 0) {
    char folder[4096] = ".";
    if (!getcwd(folder, sizeof folder)) folder[0] = '.';
    std::fprintf(stderr,
                 "signtool: %s has no Editor.ini: run setup in that folder, or give --folder a "
                 "folder that setup has prepared\n",
                 folder);
  }
  return false;
}

bool parseMessageNumber(const std::string& text, int& number) {
  if (text.empty()) return false;
  char* end = nullptr;
  const long value = std::strtol(text.c_str(), &end, 10);
  if (*end != 0 || value < 0 || value >= orvex::kMaxMessages) return false;
  number = static_cast<int>(value);
  return true;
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
