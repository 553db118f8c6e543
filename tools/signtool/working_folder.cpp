#include "tools/signtool/working_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

namespace signtool {
namespace {

bool isFolder(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string currentFolder() {
  char folder[4096];
  return getcwd(folder, sizeof folder) ? folder : ".";
}

}  // namespace

std::string installedWorkingFolder() {
  // As the launchers find it: a relative XDG_DATA_HOME counts as unset.
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome && dataHome[0] == '/') return std::string(dataHome) + "/orvex-messaging";
  const char* home = std::getenv("HOME");
  if (!home || !*home) return "";
  return std::string(home) + "/.local/share/orvex-messaging";
}

WorkingFolder chooseWorkingFolder(const std::string& named) {
  if (!named.empty()) return {named, {named}};
  WorkingFolder chosen{".", {currentFolder()}};
  if (access("Editor.ini", F_OK) == 0) return chosen;
  const std::string installed = installedWorkingFolder();
  if (installed.empty()) return chosen;
  chosen.lookedIn.push_back(installed);
  if (isFolder(installed)) chosen.path = installed;
  return chosen;
}

}  // namespace signtool
