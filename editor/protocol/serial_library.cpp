#include "editor/protocol/serial_library.h"

#include <dlfcn.h>
#include <limits.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace orvex {

const char* const kSerialLibraryName = "libserialport.so";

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

// The library beside the running program: a build or an installation keeps
// its programs and the library in one folder, whatever the search path says.
bool pathBesideProgram(char* out, std::size_t outSize) {
  char program[PATH_MAX];
  ssize_t length = readlink("/proc/self/exe", program, sizeof program - 1);
  if (length <= 0) return false;
  program[length] = '\0';
  char* slash = std::strrchr(program, '/');
  if (slash == nullptr) return false;
  *slash = '\0';
  int written = std::snprintf(out, outSize, "%s/%s", program, kSerialLibraryName);
  return written > 0 && static_cast<std::size_t>(written) < outSize && access(out, F_OK) == 0;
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
  char beside[PATH_MAX];
  if (pathBesideProgram(beside, sizeof beside)) return loadSerialLibraryFile(library, beside);
  return loadSerialLibraryFile(library, kSerialLibraryName);
}

}  // namespace orvex
