#pragma once
// What every signtool command works with: the editor's records in the
// working folder, boxes on the terminal, and the command's own arguments.
#include "editor/protocol/serial_library.h"
#include "editor/shell/editor.h"
#include "platform/clock.h"
#include "tools/signtool/console_boxes.h"
#include "tools/signtool/tool_clock.h"

namespace signtool {

// Exit statuses of the commands.
constexpr int kOk = 0;
constexpr int kUsage = 1;
constexpr int kConfigurationError = 2;
constexpr int kNothingSent = 3;       // the editor would send nothing, or did not: a box said why
constexpr int kNoSerialLibrary = 4;   // libserialport.so could not be loaded
constexpr int kFileError = 5;         // a message file exists but cannot be read: a box said which

struct SignTool {
  ConsoleBoxes boxes;
  CommandProcess process;
  ToolClock clock;
  orvex::Editor editor{boxes, process, clock};
  orvex::SerialLibrary serialLibrary;  // bound by startSignLink
  int argc = 0;  // arguments after the command name
  char** argv = nullptr;
  const char* callerFolder = "";  // where signtool was started, before --folder
};

// Loads Editor.ini and the display profile as the editor does at start-up.
// Returns false after a fatal box.
bool loadConfiguration(SignTool& tool);

// Loads the serial port library and runs the sign link's start-up as the
// editor does: the devices of section Ports, then the signature query with
// its boxes. Returns kOk, or kNoSerialLibrary after saying which file could
// not be loaded. `recognised`: the sign answered with the profile's signature.
int startSignLink(SignTool& tool, bool& recognised);

// Reads a message number argument (0 to 254); false when it is not one.
bool parseMessageNumber(const char* text, int& number);

int configCommand(SignTool& tool);
int dumpCommand(SignTool& tool);
int renderCommand(SignTool& tool);
int packetCommand(SignTool& tool);
int queryCommand(SignTool& tool);
int sendCommand(SignTool& tool);

}  // namespace signtool
