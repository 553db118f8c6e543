#pragma once
// The built virtualsign program, started for a test: its standard output is
// read through a pipe and its standard error goes to a file.
#include <sys/types.h>

#include <string>
#include <vector>

#include "tests/virtualsign/sign_examples.h"

namespace virtualsign::testing {

class SignProcess {
 public:
  // Starts the program with args; reads the device path from the first line
  // of its output when it prints one within a few seconds.
  SignProcess(const std::vector<std::string>& args, const std::string& stderrPath);
  SignProcess(const SignProcess&) = delete;
  SignProcess& operator=(const SignProcess&) = delete;
  ~SignProcess();  // kills a program that is still running

  const std::string& devicePath() const { return devicePath_; }
  void signal(int number);
  // The exit status, or -1 when the program has not ended in time (it is then
  // killed).
  int waitForExit(int timeoutMilliseconds);
  // What the program printed after the device path, once it has ended.
  std::string restOfOutput();

 private:
  pid_t pid_ = -1;
  int output_ = -1;
  std::string devicePath_;
  std::string firstLine_;
};

// The slave device opened as the editor's serial layer would: raw, so that no
// byte is translated on the way.
int openLine(const std::string& path);
void writeBytes(int fd, const examples::ByteString& bytes);
// Reads until EOT has come or the time is up.
examples::ByteString readUntilEot(int fd, int timeoutMilliseconds);

}  // namespace virtualsign::testing
