#include "tests/virtualsign/sign_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <thread>

extern char** environ;

namespace virtualsign::testing {
namespace {

bool readByte(int fd, int timeoutMilliseconds, char& byte) {
  pollfd watched{fd, POLLIN, 0};
  if (poll(&watched, 1, timeoutMilliseconds) <= 0) return false;
  return ::read(fd, &byte, 1) == 1;
}

}  // namespace

SignProcess::SignProcess(const std::vector<std::string>& args, const std::string& stderrPath) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, stderrPath.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::vector<std::string> words{VIRTUALSIGN_PROGRAM};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  if (posix_spawn(&pid_, VIRTUALSIGN_PROGRAM, &actions, nullptr, argv.data(), environ) != 0) {
    pid_ = -1;
  }
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipeEnds[1]);
  output_ = pipeEnds[0];

  char byte;
  while (readByte(output_, 10000, byte) && byte != '\n') firstLine_ += byte;
  if (firstLine_.rfind("/dev/", 0) == 0) devicePath_ = firstLine_;
}

SignProcess::~SignProcess() {
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  if (output_ >= 0) ::close(output_);
}

void SignProcess::signal(int number) {
  if (pid_ > 0) kill(pid_, number);
}

int SignProcess::waitForExit(int timeoutMilliseconds) {
  if (pid_ <= 0) return -1;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMilliseconds);
  int status = 0;
  while (waitpid(pid_, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) return -1;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  pid_ = -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::string SignProcess::restOfOutput() {
  std::string text = devicePath_.empty() ? firstLine_ + "\n" : "";
  char byte;
  while (readByte(output_, 1000, byte)) text += byte;
  return text;
}

int openLine(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY);
  if (fd < 0) return fd;
  termios settings{};
  tcgetattr(fd, &settings);
  cfmakeraw(&settings);
  tcsetattr(fd, TCSANOW, &settings);
  return fd;
}

void writeBytes(int fd, const examples::ByteString& bytes) {
  // One byte per write, as the editor's link sends them.
  for (std::uint8_t byte : bytes) {
    if (::write(fd, &byte, 1) != 1) return;
  }
}

examples::ByteString readUntilEot(int fd, int timeoutMilliseconds) {
  examples::ByteString bytes;
  char byte;
  while (readByte(fd, timeoutMilliseconds, byte)) {
    bytes.push_back(static_cast<std::uint8_t>(byte));
    if (byte == kEot) break;
  }
  return bytes;
}

}  // namespace virtualsign::testing
