// The commands of signtool, their help and the usage errors.
#include "tools/signtool/usage.h"

#include <cstdio>
#include <cstring>

namespace signtool {
namespace {

const Command kCommands[] = {
    {"config", configCommand, "config",
     "Prints the settings of Editor.ini and the display profile as the editor reads them,\n"
     "one \"name = value\" line each, with the device of each COM port and the names of\n"
     "the profile's colours, modes and speeds.\n"},
    {"list", listCommand, "list",
     "One line per message: number, on or off, header length, text length and the\n"
     "first characters of the text (breaks shown as |).\n"},
    {"dump", dumpCommand, "dump N",
     "Message N (0 to 254) as the editor loads it: header and text, every character\n"
     "with its code and attributes, the line records and the on/off flag.\n"},
    {"set", setCommand,
     "set N [--header] [--on|--off] [--mode NAME] [--speed K] [--color NAME] [--font SIZE]\n"
     "    [--flash] TEXT...",
     "Writes message N as typing TEXT into the editor would: the editor's store, line\n"
     "breaking and save. \\n in TEXT is a hard line break, {time} and {date} are the\n"
     "time and date fields, {animation K} the K-th (0 to 8) animation of the panel.\n"
     "Names are those of the display profile (see config); an unknown one lists the\n"
     "allowed ones. The speed is a number 0 to 5 or its name. N may be the next new\n"
     "message. The header stays, and on/off changes only with --on or --off;\n"
     "--header writes the header of an existing message instead.\n"},
    {"export", exportCommand, "export [-o FILE|-]",
     "Writes every message of the folder (header, text, every character with its\n"
     "attributes, the line records, on/off) as one JSON document, to standard output\n"
     "or FILE.\n"},
    {"import", importCommand, "import [--allow-empty] FILE|-",
     "Makes the folder's messages those of a JSON document made by export (- reads\n"
     "standard input); messages behind the document's last one are removed. The whole\n"
     "document is checked against the display profile first: when any entry is bad,\n"
     "no file is changed and the first bad entry is named. The folder changes in one\n"
     "step: a kill or a full disk leaves the old messages or the new ones, and the\n"
     "next start of a program finishes an import that was stopped half-way.\n"
     "A document without messages is refused unless --allow-empty says to empty the\n"
     "folder.\n"},
    {"render", renderCommand, "render N [--header] [--zoom 0|1|2] -o FILE.png|-",
     "Message N (or its header) as the editor's preview shows it, as a PNG picture;\n"
     "- writes it to standard output. The zoom defaults to the one of Editor.ini.\n"},
    {"play", playCommand, "play [all|N] [--seconds S] -o FILE.gif",
     "What the sign would show after Send All (all, the default) or after the preview of\n"
     "message N, played as an animated GIF: the run sequence in order with each mode's\n"
     "motion, the pauses, flashing and the clock, one frame every 50 ms at the zoom of\n"
     "Editor.ini. --seconds defaults to one pass of the run sequence (at most 600).\n"
     "Nothing is sent.\n"},
    {"packet", packetCommand,
     "packet preview N\n"
     "packet send-all [--at YYYY-MM-DDTHH:MM]\n"
     "packet time-format",
     "Prints the packet the editor would send, in hexadecimal, and its length. No port\n"
     "is opened. --at fixes the local time of the clock blocks.\n"},
    {"query", queryCommand, "query",
     "Asks the sign on the configured port for its type, as the editor does at start.\n"},
    {"send", sendCommand,
     "send preview N [--yes] [--no-query]\n"
     "send all [--no-query]\n"
     "send time-format [--no-query]",
     "Checks the sign as query does, then sends to it what the editor's preview or\n"
     "send-all button, or its start-up, would. Nothing is sent when the check fails;\n"
     "--no-query skips it, for a sign that does not answer it. --yes answers Yes to\n"
     "\"Send all other messages ?\" after a preview. Progress is shown on a terminal;\n"
     "Ctrl-C stops a send cleanly and says how many bytes went out.\n"},
};

void printSynopsis(const Command& c, std::FILE* out) {
  const char* line = c.synopsis;
  while (*line) {
    const char* end = std::strchr(line, '\n');
    const int length = end ? static_cast<int>(end - line) : static_cast<int>(std::strlen(line));
    // A line that begins with a blank goes on with the one above.
    std::fprintf(
        out,
        line[0] == ' ' ? "                         %.*s\n" : "  signtool [--folder DIR] %.*s\n",
        length, line);
    line += length + (end ? 1 : 0);
  }
}

}  // namespace

const Command* findCommand(const std::string& name) {
  for (const Command& c : kCommands)
    if (name == c.name) return &c;
  return nullptr;
}

void printProgramHelp(std::FILE* out) {
  std::fprintf(out,
               "Usage: signtool [--folder DIR] COMMAND [ARGUMENTS]\n"
               "       signtool help [COMMAND] | --help | --version\n\n"
               "The Orvex editor's command-line companion: it reads and writes the messages of\n"
               "a working folder and talks to the sign with the editor's own code.\n\n"
               "Commands:\n");
  for (const Command& c : kCommands) printSynopsis(c, out);
  std::fputs(
      "\nOptions, anywhere on the line:\n"
      "  --folder DIR, --folder=DIR  the working folder (default: the current one)\n"
      "  -h, --help                  this text; after a command, that command's help\n"
      "  --version                   the program's version\n\n"
      "Message boxes are printed to standard error as \"caption: text\".\n\n",
      out);
  printExitStatuses(out);
}

void printCommandHelp(const Command& c, std::FILE* out) {
  std::fputs("Usage:\n", out);
  printSynopsis(c, out);
  std::fprintf(out, "\n%s\n", c.help);
  printExitStatuses(out);
}

int usageError(const SignTool& tool, const std::string& problem) {
  std::fprintf(stderr, "signtool: %s\n", problem.c_str());
  if (tool.command) {
    std::fputs("Usage:\n", stderr);
    printSynopsis(*tool.command, stderr);
    std::fprintf(stderr, "Try signtool %s --help.\n", tool.command->name);
  } else {
    printProgramHelp(stderr);
  }
  return kUsage;
}

int checkArguments(SignTool& tool, std::size_t words) {
  const Arguments& a = tool.args;
  if (!a.error().empty()) return usageError(tool, a.error());
  if (const std::string option = a.unknownOption(); !option.empty())
    return usageError(tool, "unknown option " + option);
  if (a.words().size() > words) return usageError(tool, "unexpected argument " + a.words()[words]);
  if (a.words().size() < words) return usageError(tool, "missing argument");
  return kOk;
}

}  // namespace signtool
