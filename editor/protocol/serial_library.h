#pragma once
// The serial port layer as the editor and signtool reach it: the shared
// library liborvex-serialport.so, loaded once at start and bound by name. Every
// other operation is called through the port record's operation table.
#include "serialport/serialport.h"

namespace orvex {

// The library's file name.
extern const char* const kSerialLibraryName;

constexpr int kSerialLibraryFailureSize = 600;

struct SerialLibrary {
  void* handle = nullptr;
  SerialPortOpenFunction openPort = nullptr;        // PortOpenMSWin32
  SerialPortQueueTestFunction isRxEmpty = nullptr;  // IsRXEmpty
  SerialPortQueueTestFunction isTxEmpty = nullptr;  // IsTXEmpty
  SerialPortSetDeviceFunction setPortDevice = nullptr;  // SetPortDevice
  // When loading failed: which file or which name could not be loaded, and
  // the system's reason, for the message that stops the program.
  char failure[kSerialLibraryFailureSize] = {};
};

// Loads kSerialLibraryName from the running program's own folder or else its
// private library folder (never through the library search path) and binds
// the entry points. False when the library or one of its names is missing;
// the library is then left unloaded and `failure` says what was missing and
// where it was looked for.
bool loadSerialLibrary(SerialLibrary& library);

// The same for the library at `path`.
bool loadSerialLibraryFile(SerialLibrary& library, const char* path);

}  // namespace orvex
