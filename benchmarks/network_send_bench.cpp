// Send All through a serial device server against the same Send All to a
// local pseudo-terminal: signtool sends 24 messages to virtualsign, once on
// its pseudo-terminal, once through ser2net on loopback with RFC 2217 and
// once with a raw socket. The time is the link's pacing either way; the
// CPU figure is signtool's own, as a share of the time the send took.
//   build-release/bin/network_send_bench
// Needs ser2net (scripts/install-deps.sh); without it the network rows say so.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <memory>
#include <string>

#include "platform/ini_profile.h"
#include "tests/serialport/ser2net_relay.h"
#include "tests/support/run_command.h"
#include "tests/support/test_folder.h"

namespace {

constexpr int kMessages = 24;

double childCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// One working folder with the messages and one relay for every row.
struct Rig {
  testing_support::TestFolder folder;
  std::unique_ptr<serialport_test::Ser2netRelay> relay;
  Rig() {
    testing_support::copyShippedData();
    for (int n = 0; n < kMessages; ++n)
      testing_support::runCommand(std::string(SIGNTOOL_PATH) + " set " + std::to_string(n) +
                                  " 'MESSAGE " + std::to_string(n) +
                                  " OF THE MORNING: FRESH BREAD AND COFFEE UNTIL NOON'");
    relay = std::make_unique<serialport_test::Ser2netRelay>(folder.path().string(),
                                                            std::vector<std::string>{"--silent"});
  }
};

Rig& rig() {
  static Rig shared;
  return shared;
}

enum Line { kPseudoTerminal, kRfc2217, kRawSocket };

void sendAll(benchmark::State& state) {
  Rig& r = rig();
  if (!r.relay->ok()) {
    state.SkipWithError(("ser2net cannot start: " + r.relay->failure()).c_str());
    return;
  }
  const Line line = static_cast<Line>(state.range(0));
  const std::string device = line == kPseudoTerminal ? r.folder.path().string() + "/sign"
                             : line == kRfc2217      ? r.relay->rfc2217Url()
                                                     : r.relay->socketUrl();
  platform::writeProfileString("Ports", "COM1", device.c_str(), "Editor.ini");
  double cpu = 0, wall = 0;
  for (auto _ : state) {
    const double cpuBefore = childCpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    const testing_support::CommandRun run =
        testing_support::runCommand(std::string(SIGNTOOL_PATH) + " send all --no-query");
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (run.status != 0) state.SkipWithError(run.output.c_str());
    state.SetIterationTime(seconds);
    wall += seconds;
    cpu += childCpuSeconds() - cpuBefore;
  }
  state.counters["cpu_percent"] = wall > 0 ? 100.0 * cpu / wall : 0;
  state.counters["packet_bytes"] =
      static_cast<double>(testing_support::readFile("out.txt").size());
}

}  // namespace

BENCHMARK(sendAll)
    ->ArgName("line")
    ->Arg(kPseudoTerminal)
    ->Arg(kRfc2217)
    ->Arg(kRawSocket)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
