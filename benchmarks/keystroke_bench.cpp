// How long one keystroke takes to reach the screen on the worst visible
// screen: a message of 1498 characters gets its 1499th typed at the very
// start (so the whole text shifts and is broken into lines again), then the
// text entry window is laid out and painted in full into the headless canvas
// at zoom index 2. Reported per keystroke, with the dots and other fills that
// one paint makes. Likewise a toolbar choice applied to the whole text
// selected: the command as the bar runs it, then the paint.
#include <benchmark/benchmark.h>

#include <bit>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "editor/render/text_layout.h"
#include "editor/app/editor.h"
#include "editor/app/startup.h"
#include "editor/config/texts.h"
#include "editor/app/window_set.h"
#include "editor/store/line_breaking.h"
#include "editor/toolbar/bar_commands.h"
#include "editor/toolbar/popup_commands.h"
#include "platform/headless/headless_canvas.h"
#include "platform/headless/headless_message_boxes.h"
#include "platform/headless/headless_windows.h"
#include "platform/program_files.h"
#include "tests/support/shipped_panels.h"
#include "tests/support/test_folder.h"

namespace {

// Paints into a headless canvas and counts what it is asked to paint.
class CountingCanvas final : public platform::Canvas {
 public:
  CountingCanvas(int width, int height) : target(width, height, {192, 192, 192}) {}

  void fillRect(int left, int top, int right, int bottom, platform::Rgb colour) override {
    ++fills;
    target.fillRect(left, top, right, bottom, colour);
  }
  void drawLine(int x1, int y1, int x2, int y2, platform::Rgb colour) override {
    target.drawLine(x1, y1, x2, y2, colour);
  }
  void drawText(int x, int y, const char* text, int length, const platform::Font& font,
                platform::Rgb colour) override {
    target.drawText(x, y, text, length, font, colour);
  }
  int textWidth(const char* text, int length, const platform::Font& font) const override {
    return target.textWidth(text, length, font);
  }
  void drawPicture(const platform::Picture& picture, int left, int top, int width,
                   int height) override {
    target.drawPicture(picture, left, top, width, height);
  }
  void fillDotRow(int x, int y, std::uint64_t columns, int pitch, int size,
                  platform::Rgb colour) override {
    dots += std::popcount(columns);
    target.fillDotRow(x, y, columns, pitch, size, colour);
  }

  platform::HeadlessCanvas target;
  std::int64_t dots = 0;
  std::int64_t fills = 0;
};

// The shipped default sign (OV2416: 96 by 16 dots, two lines, protocol 1)
// with the shipped fonts, in a main window maximised on a 1920 x 1080 screen:
// the tallest text entry window, so the most characters to paint.
struct KeystrokeBench {
  testing_support::TestFolder folder;
  platform::HeadlessMessageBoxes boxes;
  platform::HeadlessProcess process;
  platform::SystemClock clock;
  orvex::Editor editor{boxes, process, clock};
  platform::HeadlessWindows windows;
  orvex::WindowSet windowSet{windows, testing_support::shippedPanels(), orvex::kEnglish};
  std::unique_ptr<CountingCanvas> canvas;
  orvex::CharacterArrays start{};
  std::int32_t startLength = 0;

  KeystrokeBench(int fontSlot, int aspect) {
    testing_support::copyShippedData();
    orvex::Editor& e = editor;
    if (!orvex::loadConfiguration(e.edit)) std::abort();
    orvex::preparePreview(e.edit, 2, platform::resourceFolder().c_str());
    const int clientHeight = 1000;
    const int textWidth = e.edit.metrics.bandWidth + 24;
    windows.setClientSize(windowSet.mainWindow, 1920, clientHeight);
    windows.setClientSize(windowSet.textWindow, textWidth, clientHeight - 120);
    windowSet.attach(e.edit);
    canvas = std::make_unique<CountingCanvas>(textWidth, clientHeight - 120);

    orvex::MessageStore& s = e.edit.store;
    orvex::clearBuffers(e.edit, true);
    s.penFont = fontSlot;
    s.penAspect = aspect;
    orvex::clearBuffers(e.edit, false);
    // Words of the letters with the most lit dots, in all the colours.
    const char words[] = "MEMBER BOMB WAX 888 ";
    for (int i = 0; i < orvex::kMaxTextLength - 1; ++i) {
      s.text[i] = static_cast<std::uint8_t>(words[i % (sizeof words - 1)]);
      s.colorFlash[i] = static_cast<std::uint8_t>(i % orvex::kColourIndexCount);
    }
    s.length = orvex::kMaxTextLength - 1;
    s.text[s.length] = 0;
    orvex::updatePageGeometry(e.edit.metrics, e.edit.profile, e.edit.store.editingHeader != 0,
                              e.edit.store.headerLineCount);
    orvex::reflow(e.edit);
    start = s.chars;
    startLength = s.length;
  }

  // What the store does with a typed "W" at the caret, then the line
  // breaking, the layout and the paint of the whole window.
  void keystroke() {
    orvex::Editor& e = editor;
    orvex::MessageStore& s = e.edit.store;
    s.cursor = 0;
    orvex::insertCharAt(s, 0, 'W');
    s.colorFlash[0] = static_cast<std::uint8_t>(s.penColor);
    s.font[0] = static_cast<std::uint8_t>(s.penFont);
    s.aspect[0] = static_cast<std::uint8_t>(s.penAspect);
    s.cursor = 1;
    orvex::reflow(e.edit);
    orvex::paintTextBackground(e.edit, *canvas);
    orvex::paintMessageText(e.edit, *canvas);
  }

  // A click on a button of the attribute toolbar or of a pop-up panel with
  // all of the text selected, as the bars' procedure runs it, then the paint
  // of the whole window.
  void toolbarChoice(std::int32_t button) {
    orvex::Editor& e = editor;
    orvex::MessageStore& s = e.edit.store;
    s.selAnchor = 0;
    s.selEnd = s.cursor = s.length;
    orvex::barCommand(e.sign, windowSet.toolbar, button);
    orvex::popUpCommand(e.edit, windowSet.popUps, orvex::PopUpAnchor{}, windowSet.sampleWindow,
                        button);
    orvex::paintTextBackground(e.edit, *canvas);
    orvex::paintMessageText(e.edit, *canvas);
  }

  void restore() {
    editor.edit.store.chars = start;
    editor.edit.store.length = startLength;
  }
};

void typedCharacter(benchmark::State& state) {
  auto bench = std::make_unique<KeystrokeBench>(static_cast<int>(state.range(0)),
                                                static_cast<int>(state.range(1)));
  std::int64_t dots = 0, fills = 0;
  for (auto _ : state) {
    bench->canvas->dots = bench->canvas->fills = 0;
    bench->keystroke();
    dots = bench->canvas->dots;
    fills = bench->canvas->fills;
    state.PauseTiming();
    bench->restore();
    state.ResumeTiming();
  }
  state.counters["dots"] = static_cast<double>(dots);
  state.counters["fills"] = static_cast<double>(fills);
  state.counters["lines"] = bench->editor.edit.view.lineCount;
}

// Slot 1 (7 rows) Normal: many short lines on the screen; slot 3 (16 rows)
// Wide double wide: few lines of the largest characters of this sign.
BENCHMARK(typedCharacter)
    ->ArgNames({"slot", "aspect"})
    ->Args({1, orvex::kAspectNormal})
    ->Args({3, orvex::kAspectWideDoubleWide})
    ->Unit(benchmark::kMicrosecond);

void toolbarChoice(benchmark::State& state) {
  auto bench = std::make_unique<KeystrokeBench>(1, orvex::kAspectNormal);
  bench->keystroke();  // the 1499th character: the longest text there is
  bench->start = bench->editor.edit.store.chars;
  bench->startLength = bench->editor.edit.store.length;
  const auto button = static_cast<std::int32_t>(state.range(0));
  for (auto _ : state) {
    bench->toolbarChoice(button);
    state.PauseTiming();
    bench->restore();
    state.ResumeTiming();
  }
  state.counters["characters"] = bench->editor.edit.store.length;
}

// Over all 1499 characters: flashing on and off in turn, the palette's
// third colour, the font panel's wide face of the normal row.
BENCHMARK(toolbarChoice)
    ->ArgName("button")
    ->Arg(orvex::kFlashButton)
    ->Arg(orvex::kFirstPaletteButton + 2)
    ->Arg(orvex::kFontButtons[orvex::kAspectsPerRow + 1])
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
