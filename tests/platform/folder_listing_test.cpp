// Names found whatever their letter case, from one reading of the folder's
// listing while a CurrentFolderListing lives.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/regular_file.h"
#include "tests/support/test_folder.h"

namespace {

using testing_support::writeFile;

TEST(CurrentFolderListing, FindsNamesOfAnyCaseFromOneReadingOfTheFolder) {
  testing_support::TestFolder folder;
  writeFile("MSH3", "header");
  writeFile("Msh3", "another");
  writeFile("msg1", "text");
  {
    const platform::CurrentFolderListing listing;
    EXPECT_EQ(platform::existingName("msh3"), "MSH3");  // the first in byte order
    EXPECT_EQ(platform::existingName("msg1"), "msg1");
    EXPECT_EQ(platform::existingName("msh4"), "msh4");
    EXPECT_EQ(errno, ENOENT);
    // The listing was read once: a name made since is not in it.
    writeFile("MSH4", "new");
    EXPECT_EQ(platform::existingName("msh4"), "msh4");
    EXPECT_EQ(platform::currentFolderNames().size(), 5u);  // with . and ..
    // A name gone since is not taken from it: the folder is read again.
    std::filesystem::remove("MSH3");
    EXPECT_EQ(platform::existingName("msh3"), "Msh3");
    EXPECT_EQ(platform::existingName("msh4"), "MSH4");
  }
  // Without it, each look reads the folder as it is now.
  writeFile("MSG2", "new");
  EXPECT_EQ(platform::existingName("msg2"), "MSG2");
}

}  // namespace
