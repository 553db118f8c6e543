#pragma once
// The command table of signtool with the help of each command.
#include <cstdio>
#include <string>

#include "tools/signtool/signtool.h"

namespace signtool {

// The command of that name, or none.
const Command* findCommand(const std::string& name);

void printProgramHelp(std::FILE* out);
void printCommandHelp(const Command& command, std::FILE* out);
// Every command's usage and help, one after the other ("signtool help all",
// which the manual page is made from).
void printEveryCommandHelp(std::FILE* out);

}  // namespace signtool
