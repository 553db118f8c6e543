// How long the sign player takes for one frame of the largest shipped sign
// (OV3224: 128 by 24 dots, three lines, full colour): a three-line screen in
// every colour comes in by Sparkle over the screen before it (so the frame
// draws both screens and mixes them), and a screen stands still; each frame
// is also painted at zoom 1 (pitch 4) into the headless canvas, as the window
// and the GIF do. Target: well under 1 ms a frame.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "editor/app/editor.h"
#include "editor/app/startup.h"
#include "platform/headless/headless_canvas.h"
#include "platform/headless/headless_message_boxes.h"
#include "platform/program_files.h"
#include "player/frame_painter.h"
#include "player/sign_player.h"
#include "signmodel/sign_state.h"
#include "tests/support/test_folder.h"

namespace {

// A screen of three lines of wide letters with many lit dots, a colour each.
std::string threeLines(char mode) {
  std::string t = std::string("\x1b") + "0" + mode + "\x1a" "3\x1d" "01\x1d" "10\x17";
  const char* colours = "142583769ABC";
  for (int line = 0; line < 3; ++line) {
    if (line > 0) t += '\r';
    for (int i = 0; i < 8; ++i) {
      t += '\x1c';
      t += colours[(line * 8 + i) % 12];
      t += "MWB8"[i % 4];
    }
  }
  return t;
}

struct PlayerBench {
  testing_support::TestFolder folder;
  platform::HeadlessMessageBoxes boxes;
  platform::HeadlessProcess process;
  platform::SystemClock clock;
  std::unique_ptr<orvex::Editor> editor = std::make_unique<orvex::Editor>(boxes, process, clock);
  virtualsign::SignState state;
  std::unique_ptr<player::SignPlayer> signPlayer;

  PlayerBench() {
    testing_support::copyShippedData();
    std::string ini = testing_support::readFile("Editor.ini");
    const std::size_t at = ini.find("Display=");
    ini.replace(at, ini.find_first_of("\r\n", at) - at, "Display=OV3224");
    testing_support::writeFile("Editor.ini", ini);
    orvex::Editor& e = *editor;
    if (!orvex::loadConfiguration(e.edit)) std::abort();
    orvex::preparePreview(e.edit, 1, platform::resourceFolder().c_str());
    for (const auto& [label, mode] : {std::pair{'A', 'b'}, std::pair{'B', 'n'}}) {
      // Sparkle is 'n' '1'.
      std::string text = threeLines(mode);
      if (mode == 'n') text.insert(3, "1");
      virtualsign::TextFile& f = state.files[virtualsign::fileLabelIndex(label)];
      f.present = true;
      f.text.assign(text.begin(), text.end());
    }
    state.runSequenceSet = true;
    state.runSequence = "AB";
    signPlayer = std::make_unique<player::SignPlayer>(e.edit.profile, e.edit.fonts, e.edit.preview,
                                                      e.edit.boxes);
    signPlayer->load(state);
  }
};

// range(0): milliseconds into the pass of the first frame; 3000 is the
// start of B's Sparkle entry, 1000 the still screen of A.
void playerFrame(benchmark::State& s) {
  auto bench = std::make_unique<PlayerBench>();
  player::SignPlayer& p = *bench->signPlayer;
  const player::FrameLayout layout{3, 4, p.stripRows()};
  platform::HeadlessCanvas canvas(p.width() * 4, p.height() * 4);
  std::int64_t t = s.range(0);
  const bool moving = t >= 3000;
  int lit = 0;
  for (auto _ : s) {
    const player::DotFrame& frame = p.frameAt(t);
    player::paintFrame(frame, layout, canvas);
    benchmark::DoNotOptimize(frame.dots.data());
    // Stay within the entry (or the still screen) while stepping.
    t += player::kStepMilliseconds;
    if (moving && t >= 3000 + 20 * player::kStepMilliseconds) t = 3000;
    if (!moving && t >= 2900) t = s.range(0);
    lit = 0;
    for (const platform::Rgb& d : frame.dots) lit += !(d == platform::kBlack);
  }
  s.counters["dots"] = p.width() * p.height();
  s.counters["lit"] = lit;
}

BENCHMARK(playerFrame)->ArgName("at")->Arg(1000)->Arg(3000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
