#pragma once
// A desktop window system for one test, on the offscreen platform: windows
// of one kind whose procedure logs what it gets ("w2 key-down 65"), and a
// way to run the program's loop with the test acting inside it.
#include <gtest/gtest.h>

#include <QTimer>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/program_files.h"
#include "platform/qt/qt_windows.h"
#include "tests/qt/qt_application.h"
#include "tests/support/message_text.h"

namespace testing_support {

// What a loop returns when the test's own guard had to end it.
constexpr int kLoopStuck = -99;

struct QtWindowsTest : ::testing::Test {
  static constexpr platform::Rgb kRed{255, 0, 0};

  QApplication& application = qtApplication();
  platform::QtWindows windows{platform::resourceFolder()};
  std::vector<std::string> log;
  bool logPaints = false;  // the desktop paints when it likes; most tests ignore it
  std::function<void(const platform::Message&)> also;

  QtWindowsTest() { windows.registerKind({"Probe", kRed, "ICON_PEN", logger()}); }

  platform::WindowId make(std::uint32_t style = 0,
                          const platform::Placement& at = {10, 20, 200, 100},
                          platform::WindowId parent = platform::kNoWindow) {
    const platform::WindowId id = windows.createWindow("Probe", "title", style, at, parent);
    windows.showWindow(id, true);
    return id;
  }
  platform::WindowProcedure logger() {
    return [this](const platform::Message& m) {
      if (m.kind != platform::MessageKind::Paint || logPaints) log.push_back(describe(m));
      if (also) also(m);
    };
  }
  std::vector<std::string> takeLog() {
    QCoreApplication::processEvents();
    return std::exchange(log, {});
  }
  // Runs the program's loop with `acts` done inside it, as the user would;
  // the acts (or what they set off) post the quit. A guard ends a loop that
  // would never end.
  int runLoop(std::function<void()> acts, std::span<const platform::Accelerator> table = {}) {
    QTimer::singleShot(0, [&] {
      if (acts) acts();
    });
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(kLoopStuck); });
    guard.start(5000);
    return windows.runMessageLoop(table);
  }
};

}  // namespace testing_support
