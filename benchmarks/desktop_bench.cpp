// The editor on the desktop backend (Qt's offscreen platform unless the
// environment names another):
//   typedCharacterOnQt  one character typed through handleKey at the start of
//                       a 1498-character message at zoom index 2, then the
//                       paint of what it invalidated, into the window's
//                       picture, as the screen gets it
//   startToFirstPaint   the editor's whole start-up on the shipped sign
//                       without a port, to the first painted text window
//   keystrokeMemory     the resident memory after 100,000 typed keystrokes,
//                       beside the one after the start
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "benchmarks/desktop_editor.h"
#include "editor/store/editing.h"

namespace {

using bench_support::application;

// The shipped OV2416 folder at zoom index 2, and an editor started on it.
struct DesktopEditor : bench_support::DesktopEditor {
  DesktopEditor()
      : bench_support::DesktopEditor(
            [](std::string& ini) { ini.replace(ini.find("Zoom=2"), 6, "Zoom=3"); }) {
    paintText();
  }
  void paintText() {
    const orvex::WindowSet& set = run->screen().windows;
    windows.updateNow(set.textWindow);
  }
};

long residentKilobytes() {
  std::FILE* status = std::fopen("/proc/self/status", "r");
  if (status == nullptr) return 0;
  char line[256];
  long kb = 0;
  while (std::fgets(line, sizeof line, status))
    if (std::sscanf(line, "VmRSS: %ld", &kb) == 1) break;
  std::fclose(status);
  return kb;
}

void typedCharacterOnQt(benchmark::State& state) {
  application();
  DesktopEditor desk;
  orvex::Editor& e = desk.run->editor();
  const char words[] = "MEMBER BOMB WAX 888 ";
  for (int i = 0; i < orvex::kMaxTextLength - 2; ++i) orvex::handleKey(e.edit, words[i % 20]);
  orvex::handleKey(e.edit, 0x80 + 0x24);  // Home
  desk.paintText();
  for (auto _ : state) {
    orvex::handleKey(e.edit, 'W');
    desk.paintText();
    state.PauseTiming();
    orvex::handleKey(e.edit, 8);  // Backspace: the message as it was
    desk.paintText();
    state.ResumeTiming();
  }
  state.counters["length"] = e.edit.store.length;
}
BENCHMARK(typedCharacterOnQt)->Unit(benchmark::kMicrosecond);

void startToFirstPaint(benchmark::State& state) {
  application();
  for (auto _ : state) {
    DesktopEditor desk;
    benchmark::DoNotOptimize(desk.run.get());
    state.PauseTiming();
    desk.run->close();
    state.ResumeTiming();
  }
}
BENCHMARK(startToFirstPaint)->Unit(benchmark::kMillisecond);

void keystrokeMemory(benchmark::State& state) {
  application();
  DesktopEditor desk;
  orvex::Editor& e = desk.run->editor();
  const long atStart = residentKilobytes();
  for (auto _ : state) {
    for (int k = 0; k < 100000; ++k) {
      orvex::handleKey(e.edit, k % 7 == 6 ? 8 : 'A' + k % 26);
      if (k % 500 == 0) desk.paintText();
    }
  }
  state.counters["rss_start_kb"] = static_cast<double>(atStart);
  state.counters["rss_after_kb"] = static_cast<double>(residentKilobytes());
}
BENCHMARK(keystrokeMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
