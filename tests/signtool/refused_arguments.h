#pragma once
// Arguments that signtool must refuse: each row is run, and must exit with
// status 2 and say in its first line what was wrong.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "tests/support/run_command.h"

namespace signtool_testing {

struct RefusedArguments {
  const char* arguments;
  const char* said;  // after "signtool: "
};

// Runs signtool with `prefix` and each row's arguments.
inline void expectRefused(const std::string& prefix, std::initializer_list<RefusedArguments> rows) {
  for (const RefusedArguments& row : rows) {
    const testing_support::CommandRun run =
        testing_support::runCommand(std::string(SIGNTOOL_PATH) + " " + prefix + row.arguments);
    EXPECT_EQ(run.status, 2) << row.arguments << "\n" << run.output;
    EXPECT_EQ(run.output.substr(0, run.output.find('\n')), std::string("signtool: ") + row.said)
        << row.arguments;
  }
}

}  // namespace signtool_testing
