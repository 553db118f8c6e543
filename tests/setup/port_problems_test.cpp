// Why a device did not open, told apart so that the user knows what to do.
#include "setup/port_problems.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "tests/support/test_folder.h"

namespace setup_test {
namespace {

std::string describe(const char* device, int error, const char* layerReason = "",
                     char language = 'U') {
  char text[600];
  orvex::setup::describePortProblem(device, error, layerReason, language, text, sizeof text);
  return text;
}

TEST(PortProblems, EachKindOfFailureSaysWhatToDo) {
  testing_support::TestFolder folder;
  testing_support::writeFile("ttyUSB0", "");
  const std::string busy = describe("ttyUSB0", EBUSY);
  EXPECT_EQ(busy, "ttyUSB0 is in use by another program. Close that program and try again.");
  EXPECT_EQ(describe("/dev/ttyUSB9", ENOENT),
            "/dev/ttyUSB9 does not exist. Is the adapter plugged in? Choose the device of the "
            "port on the first page.");
  EXPECT_EQ(describe("/dev/pts/4", 0, "/dev/pts/4: not a serial device"),
            "/dev/pts/4: not a serial device");
  // In the language of the pages, the serial layer's account as it came.
  EXPECT_EQ(describe("ttyUSB0", EBUSY, "", 'G'),
            "ttyUSB0 wird von einem anderen Programm verwendet. Schlie\xdf" "en Sie dieses "
            "Programm und versuchen Sie es erneut.");
  EXPECT_EQ(describe("/dev/pts/4", 0, "/dev/pts/4: not a serial device", 'F'),
            "/dev/pts/4: not a serial device");
  // A node of root's group grants nothing to join (only root may give it
  // that group).
  if (chown("ttyUSB0", static_cast<uid_t>(-1), 0) == 0) {
    EXPECT_EQ(describe("ttyUSB0", EACCES),
              "You may not open ttyUSB0: ask the administrator for access.");
  }
}

TEST(PortProblems, PermissionDeniedNamesTheGroupOfTheNodeAndTheCommandThatJoinsIt) {
  testing_support::TestFolder folder;
  testing_support::writeFile("ttyUSB0", "");
  const group* dialout = getgrnam("dialout");
  if (dialout == nullptr || chown("ttyUSB0", static_cast<uid_t>(-1), dialout->gr_gid) != 0)
    GTEST_SKIP() << "the node's group cannot be set to dialout here";
  EXPECT_EQ(describe("ttyUSB0", EACCES),
            "You may not open ttyUSB0: only members of group dialout may.\n"
            "Add yourself to the group with\n"
            "    sudo usermod -aG dialout $USER\n"
            "The change takes effect at your next log-in.");
}

}  // namespace
}  // namespace setup_test
