#include "platform/program_starter.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

bool DetachedPrograms::startProgram(const std::string& path, std::string& failure) {
  if (access(path.c_str(), X_OK) != 0) {
    failure = path + ": " + std::strerror(errno);
    return false;
  }
  // A child starts the program as its own child and ends at once, so the
  // program is nobody's child to wait for and no zombie is left.
  const pid_t child = fork();
  if (child < 0) {
    failure = std::string("fork: ") + std::strerror(errno);
    return false;
  }
  if (child == 0) {
    if (fork() == 0) {
      setsid();
      char* const arguments[] = {const_cast<char*>(path.c_str()), nullptr};
      execv(path.c_str(), arguments);
      _exit(127);
    }
    _exit(0);
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return true;
}

}  // namespace platform
