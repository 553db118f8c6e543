#pragma once
// What every signtool command works with: the editor's records in the
// working folder, boxes on the terminal, and the command's own arguments.
#include "editor/shell/editor.h"
#include "platform/clock.h"
#include "tools/signtool/console_boxes.h"
#include "tools/signtool/tool_clock.h"

namespace signtool {

// Exit statuses of the commands.
constexpr int kOk = 0;
constexpr int kUsage = 1;
constexpr int kConfigurationError = 2;

struct SignTool {
  ConsoleBoxes boxes;
  CommandProcess process;
  ToolClock clock;
  orvex::Editor editor{boxes, process, clock};
  int argc = 0;  // arguments after the command name
  char** argv = nullptr;
};

// Loads Editor.ini and the display profile as the editor does at start-up.
// Returns false after a fatal box.
bool loadConfiguration(SignTool& tool);

// Reads a message number argument (0 to 254); false when it is not one.
bool parseMessageNumber(const char* text, int& number);

int configCommand(SignTool& tool);
int dumpCommand(SignTool& tool);
int packetCommand(SignTool& tool);

}  // namespace signtool
