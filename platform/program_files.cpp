#include "platform/program_files.h"

#include <limits.h>
#include <unistd.h>

namespace platform {
namespace {

// A folder in the running program's prefix: "<prefix>/<path>".
std::string inPrefix(const char* path) {
  const std::string prefix = prefixOfProgramFolder(programFolder());
  if (prefix.empty()) return {};
  return prefix + "/" + path;
}

bool endsWith(const std::string& text, const std::string& end) {
  return text.size() > end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

std::string programFolder() {
  char program[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", program, sizeof program - 1);
  if (length <= 0) return {};
  const std::string path(program, static_cast<std::size_t>(length));
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::string prefixOfProgramFolder(const std::string& folder) {
  if (folder.empty()) return {};
  // The desktop programs of an installed prefix lie in the private library
  // folder, so that their short names ("editor", "setup") stay out of the
  // system's command folder, where /usr/bin/editor is the system's choice of
  // text editor.
  const std::string privateFolder = std::string("/") + ORVEX_PRIVATE_LIBDIR;
  if (endsWith(folder, privateFolder)) return folder.substr(0, folder.size() - privateFolder.size());
  return folder + "/..";
}

std::string resourceFolder() { return inPrefix(ORVEX_RESOURCE_SUBDIR); }

std::string privateLibraryFolder() { return inPrefix(ORVEX_PRIVATE_LIBDIR); }

}  // namespace platform
