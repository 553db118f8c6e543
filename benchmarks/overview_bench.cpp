// The message overview on the desktop backend (Qt's offscreen platform
// unless the environment names another), in a 1400 x 900 main window on a
// folder of 255 messages (the six samples over and over), at 75 %:
//   openFromOverview      a click on another message's cell: the message
//                         left is saved, the other one loaded and shown, and
//                         the windows painted as the screen gets them
//   overviewPaint         the overview's paint of the cells it shows, with
//                         every picture kept (warm) or every message's
//                         files changed since (cold: each shown picture is
//                         drawn again)
//   everyPicture          all 255 pictures drawn from their files, as a
//                         list as tall as the whole folder would paint them
//   keystrokeWithOverview a character typed into the message shown and
//                         taken back with Backspace, each keystroke through
//                         the main window's procedure and the paints of
//                         what it invalidated (the text, the status and the
//                         overview's current cell); the figure is per
//                         keystroke, with the overview shown and, for
//                         comparison, hidden
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "benchmarks/desktop_editor.h"
#include "platform/regular_file.h"

namespace {

constexpr int kMessages = 255, kSamples = 6;
constexpr std::int32_t kBackspace = 8;

using bench_support::application;

struct OverviewEditor : bench_support::DesktopEditor {
  OverviewEditor()
      : bench_support::DesktopEditor([](std::string& ini) {
          ini.replace(ini.find("WindowDX=760"), 12, "WindowDX=1400");
          ini.replace(ini.find("WindowDY=520"), 12, "WindowDY=900");
          const std::string import = std::string(SIGNTOOL_PATH) + " -q --folder . import " +
                                     ORVEX_SOURCE_DIR + "/data/samples.json";
          if (std::system(import.c_str()) != 0) std::abort();
          for (int n = kSamples; n < kMessages; ++n)
            for (const char* stem : {"msg", "msh"}) {
              const std::string from = stem + std::to_string(n % kSamples);
              if (std::filesystem::exists(from))
                std::filesystem::copy_file(from, stem + std::to_string(n));
            }
        }) {
    if (!overview().shown()) std::abort();
    paint();
  }
  orvex::MessageOverview& overview() { return run->screen().overview; }
  void send(platform::Message m) { windows.sendMessage(m); }
  void paint() {
    const orvex::WindowSet& set = run->screen().windows;
    for (const platform::WindowId w : {set.textWindow, set.mainWindow, overview().window()})
      windows.updateNow(w);
  }
  // Every message file changed since its picture was drawn.
  void touchEveryMessage() {
    for (int n = 0; n < kMessages; ++n) {
      const std::string name = "msg" + std::to_string(n);
      ::utimensat(AT_FDCWD, name.c_str(), nullptr, 0);
    }
  }
};

void openFromOverview(benchmark::State& state) {
  application();
  OverviewEditor bench;
  orvex::MessageOverview& o = bench.overview();
  int next = 1;
  for (auto _ : state) {
    const platform::Rect cell = o.cellRect(next);
    bench.send({.kind = platform::MessageKind::MouseMove,
                .window = o.window(),
                .x = (cell.left + cell.right) / 2,
                .y = (cell.top + cell.bottom) / 2});
    bench.send({.kind = platform::MessageKind::MouseActivate, .window = o.window()});
    bench.paint();
    next = 3 - next;
  }
  if (bench.run->editor().edit.store.currentMessage != 3 - next) state.SkipWithError("not opened");
}
BENCHMARK(openFromOverview)->Unit(benchmark::kMillisecond);

void overviewPaint(benchmark::State& state) {
  application();
  OverviewEditor bench;
  orvex::MessageOverview& o = bench.overview();
  const bool cold = state.range(0) != 0;
  const std::int64_t before = o.thumbnails().drawn();
  for (auto _ : state) {
    if (cold) {
      state.PauseTiming();
      bench.touchEveryMessage();
      state.ResumeTiming();
    }
    bench.windows.invalidateAll(o.window(), false);
    bench.windows.updateNow(o.window());
  }
  state.counters["cells"] = o.cellsShown();
  state.counters["drawn"] = benchmark::Counter(static_cast<double>(o.thumbnails().drawn() - before),
                                               benchmark::Counter::kAvgIterations);
}
BENCHMARK(overviewPaint)->ArgName("cold")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void everyPicture(benchmark::State& state) {
  application();
  OverviewEditor bench;
  orvex::MessageThumbnails& pictures = bench.overview().thumbnails();
  for (auto _ : state) {
    state.PauseTiming();
    bench.touchEveryMessage();
    state.ResumeTiming();
    // As the overview's paint does, with the folder listed once.
    platform::CurrentFolderListing listing;
    for (int n = 0; n < kMessages; ++n) benchmark::DoNotOptimize(pictures.picture(n));
  }
}
BENCHMARK(everyPicture)->Unit(benchmark::kMillisecond);

void keystrokeWithOverview(benchmark::State& state) {
  application();
  OverviewEditor bench;
  const platform::WindowId main = bench.run->screen().windows.mainWindow;
  // Beside it, the same keystroke with the overview hidden by a narrow window.
  if (state.range(0) == 0) {
    const platform::Rect outer = bench.windows.windowRect(main);
    bench.windows.moveWindow(main, {outer.left, outer.top, 600, outer.bottom - outer.top});
    bench.paint();
  }
  if (bench.overview().shown() != (state.range(0) != 0)) state.SkipWithError("not as asked");
  for (auto _ : state) {
    for (const std::int32_t code : {std::int32_t{'W'}, kBackspace}) {
      bench.send({.kind = platform::MessageKind::Character, .window = main, .code = code});
      bench.paint();
    }
  }
  state.counters["keystroke"] = benchmark::Counter(
      2, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(keystrokeWithOverview)->ArgName("shown")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
