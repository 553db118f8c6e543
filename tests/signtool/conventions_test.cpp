// What a Linux user expects of any command-line tool: help on standard
// output with status 0 for the program and every command, the version, and
// status 2 with the usage on standard error for what it does not know.
#include <gtest/gtest.h>

#include <string>

#include "editor/config/program_version.h"
#include "tests/support/run_command.h"
#include "tests/support/test_folder.h"

namespace {

using testing_support::CommandRun;

// Standard output only; standard error is thrown away.
CommandRun standardOutput(const std::string& commandLine) {
  return testing_support::runCommand("(" + commandLine + " 2>/dev/null)");
}
// Standard error only.
CommandRun standardError(const std::string& commandLine) {
  return testing_support::runCommand("(" + commandLine + " 2>&1 >/dev/null)");
}

const char* const kCommands[] = {"config", "list",   "dump",   "set",   "export",
                                 "import", "render", "packet", "query", "send"};

TEST(Conventions, HelpOfTheProgramAndOfEveryCommandGoesToStandardOutput) {
  testing_support::TestFolder folder;  // no Editor.ini: help needs none
  const std::string program = SIGNTOOL_PATH;
  for (const char* help : {" --help", " -h", " help"}) {
    const CommandRun run = standardOutput(program + help);
    EXPECT_EQ(run.status, 0) << help;
    EXPECT_NE(run.output.find("Usage: signtool"), std::string::npos) << help;
    EXPECT_NE(run.output.find("  6    Editor.ini or the display profile is missing or broken\n"),
              std::string::npos)
        << help;
    for (const char* command : kCommands)
      EXPECT_NE(run.output.find(std::string("] ") + command), std::string::npos) << command;
  }
  for (const char* command : kCommands) {
    for (const std::string& line :
         {program + " " + command + " --help", program + " " + command + " -h",
          program + " help " + command}) {
      const CommandRun run = standardOutput(line);
      EXPECT_EQ(run.status, 0) << line;
      EXPECT_EQ(run.output.rfind(std::string("Usage:\n  signtool [--folder DIR] ") + command, 0),
                0u)
          << line << "\n"
          << run.output;
      EXPECT_NE(run.output.find("Exit status:"), std::string::npos) << line;
    }
  }
}

TEST(Conventions, BothToolsTellTheirVersionAndListTheSameExitStatuses) {
  const CommandRun signtool = standardOutput(std::string(SIGNTOOL_PATH) + " --version");
  const CommandRun sign = standardOutput(std::string(VIRTUALSIGN_PROGRAM) + " --version");
  EXPECT_EQ(signtool.status, 0);
  EXPECT_EQ(sign.status, 0);
  const std::string version = std::string(orvex::kProgramVersion) + "\n";
  EXPECT_EQ(signtool.output, "signtool (Orvex Messaging Software) " + version);
  EXPECT_EQ(sign.output, "virtualsign (Orvex Messaging Software) " + version);

  const std::string toolHelp = standardOutput(std::string(SIGNTOOL_PATH) + " --help").output;
  const CommandRun signHelp = standardOutput(std::string(VIRTUALSIGN_PROGRAM) + " -h");
  EXPECT_EQ(signHelp.status, 0);
  const std::size_t at = signHelp.output.find("Exit status:");
  ASSERT_NE(at, std::string::npos) << signHelp.output;
  EXPECT_NE(toolHelp.find(signHelp.output.substr(at)), std::string::npos);
}

TEST(Conventions, WhatIsUnknownIsNamedOnStandardErrorWithStatusTwo) {
  testing_support::TestFolder folder;
  const struct {
    const char* arguments;
    const char* said;
  } rows[] = {
      {"", "signtool: no command given\n"},
      {"resend", "signtool: unknown command resend\n"},
      {"--fast", "signtool: unknown option --fast\n"},
      {"help resend", "signtool: unknown command resend\n"},
      {"config --fast", "signtool: unknown option --fast\n"},
      {"send", "signtool: send what? preview N, all or time-format\n"},
      {"send all --folder", "signtool: --folder needs a value\n"},
      {"dump 1 2", "signtool: unexpected argument 2\n"},
  };
  for (const auto& row : rows) {
    const std::string line = std::string(SIGNTOOL_PATH) + " " + row.arguments;
    EXPECT_EQ(standardOutput(line).output, "") << row.arguments;
    const CommandRun run = standardError(line);
    EXPECT_EQ(run.status, 2) << row.arguments;
    EXPECT_EQ(run.output.rfind(row.said, 0), 0u) << row.arguments << "\n" << run.output;
    EXPECT_NE(run.output.find("signtool [--folder DIR] "), std::string::npos) << row.arguments;
  }
  const CommandRun sign = standardError(std::string(VIRTUALSIGN_PROGRAM) + " --fast");
  EXPECT_EQ(sign.status, 2);
  EXPECT_NE(sign.output.find("unknown option --fast"), std::string::npos) << sign.output;
}

}  // namespace
