#pragma once
// One run of the editor on a window system: the start-up sequence in its
// order, then the message loop until the main window is destroyed.
#include <cstdint>
#include <memory>
#include <string>

#include "editor/protocol/serial_library.h"
#include "editor/app/folder_lock.h"
#include "editor/app/editor.h"
#include "editor/app/editor_screen.h"
#include "platform/clock.h"
#include "platform/document_viewer.h"
#include "platform/message_box.h"
#include "platform/painting_clock.h"
#include "platform/process.h"
#include "platform/window.h"

namespace orvex {

// What the run works through, made by the program's main.
struct EditorServices {
  platform::Windows& windows;
  platform::MessageBoxService& boxes;
  platform::ProcessControl& process;
  platform::Clock& clock;
  platform::DocumentViewer& viewer;
  std::string resourceFolder;  // the pictures
  std::string helpDocument;    // what F1 opens
};

// Exit status when the serial port library cannot be loaded.
constexpr int kNoSerialLibraryStatus = 1;
// Exit status when another editor has the working folder open.
constexpr int kFolderInUseStatus = 2;

class EditorRun {
 public:
  explicit EditorRun(const EditorServices& services);

  // The start-up sequence up to the message loop: settings and profile, the
  // language, the serial port library and the sign (one query, then the
  // time format), the preview, the windows shown where Editor.ini puts them,
  // the status font, the caret, message 0. False when the program must end
  // instead, with exitCode() (a settings error, no serial port library).
  bool start();
  // The message loop with the accelerator F1; its exit code.
  std::int32_t run();
  // Closes the editor as closing its window does: saves and ends the loop.
  // Once closed, it does nothing more.
  void close();

  int exitCode() const { return exitCode_; }
  Editor& editor() { return *editor_; }
  EditorScreen& screen() { return *screen_; }

 private:
  EditorServices services_;
  // The editor's waits (the sign link's) let the windows paint.
  platform::PaintingClock clock_;
  std::unique_ptr<Editor> editor_;  // large: on the heap
  SerialLibrary serialLibrary_;
  FolderLock folderLock_;
  std::unique_ptr<EditorScreen> screen_;
  int exitCode_ = 0;
};

}  // namespace orvex
