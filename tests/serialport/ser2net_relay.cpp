#include "tests/serialport/ser2net_relay.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

#include "tests/serialport/fake_server.h"
#include "tests/support/test_folder.h"

extern char** environ;

namespace serialport_test {
namespace {

const char* const kSer2netPaths[] = {"/usr/sbin/ser2net", "/usr/bin/ser2net",
                                     "/usr/local/sbin/ser2net"};

std::string ser2netProgram() {
  for (const char* path : kSer2netPaths)
    if (access(path, X_OK) == 0) return path;
  return "";
}

// Whether something listens on 127.0.0.1:port, from the kernel's table
// (a probe connection would make ser2net open the line).
bool listening(int port) {
  char local[32];
  std::snprintf(local, sizeof local, "0100007F:%04X", port);
  std::ifstream table("/proc/net/tcp");
  std::string line;
  while (std::getline(table, line)) {
    std::istringstream fields(line);
    std::string slot, address, remote, state;
    fields >> slot >> address >> remote >> state;
    if (address == local && state == "0A") return true;
  }
  return false;
}

}  // namespace

Ser2netRelay::Ser2netRelay(const std::string& folder, const std::vector<std::string>& signOptions) {
  const std::string program = ser2netProgram();
  if (program.empty()) {
    failure_ = "ser2net is not installed (scripts/install-deps.sh installs it)";
    return;
  }
  const std::string link = folder + "/sign";
  std::vector<std::string> options{"--link", link, "--transcript", folder + "/sign.txt", "--raw",
                                   folder + "/raw.bin"};
  options.insert(options.end(), signOptions.begin(), signOptions.end());
  sign_ = std::make_unique<virtualsign::testing::SignProcess>(options, folder + "/sign.err");
  if (sign_->devicePath().empty()) {
    failure_ = "virtualsign did not start: " + testing_support::readFile(folder + "/sign.err");
    return;
  }
  rfc2217Port_ = unusedPort();
  rawPort_ = unusedPort();
  const std::string configuration = folder + "/ser2net.yaml";
  std::ofstream(configuration)
      << "connection: &rfc2217\n"
      << "  accepter: telnet(rfc2217),tcp,127.0.0.1," << rfc2217Port_ << "\n"
      << "  connector: serialdev," << link << ",19200n81,local\n"
      << "connection: &raw\n"
      << "  accepter: tcp,127.0.0.1," << rawPort_ << "\n"
      << "  connector: serialdev," << link << ",9600e72,local\n";

  // -n: in the foreground, as our child; -u: no UUCP lock files.
  std::vector<std::string> words{program, "-n", "-u", "-c", configuration, "-P",
                                 folder + "/ser2net.pid"};
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  const std::string log = folder + "/ser2net.log";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  if (posix_spawn(&server_, program.c_str(), &actions, nullptr, argv.data(), environ) != 0)
    server_ = -1;
  posix_spawn_file_actions_destroy(&actions);
  for (int waited = 0; server_ > 0 && waited < 5000; waited += 20) {
    if (listening(rfc2217Port_) && listening(rawPort_)) return;
    if (waitpid(server_, nullptr, WNOHANG) == server_) {
      server_ = -1;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  failure_ = "ser2net did not start listening within 5 s: " + testing_support::readFile(log);
}

Ser2netRelay::~Ser2netRelay() {
  if (server_ > 0) {
    kill(server_, SIGTERM);
    int status = 0;
    for (int waited = 0; waited < 3000 && waitpid(server_, &status, WNOHANG) == 0; waited += 10)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (waitpid(server_, &status, WNOHANG) == 0) {
      kill(server_, SIGKILL);
      waitpid(server_, &status, 0);
    }
  }
}

std::string Ser2netRelay::rfc2217Url() const {
  return "rfc2217://127.0.0.1:" + std::to_string(rfc2217Port_);
}

std::string Ser2netRelay::socketUrl() const {
  return "socket://127.0.0.1:" + std::to_string(rawPort_);
}

}  // namespace serialport_test
