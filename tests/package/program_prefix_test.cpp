// The prefix a program finds its resources and its serial port library in,
// from the folder that holds it: bin/ in the build folder, bin/ for the
// command-line tools and the private library folder for the desktop
// programs of an installed prefix.
#include <gtest/gtest.h>

#include <string>

#include "platform/program_files.h"

namespace {

const std::string kPrivate = ORVEX_PRIVATE_LIBDIR;

TEST(ProgramPrefixTest, EachFolderGivesItsPrefix) {
  struct Row {
    const char* fault;
    std::string folder;
    std::string prefix;
  };
  const Row rows[] = {
      {"a tool in bin/ missed the folder above", "/usr/bin", "/usr/bin/.."},
      {"the build folder's bin/ missed the build folder", "/home/u/orvex/build/bin",
       "/home/u/orvex/build/bin/.."},
      {"a desktop program in the private folder looked beside lib/", "/usr/" + kPrivate, "/usr"},
      {"a relocated prefix was not followed", "/opt/x/y/" + kPrivate, "/opt/x/y"},
      {"a folder merely named like the private one's last part was taken for it",
       "/usr/share/orvex", "/usr/share/orvex/.."},
      {"a folder that only begins like the private one was taken for it",
       "/usr/" + kPrivate + "-old", "/usr/" + kPrivate + "-old/.."},
      {"an unknown folder gave a prefix", "", ""},
  };
  for (const Row& row : rows)
    EXPECT_EQ(platform::prefixOfProgramFolder(row.folder), row.prefix) << row.fault;
}

}  // namespace
