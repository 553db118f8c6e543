// DispList.ini: the display type of a received signature.
#include "editor/config/display_list_file.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/test_folder.h"

namespace setup_test {
namespace {

using orvex::DisplayListAnswer;
using orvex::kDisplayTypeCapacity;
using orvex::lookUpDisplayType;

struct Row {
  const char* fault;  // what a wrong lookup does
  const char* lines;
  const char* signature;
  const char* displayType;  // nullptr: not found
};

const Row kRows[] = {
    {"an exact line missed", "364=OV364\n2416=OV2416\n", "2416", "OV2416"},
    {"the line end kept in the name", "2416=OV2416\r\n", "2416", "OV2416"},
    {"a line without = taken", "2416 OV2416\n", "2416", nullptr},
    {"a differing signature matched", "2417=OV2416\n", "2416", nullptr},
    {"a line beginning with = not matching everything", "=OV8M\n2416=OV2416\n", "2416", "OV8M"},
    {"a shorter key not compared over its length", "24=OV2416\n", "2416", "OV2416"},
    {"the 184 family named by the line's name", "1841=anything\n", "1841", "3370v"},
    {"the 184 family rule applied before the line matched", "1841=3370v\n", "1842", nullptr},
    {"key 1840 taken for the 1841 member", "1840=3370v\n", "1840", "3390v"},
    {"a key of three characters read past its end", "184=3370v\n", "1841", "3390v"},
    {"a name longer than its field not cut", "2416=ABCDEFGHIJKLMNOPQRSTUVWXYZ\n", "2416",
     "ABCDEFGHIJKLMNOPQRST"},
    {"the tail of an overlong line taken for a line",
     "9999=x"  // a line of 217 characters
     "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"
     "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"
     "xxxxxxxxxxxxxxxx2416=TAIL\n",
     "2416", nullptr},
};

TEST(DisplayListFile, EachLineMatchesAsTheRulesSay) {
  testing_support::TestFolder folder;
  for (const Row& row : kRows) {
    testing_support::writeFile("DispList.ini", row.lines);
    char displayType[kDisplayTypeCapacity] = "(untouched)";
    const DisplayListAnswer answer = lookUpDisplayType("DispList.ini", row.signature, displayType);
    if (row.displayType == nullptr) {
      EXPECT_EQ(answer, DisplayListAnswer::NotFound) << row.fault;
    } else {
      EXPECT_EQ(answer, DisplayListAnswer::Found) << row.fault;
      EXPECT_STREQ(displayType, row.displayType) << row.fault;
    }
  }
  char displayType[kDisplayTypeCapacity];
  EXPECT_EQ(lookUpDisplayType("NoSuchList.ini", "2416", displayType), DisplayListAnswer::NoFile);
}

}  // namespace
}  // namespace setup_test
