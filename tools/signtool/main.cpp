// signtool: the editor's command-line companion. It works on a message
// folder (Editor.ini, the display profiles, the message files) with the
// editor's own code.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "tools/signtool/signtool.h"

namespace {

struct Command {
  const char* name;
  int (*run)(signtool::SignTool&);
  const char* usage;
};

const Command kCommands[] = {
    {"config", signtool::configCommand,
     "config                 settings and profile as name = value lines"},
    {"dump", signtool::dumpCommand, "dump N                 message N, character by character"},
    {"packet", signtool::packetCommand,
     "packet KIND            the packet the editor would send, in hexadecimal; KIND is\n"
     "                         preview N, send-all [--at YYYY-MM-DDTHH:MM] or time-format"},
    {"query", signtool::queryCommand,
     "query                  ask the sign on the configured port for its type, as the\n"
     "                         editor does at start"},
    {"send", signtool::sendCommand,
     "send KIND [--yes]      check the sign as query does, then send to it; KIND is\n"
     "                         preview N, all or time-format; --yes answers Yes"},
    {"render", signtool::renderCommand,
     "render N [--header] [--zoom 0|1|2] -o FILE.png\n"
     "                         message N as the editor's preview shows it, as a picture"},
};

int usage() {
  std::fprintf(stderr, "usage: signtool [--folder DIR] COMMAND [ARGS]\n\ncommands:\n");
  for (const Command& c : kCommands) std::fprintf(stderr, "  %s\n", c.usage);
  return signtool::kUsage;
}

}  // namespace

int main(int argc, char** argv) {
  int i = 1;
  const char* folder = ".";
  if (i + 1 < argc && std::strcmp(argv[i], "--folder") == 0) {
    folder = argv[i + 1];
    i += 2;
  }
  if (i >= argc) return usage();
  char callerFolder[4096] = "";  // output files named by the user are relative to it
  if (!getcwd(callerFolder, sizeof callerFolder)) callerFolder[0] = 0;
  // Every file of the editor lives in its working folder.
  if (chdir(folder) != 0) {
    std::fprintf(stderr, "signtool: cannot use folder %s: %s\n", folder, std::strerror(errno));
    return signtool::kUsage;
  }
  for (const Command& c : kCommands) {
    if (std::strcmp(argv[i], c.name) != 0) continue;
    // The editor's records are large (fonts, message buffers): keep them off the stack.
    auto tool = std::make_unique<signtool::SignTool>();
    tool->argc = argc - i - 1;
    tool->argv = argv + i + 1;
    tool->callerFolder = callerFolder;
    return c.run(*tool);
  }
  return usage();
}
