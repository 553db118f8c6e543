#pragma once
// The editor started as a user starts it (EditorRun), on the headless window
// system, in a temporary working folder with the shipped data, on a clock
// that the test chooses. When it goes, the test fails if anything asked the
// window system for a window or control that did not exist.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "editor/app/editor_run.h"
#include "platform/headless/headless_document_viewer.h"
#include "platform/headless/headless_menus.h"
#include "platform/headless/headless_message_boxes.h"
#include "platform/headless/headless_program_starter.h"
#include "platform/headless/headless_windows.h"
#include "platform/program_files.h"
#include "tests/support/editor_fixture.h"

namespace testing_support {

template <typename ClockType = ManualClock>
struct HeadlessEditor {
  TestFolder folder;
  platform::HeadlessWindows windows;
  platform::HeadlessMessageBoxes boxes;
  platform::HeadlessProcess process;
  ClockType clock;
  platform::HeadlessDocumentViewer viewer;
  platform::HeadlessMenus menus;
  platform::HeadlessPrograms programs;
  std::unique_ptr<orvex::EditorRun> run;

  HeadlessEditor() = default;
  HeadlessEditor(const HeadlessEditor&) = delete;
  HeadlessEditor& operator=(const HeadlessEditor&) = delete;
  ~HeadlessEditor() {
    for (const std::string& refusal : windows.refusals()) ADD_FAILURE() << "refused: " << refusal;
  }

  // Copies the shipped data, lets `editIni` change the text of Editor.ini
  // and starts the editor there; false when the start-up ended the program.
  bool startWith(const std::function<void(std::string& ini)>& editIni) {
    copyShippedData();
    std::string ini = readFile("Editor.ini");
    editIni(ini);
    writeFile("Editor.ini", ini);
    run = std::make_unique<orvex::EditorRun>(orvex::EditorServices{
        windows, boxes, process, clock, viewer, platform::resourceFolder(), "help/index.html", &menus,
        &programs});
    return run->start();
  }
  // Lets the loop deliver what is queued (and paint); no quit yet.
  void settle() { EXPECT_EQ(run->run(), platform::kNoQuit); }
  orvex::Editor& e() { return run->editor(); }
  const orvex::WindowSet& set() { return run->screen().windows; }
  std::string text() {
    return std::string(reinterpret_cast<const char*>(e().edit.store.text), e().edit.store.length);
  }
  // Replaces the first `from` of the text by `to`.
  static void replace(std::string& ini, const std::string& from, const std::string& to) {
    ini.replace(ini.find(from), from.size(), to);
  }
};

}  // namespace testing_support
