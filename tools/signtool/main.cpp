// signtool: the editor's command-line companion. It works on a message
// folder (Editor.ini, the display profiles, the message files) with the
// editor's own code. This file finds the command and its folder; the
// commands live in their own files.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "tools/signtool/terminal_text.h"
#include "tools/signtool/usage.h"

int main(int argc, char** argv) {
  signtool::useTerminalLocale();
  // The editor's records are large (fonts, message buffers): keep them off the stack.
  auto tool = std::make_unique<signtool::SignTool>();
  signtool::Arguments& args = tool->args;
  args = signtool::Arguments(argc - 1, argv + 1);
  std::string folder = ".";
  args.value("--folder", folder);
  const bool help = args.flag("--help", "-h");
  const bool version = args.flag("--version");

  std::string name = args.takeWord();
  if (name == "help") {
    // "signtool help send" is "signtool send --help".
    name = args.takeWord();
    if (name.empty()) {
      signtool::printProgramHelp(stdout);
      return signtool::kOk;
    }
    tool->command = signtool::findCommand(name);
    if (!tool->command) return signtool::usageError(*tool, "unknown command " + name);
    signtool::printCommandHelp(*tool->command, stdout);
    return signtool::kOk;
  }
  if (version) {
    std::printf("signtool (Orvex Messaging Software) %s\n", signtool::kVersion);
    return signtool::kOk;
  }
  if (name.empty()) {
    if (help) {
      signtool::printProgramHelp(stdout);
      return signtool::kOk;
    }
    const std::string option = args.unknownOption();
    return signtool::usageError(*tool,
                                option.empty() ? "no command given" : "unknown option " + option);
  }
  tool->command = signtool::findCommand(name);
  if (!tool->command) return signtool::usageError(*tool, "unknown command " + name);
  if (help) {
    signtool::printCommandHelp(*tool->command, stdout);
    return signtool::kOk;
  }
  if (!args.error().empty()) return signtool::usageError(*tool, args.error());

  char caller[4096] = "";  // output files named by the user are relative to it
  if (getcwd(caller, sizeof caller)) tool->callerFolder = caller;
  // Every file of the editor lives in its working folder.
  if (chdir(folder.c_str()) != 0) {
    std::fprintf(stderr, "signtool: cannot use the folder %s: %s\n", folder.c_str(),
                 std::strerror(errno));
    return signtool::kFailure;
  }
  const int status = tool->command->run(*tool);
  // A box that reported a problem (a font file that cannot be read, say)
  // makes a command that went on to its end no success.
  if (status == signtool::kOk && tool->boxes.problems() > 0) return signtool::kNothingSent;
  return status;
}
