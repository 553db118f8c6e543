#pragma once
// The configuration utility: two modal pages that record in ./Editor.ini
// which COM port the sign hangs on (and its serial device) and which display
// type it is, and that can ask the sign on the port who it is. Every choice
// is written when it is made.
#include <string>

#include "editor/protocol/serial_library.h"
#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/process.h"
#include "platform/window.h"

namespace orvex::setup {

struct SetupServices {
  platform::Windows& windows;
  platform::MessageBoxService& boxes;
  // Only for the sign link's boxes: the utility never ends the program itself.
  platform::ProcessControl& process;
  // The waits for the sign's answer.
  platform::Clock& clock;
  const SerialLibrary& serial;
  // Where serial devices are looked for: /dev on a running system.
  std::string deviceFolder = "/dev";
};

// The serial port layer linked into the program, bound as the sign link
// takes it.
SerialLibrary linkedSerialLibrary();

// Runs page 1 until the user leaves the utility. False when a choice could
// not be saved in Editor.ini (a box said so at the time): the editor would
// start with the choice before, so the program ends with a failure status.
bool runSetupWizard(const SetupServices& services);

}  // namespace orvex::setup
