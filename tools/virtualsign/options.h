#pragma once
// The command line of virtualsign.
#include <cstdint>
#include <string>
#include <vector>

namespace virtualsign {

struct Options {
  std::vector<std::uint8_t> queryAnswer;  // empty: stay silent
  std::string linkPath;
  std::string transcriptPath;
  std::string statePath;
  std::string rawPath;
  long packetLimit = 0;          // 0: no limit
  int quietMilliseconds = 2000;  // silence that cuts off an unfinished packet
  bool show = false;             // a window plays what the sign holds
  std::string showFolder = ".";  // the working folder whose editor settings draw it
};

enum class CommandLine { run, help, version, invalid };

// Fills options from argv; on CommandLine::invalid, error says what is wrong.
CommandLine parseCommandLine(int argc, char** argv, Options& options, std::string& error);

const char* usageText();

}  // namespace virtualsign
