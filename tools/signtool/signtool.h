#pragma once
// What every signtool command works with: the editor's records in the
// working folder, boxes on the terminal, and the command's own arguments.
#include <string>
#include <vector>

#include "editor/app/editor.h"
#include "editor/protocol/serial_library.h"
#include "platform/clock.h"
#include "tools/common/tool_status.h"
#include "tools/signtool/arguments.h"
#include "tools/signtool/console_boxes.h"
#include "tools/signtool/tool_clock.h"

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
  Arguments args;                            // the command's words and options, its name taken
  std::string callerFolder;                  // where signtool was started, before --folder
  std::vector<std::string> foldersLookedIn;  // for an Editor.ini, when none was named
  bool quiet = false;                        // --quiet: no line on success, no progress
  bool progress = false;                     // --progress: progress lines also off a terminal
};

// The one line a command prints on success, on standard output; none with
// --quiet. printf-like.
void sayDone(const SignTool& tool, const char* format, ...) __attribute__((format(printf, 2, 3)));

// Loads Editor.ini and the display profile as the editor does at start-up.
// Returns false after the fatal box (and, when the folder has no Editor.ini,
// a line that names the folders looked in and says how to make or choose
// one).
bool loadConfiguration(SignTool& tool);

// Loads the serial port library and runs the sign link's start-up as the
// editor does: the devices of section Ports, then, unless `query` is false,
// the signature query with its boxes. Returns kOk, or kNoSerialLibrary after
// saying which file could not be loaded. `recognised`: the sign answered
// with the profile's signature.
int startSignLink(SignTool& tool, bool query, bool& recognised);

// People number the messages from 1, as the editor's message bar shows them;
// the message files keep their numbers from 0 (message 1 is msg0). Every
// argument and every line signtool prints speaks of the first; `index` is
// the second.
//
// Reads a message number argument (1 to 255) as its index; false when it is
// not one.
bool parseMessageNumber(const std::string& text, int& index);
inline int shownNumber(int index) { return index + 1; }
// The usage error for a word that is no message number.
int notAMessageNumber(const SignTool& tool, const std::string& word);
// kOk when the message at `index` exists in the folder; otherwise says so,
// with its number and the folder's messages, and returns kUsage.
int requireMessage(const SignTool& tool, int index);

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
int deleteCommand(SignTool& tool);
int moveCommand(SignTool& tool);

}  // namespace signtool
