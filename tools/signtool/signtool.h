#pragma once
// What every signtool command works with: the editor's records in the
// working folder, boxes on the terminal, and the command's own arguments.
#include <string>

#include "editor/protocol/serial_library.h"
#include "editor/app/editor.h"
#include "platform/clock.h"
#include "tools/signtool/arguments.h"
#include "tools/signtool/console_boxes.h"
#include "tools/signtool/tool_clock.h"
#include "tools/common/tool_status.h"

namespace signtool {

struct SignTool;

struct Command {
  const char* name;
  int (*run)(SignTool&);
  const char* synopsis;  // one or more lines "name ARGS"
  const char* help;      // what it does and its options
};

struct SignTool {
  ConsoleBoxes boxes;
  CommandProcess process;
  ToolClock clock;
  orvex::Editor editor{boxes, process, clock};
  orvex::SerialLibrary serialLibrary;  // bound by startSignLink
  const Command* command = nullptr;
  Arguments args;            // the command's words and options, its name taken
  std::string callerFolder;  // where signtool was started, before --folder
};

// Loads Editor.ini and the display profile as the editor does at start-up.
// Returns false after the fatal box (and, when the folder has no Editor.ini,
// a line that says how to make one).
bool loadConfiguration(SignTool& tool);

// Loads the serial port library and runs the sign link's start-up as the
// editor does: the devices of section Ports, then, unless `query` is false,
// the signature query with its boxes. Returns kOk, or kNoSerialLibrary after
// saying which file could not be loaded. `recognised`: the sign answered
// with the profile's signature.
int startSignLink(SignTool& tool, bool query, bool& recognised);

// Reads a message number argument (0 to 254); false when it is not one.
bool parseMessageNumber(const std::string& text, int& number);

// After the command has taken its options: kOk when no option is unknown
// and `words` words are left; otherwise says what is wrong, with the
// command's usage, on standard error and returns kUsage.
int checkArguments(SignTool& tool, std::size_t words);
// Says `problem` and the command's usage on standard error; kUsage.
int usageError(const SignTool& tool, const std::string& problem);

// "1 line", "2 lines": a count with its noun, plural when it is not 1.
std::string countOf(int count, const char* noun);

// A path the user named, relative to where signtool was started.
std::string callerPath(const SignTool& tool, const std::string& path);

// Whether the path ends in `extension` (lower case, ".png"), in any case.
bool hasExtension(const std::string& path, const char* extension);

int configCommand(SignTool& tool);
int dumpCommand(SignTool& tool);
int renderCommand(SignTool& tool);
int playCommand(SignTool& tool);
int packetCommand(SignTool& tool);
int queryCommand(SignTool& tool);
int sendCommand(SignTool& tool);
int setCommand(SignTool& tool);
int listCommand(SignTool& tool);
int exportCommand(SignTool& tool);
int importCommand(SignTool& tool);

}  // namespace signtool
