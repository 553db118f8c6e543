#pragma once
// What the two command-line tools, signtool and virtualsign, say of
// themselves: their version and their exit statuses, the same in both so
// that one script can handle either.
#include <cstdio>

#include "editor/config/program_version.h"

namespace signtool {

inline constexpr const char* kVersion = orvex::kProgramVersion;

constexpr int kOk = 0;
constexpr int kFailure = 1;             // the system refused (a file, a folder, the terminal)
constexpr int kUsage = 2;               // unknown command or option, or a bad value
constexpr int kNothingSent = 3;         // the sign did not get it all, or a box reported a problem
constexpr int kNoSerialLibrary = 4;     // liborvex-serialport.so could not be loaded
constexpr int kFileError = 5;           // a message file exists but cannot be read
constexpr int kConfigurationError = 6;  // Editor.ini or the display profile is missing or broken
constexpr int kInterrupted = 130;       // stopped by Ctrl-C (SIGINT), as a shell reports it

// The table printed by --help of both tools.
inline void printExitStatuses(std::FILE* out) {
  std::fputs(
      "Exit status:\n"
      "  0    done\n"
      "  1    the system refused: a file or folder could not be read or written\n"
      "  2    usage: unknown command or option, or a bad value\n"
      "  3    the sign did not get everything, or a box reported a problem\n"
      "  4    the serial port library (liborvex-serialport.so) could not be loaded\n"
      "  5    a message file exists but cannot be read\n"
      "  6    Editor.ini or the display profile is missing or broken\n"
      "  130  stopped by Ctrl-C\n",
      out);
}

}  // namespace signtool
