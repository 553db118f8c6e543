#include "tests/serialport/pty_pair.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

extern char** environ;

namespace serialport_test {

PtyPair::PtyPair() {
  int master = posix_openpt(O_RDWR | O_NOCTTY);
  if (master < 0) return;
  if (grantpt(master) != 0 || unlockpt(master) != 0 ||
      ptsname_r(master, path_, sizeof path_) != 0) {
    close(master);
    return;
  }
  master_ = master;
}

PtyPair::~PtyPair() { hangUp(); }

void PtyPair::send(const void* bytes, std::size_t n) {
  const auto* next = static_cast<const unsigned char*>(bytes);
  while (n > 0) {
    ssize_t put = write(master_, next, n);
    if (put <= 0) return;
    next += put;
    n -= static_cast<std::size_t>(put);
  }
}

std::size_t PtyPair::receive(void* out, std::size_t n) {
  auto* next = static_cast<unsigned char*>(out);
  std::size_t got = 0;
  while (got < n) {
    pollfd ready{master_, POLLIN, 0};
    if (poll(&ready, 1, 500) <= 0 || !(ready.revents & POLLIN)) break;
    ssize_t part = read(master_, next + got, n - got);
    if (part <= 0) break;
    got += static_cast<std::size_t>(part);
  }
  return got;
}

void PtyPair::hangUp() {
  if (master_ >= 0) close(master_);
  master_ = -1;
}

std::string PtyPair::sttyReport() const {
  int output[2];
  if (pipe(output) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The sign's side reports the settings of the device's side.
  posix_spawn_file_actions_adddup2(&actions, master_, 0);
  posix_spawn_file_actions_adddup2(&actions, output[1], 1);
  char program[] = "stty";
  char all[] = "-a";
  char* arguments[] = {program, all, nullptr};
  pid_t child = 0;
  int spawned = posix_spawnp(&child, "stty", &actions, nullptr, arguments, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(output[1]);
  std::string report;
  char chunk[512];
  for (ssize_t got; spawned == 0 && (got = read(output[0], chunk, sizeof chunk)) > 0;) {
    report.append(chunk, static_cast<std::size_t>(got));
  }
  close(output[0]);
  if (spawned == 0) waitpid(child, nullptr, 0);
  return report;
}

bool waitForReceived(SerialPort* port, int n) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
  while (port->operations.rxCount(port) < n) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

int exclusiveMode(const char* devicePath) {
  int fd = open(devicePath, O_RDWR | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return errno == EBUSY ? 1 : -1;  // exclusive mode keeps a user out
  int exclusive = 0;
  int result = ioctl(fd, TIOCGEXCL, &exclusive);
  close(fd);
  if (result != 0) return -1;
  return exclusive ? 1 : 0;
}

bool hasWord(const std::string& report, const char* word) {
  std::size_t length = std::strlen(word);
  for (std::size_t at = report.find(word); at != std::string::npos; at = report.find(word, at + 1)) {
    bool startsWord = at == 0 || report[at - 1] == ' ' || report[at - 1] == '\n' || report[at - 1] == ';';
    char after = at + length < report.size() ? report[at + length] : ' ';
    bool endsWord = after == ' ' || after == '\n' || after == ';';
    if (startsWord && endsWord) return true;
  }
  return false;
}

}  // namespace serialport_test
