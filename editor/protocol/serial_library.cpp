#include "editor/protocol/serial_library.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/program_files.h"

namespace orvex {

const char* const kSerialLibraryName = "liborvex-serialport.so";

namespace {

// Binds one entry point; on a missing name records which one.
template <typename Function>
bool bindName(SerialLibrary& library, const char* file, const char* name, Function& slot) {
  void* address = dlsym(library.handle, name);
  if (address == nullptr) {
    std::snprintf(library.failure, sizeof library.failure, "%s: the function %s is missing", file,
                  name);
    return false;
  }
  slot = reinterpret_cast<Function>(address);
  return true;
}

// The library in the program's own folder (the build folder keeps programs
// and the library together) or in its private library folder (an installed
// prefix). Never through the library search path: a library of the same
// name found there is not ours.
std::string pathBesideProgram(SerialLibrary& library) {
  const std::string folders[] = {platform::programFolder(), platform::privateLibraryFolder()};
  for (const std::string& folder : folders) {
    if (folder.empty()) continue;
    const std::string path = folder + "/" + kSerialLibraryName;
    if (access(path.c_str(), F_OK) == 0) return path;
  }
  std::snprintf(library.failure, sizeof library.failure, "%s is neither in %s nor in %s",
                kSerialLibraryName, folders[0].c_str(), folders[1].c_str());
  return {};
}

}  // namespace

bool loadSerialLibraryFile(SerialLibrary& library, const char* path) {
  library = SerialLibrary{};
  SerialLibrary bound;
  bound.handle = dlopen(path, RTLD_NOW | RTLD_LOCAL);
  if (bound.handle == nullptr) {
    // dlerror names the file it tried and says why it could not load it.
    std::snprintf(library.failure, sizeof library.failure, "%s", dlerror());
    return false;
  }
  if (bindName(bound, path, "PortOpenMSWin32", bound.openPort) &&
      bindName(bound, path, "IsRXEmpty", bound.isRxEmpty) &&
      bindName(bound, path, "IsTXEmpty", bound.isTxEmpty) &&
      bindName(bound, path, "SetPortDevice", bound.setPortDevice)) {
    library = bound;
    return true;
  }
  // Nothing half-bound is left behind.
  dlclose(bound.handle);
  std::memcpy(library.failure, bound.failure, sizeof library.failure);
  return false;
}

bool loadSerialLibrary(SerialLibrary& library) {
  library = SerialLibrary{};
  const std::string beside = pathBesideProgram(library);
  return !beside.empty() && loadSerialLibraryFile(library, beside.c_str());
}

}  // namespace orvex
