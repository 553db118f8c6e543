// How long signtool list and signtool packet send-all take on a folder of
// 10, 100 and 255 messages, each run as a user runs it: the whole program,
// started, reading the folder and printing. The figure per run should grow
// with the message count, not with its square.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/test_folder.h"

extern char** environ;

namespace {

// Runs signtool with its output thrown away; false when it failed.
bool runSigntool(const std::vector<const char*>& words) {
  std::vector<const char*> argv = {SIGNTOOL_PATH};
  argv.insert(argv.end(), words.begin(), words.end());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int spawned =
      posix_spawn(&pid, SIGNTOOL_PATH, &actions, nullptr, const_cast<char**>(argv.data()), environ);
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  return spawned == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) &&
         WEXITSTATUS(status) == 0;
}

// A working folder with the shipped data and `count` messages of 120
// characters, one in three with a header, the rest without (whose header
// files signtool looks for in vain).
void prepareFolder(int count) {
  testing_support::copyShippedData();
  // One message and one header from signtool set, so that the files are what
  // the editor writes; the others are their copies.
  const std::string text(120, 'A');
  runSigntool({"set", "1", text.c_str()});
  runSigntool({"set", "1", "--header", "HEAD"});
  namespace fs = std::filesystem;
  for (int n = 1; n < count; ++n) {
    fs::copy_file("msg0", "msg" + std::to_string(n));
    if (n % 3 == 0) fs::copy_file("msh0", "msh" + std::to_string(n));
  }
}

void command(benchmark::State& state, std::vector<const char*> words) {
  testing_support::TestFolder folder;
  prepareFolder(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    if (!runSigntool(words)) {
      state.SkipWithError("signtool failed");
      break;
    }
  }
}

void list(benchmark::State& state) { command(state, {"list"}); }
void sendAllPacket(benchmark::State& state) {
  command(state, {"packet", "send-all", "--at", "1999-06-15T12:30"});
}

BENCHMARK(list)->Arg(10)->Arg(100)->Arg(255)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(sendAllPacket)->Arg(10)->Arg(100)->Arg(255)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
