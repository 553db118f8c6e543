#pragma once
// Runs a command line through the shell and collects what it prints
// (standard output and standard error together) and its exit status.
#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace testing_support {

struct CommandRun {
  int status = -1;  // exit status, -1 when it did not exit normally
  std::string output;
};

inline CommandRun runCommand(const std::string& commandLine) {
  CommandRun run;
  FILE* pipe = popen((commandLine + " 2>&1").c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, n);
  const int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

}  // namespace testing_support
