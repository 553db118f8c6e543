// An installed signtool finds its pictures beside its own folder, as the one
// in the build folder does; a copy without them draws no animation picture.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "editor/store/editing.h"
#include "editor/store/message_files.h"
#include "tests/store/editing_fixture.h"
#include "tests/support/run_command.h"

namespace {

using testing_support::readFile;
using testing_support::runCommand;

// `status`: 3 for a copy whose missing pictures a box reports.
std::string render(const std::string& program, const std::string& output, int status = 0) {
  const testing_support::CommandRun run =
      runCommand(program + " --folder sign render 0 --zoom 2 -o " + output);
  EXPECT_EQ(run.status, status) << program << ": " << run.output;
  return readFile(output);
}

TEST(InstalledSigntool, RendersTheAnimationPictureAsTheBuiltOneDoes) {
  testing_support::EditingFixture x(testing_support::kTwoLineSign);
  orvex::insertAnimation(x.e, 0);  // "Welcome"
  ASSERT_TRUE(orvex::saveMessageText(x.e, 0));
  const std::filesystem::path top = std::filesystem::current_path();
  std::filesystem::create_directory("sign");
  for (const auto& entry : std::filesystem::directory_iterator(top))
    if (entry.is_regular_file()) std::filesystem::copy(entry.path(), top / "sign");

  const std::string prefix = (top / "prefix").string();
  const testing_support::CommandRun install =
      runCommand(std::string(CMAKE_COMMAND) + " --install " ORVEX_BINARY_DIR " --prefix " + prefix);
  ASSERT_EQ(install.status, 0) << install.output;
  std::filesystem::create_directory("alone");
  std::filesystem::copy(SIGNTOOL_PATH, "alone/signtool");

  const std::string built = render(SIGNTOOL_PATH, "built.png");
  EXPECT_EQ(render(prefix + "/bin/signtool", "installed.png"), built);
  EXPECT_NE(render("alone/signtool", "alone.png", 3), built);
}

}  // namespace
