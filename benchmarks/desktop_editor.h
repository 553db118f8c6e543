#pragma once
// The editor as the desktop benchmarks start it: on the desktop backend
// (Qt's offscreen platform unless the environment names another), in a
// temporary folder with the shipped data and no COM port, on a clock that
// never moves.
#include <QApplication>
#include <functional>
#include <memory>
#include <string>

#include "editor/app/editor_run.h"
#include "platform/headless/headless_document_viewer.h"
#include "platform/headless/headless_message_boxes.h"
#include "platform/program_files.h"
#include "platform/qt/qt_windows.h"
#include "tests/qt/qt_application.h"
#include "tests/support/test_folder.h"

namespace bench_support {

// The one Qt application of the benchmark program, on the offscreen platform
// unless the environment names another.
inline QApplication& application() { return testing_support::qtApplication(); }

class StillClock final : public platform::Clock {
 public:
  std::int64_t steadyMilliseconds() override { return 0; }
  void sleepMilliseconds(int) override {}
  std::tm localTime() override { return {}; }
};

struct DesktopEditor {
  testing_support::TestFolder folder;
  platform::QtWindows windows{platform::resourceFolder()};
  platform::HeadlessMessageBoxes boxes;
  platform::HeadlessProcess process;
  StillClock clock;
  platform::HeadlessDocumentViewer viewer;
  std::unique_ptr<orvex::EditorRun> run;

  // `prepare` changes the text of Editor.ini (the port is off already) and
  // may add files to the folder before the editor starts.
  explicit DesktopEditor(const std::function<void(std::string& ini)>& prepare) {
    application();
    testing_support::copyShippedData();
    std::string ini = testing_support::readFile("Editor.ini");
    ini.replace(ini.find("COM=1"), 5, "COM=0");
    prepare(ini);
    testing_support::writeFile("Editor.ini", ini);
    run = std::make_unique<orvex::EditorRun>(orvex::EditorServices{
        windows, boxes, process, clock, viewer, platform::resourceFolder(), "help.html"});
    if (!run->start()) std::abort();
  }
};

}  // namespace bench_support
