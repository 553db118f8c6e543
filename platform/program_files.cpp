#include "platform/program_files.h"

#include <limits.h>
#include <unistd.h>

namespace platform {
namespace {

// A folder beside the program's own folder: "<program folder>/../<path>".
std::string besideProgramFolder(const char* path) {
  const std::string folder = programFolder();
  if (folder.empty()) return {};
  return folder + "/../" + path;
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

std::string resourceFolder() { return besideProgramFolder(ORVEX_RESOURCE_SUBDIR); }

std::string privateLibraryFolder() { return besideProgramFolder(ORVEX_PRIVATE_LIBDIR); }

}  // namespace platform
