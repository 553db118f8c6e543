#pragma once
// The command line of virtualsign.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace virtualsign {

struct Options {
  std::vector<std::uint8_t> queryAnswer;  // empty: stay silent
  bool answerChosen = false;              // --signature, --answer-hex or --silent given
  std::string signature;                  // the value of --signature
  std::string linkPath;
  std::string transcriptPath;
  std::string statePath;
  std::string rawPath;
  long packetLimit = 0;          // 0: no limit
  int quietMilliseconds = 2000;  // silence that cuts off an unfinished packet
  bool show = false;             // a window plays what the sign holds
  std::string showFolder = ".";  // the working folder: its display type, and what draws --show
};

enum class CommandLine { run, help, version, invalid };

// Fills options from argv; on CommandLine::invalid, error says what is wrong.
CommandLine parseCommandLine(int argc, char** argv, Options& options, std::string& error);

const char* usageText();

// 1 to 4 printable characters.
bool isSignature(std::string_view text);

}  // namespace virtualsign
