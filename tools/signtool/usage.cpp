// The commands of signtool, their help and the usage errors.
#include "tools/signtool/usage.h"

#include <cstdio>
#include <cstring>

namespace signtool {
namespace {

const Command kCommands[] = {
    {"config", configCommand, "config",
     "The folder's sign, its port and device, the language, and what a message may\n"
     "use: modes, speeds, colours, font sizes and animations, by the names the editor's\n"
     "toolbar and panels show, which set takes.\n"},
    {"list", listCommand, "list",
     "One line per message: number, on or off, header length, text length and the\n"
     "first characters of the text (breaks shown as |).\n"},
    {"dump", dumpCommand, "dump N [--header]",
     "Message N as the editor loads it: every character of its text (of its header\n"
     "with --header) with its code and attributes, the line records and the on/off\n"
     "flag.\n"},
    {"set", setCommand,
     "set N [--header] [--on|--off] [--mode NAME] [--speed K] [--color NAME] [--font SIZE]\n"
     "    [--flash] TEXT...",
     "Writes message N as typing TEXT into the editor would: the editor's store, line\n"
     "breaking and save. \\n in TEXT is a hard line break, {time} and {date} are the\n"
     "time and date fields, {animation NAME} (or {animation K}, K from 1) an animation\n"
     "of the editor's animation panel (see config).\n"
     "Names are those of the display profile (see config); an unknown one lists the\n"
     "allowed ones. The speed is a number 0 to 5 or its name. N may be the next new\n"
     "message (one behind the last). The header stays, and on/off changes only with --on or "
     "--off;\n"
     "--header writes the header of an existing message instead.\n"},
    {"export", exportCommand, "export [-o FILE|-]",
     "Writes every message of the folder (header, text, line records, on/off) as one\n"
     "JSON document, to standard output or FILE: each text as runs of characters with\n"
     "the same attributes, the run's text as the sign shows it (\\n a line break, \\f\n"
     "a wrapped line, an animation as a diamond), colour, font, aspect, mode and speed\n"
     "by number and name.\n"},
    {"import", importCommand, "import [--allow-empty] FILE|-",
     "Makes the folder's messages those of a JSON document made by export, of either\n"
     "version (- reads standard input); messages behind the document's last one are\n"
     "removed. The whole document is checked against the display profile first: when\n"
     "any entry is bad, no file is changed and the first bad entry is named. The folder\n"
     "changes in one step: a kill or a full disk leaves the old messages or the new\n"
     "ones, and the next start of a program finishes an import that was stopped\n"
     "half-way. A document without messages is refused unless --allow-empty says to\n"
     "empty the folder.\n"},
    {"delete", deleteCommand, "delete N",
     "Removes message N as the editor does when it is emptied: its header goes with\n"
     "it, and the messages behind it move down by one number. Every other message's\n"
     "files keep their bytes.\n"},
    {"move", moveCommand, "move N M",
     "Makes message N message M: the messages between move up (or down) by one\n"
     "number, as the editor's New message moves them, each with its header. Every\n"
     "message's files keep their bytes.\n"},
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
               "       signtool help [COMMAND|all] | --help | --version\n\n"
               "The Orvex editor's command-line companion: it reads and writes the messages of\n"
               "a working folder and talks to the sign with the editor's own code.\n\n"
               "Messages are numbered from 1, as the editor's message bar shows them.\n\n"
               "Commands:\n");
  for (const Command& c : kCommands) printSynopsis(c, out);
  std::fputs(
      "\nOptions, anywhere on the line:\n"
      "  --folder DIR, --folder=DIR  the working folder (default: the current one when it\n"
      "                              has an Editor.ini, else the installed programs' one,\n"
      "                              ~/.local/share/orvex-messaging, when it exists)\n"
      "  -q, --quiet                 nothing on success: no progress, no closing line\n"
      "  --progress                  progress lines also where no terminal is (a log)\n"
      "  -h, --help                  this text; after a command, that command's help\n"
      "  --version                   the program's version\n\n"
      "Message boxes are printed to standard error as \"caption: text\".\n\n",
      out);
  printExitStatuses(out);
}

void printEveryCommandHelp(std::FILE* out) {
  for (const Command& c : kCommands) {
    printSynopsis(c, out);
    std::fprintf(out, "\n%s\n", c.help);
  }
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
