#pragma once
// The desktop backend for the GUI programs' main, with Qt out of sight:
//
//   int main(int argc, char** argv) {
//     platform::QtPlatform desktop(argc, argv);
//     ... build the program over desktop.windows(), desktop.boxes(),
//         desktop.process(), desktop.clock() ...
//     return desktop.windows().runMessageLoop(accelerators);
//   }
//
// It makes the Qt application from the command line (Qt takes its own
// options out of it), the window system with the pictures of the program's
// resource folder, the message boxes owned by the main window, and the
// process and clock services of the machine.
#include <memory>

#include "platform/clock.h"
#include "platform/menus.h"
#include "platform/message_box.h"
#include "platform/process.h"
#include "platform/window.h"

namespace platform {

class QtPlatform {
 public:
  QtPlatform(int& argc, char** argv);
  ~QtPlatform();
  QtPlatform(const QtPlatform&) = delete;
  QtPlatform& operator=(const QtPlatform&) = delete;

  Windows& windows();
  MessageBoxService& boxes();
  // The menu bars and context menus of those windows.
  Menus& menus();
  // Ends the program with std::exit (a fatal settings error).
  ProcessControl& process();
  Clock& clock();

 private:
  struct Services;
  std::unique_ptr<Services> services_;
};

}  // namespace platform
