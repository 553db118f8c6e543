#include "platform/panel_templates.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/test_folder.h"

namespace platform {
namespace {

using ::testing::HasSubstr;
using testing_support::writeFile;

TEST(PanelTemplates, ARecordOfEveryKindReadsAsItsTemplate) {
  testing_support::TestFolder folder;
  writeFile(
      "a.panel",
      "# the palette\n"
      "\n"
      "panel PALETTE1 123 94\r\n"
      "title \"Couleurs \xC3\xA9t\xC3\xA9\"\n"  // UTF-8 in the file
      "control 1026 picture 4 4 30 30\n"
      "control 1064 push 150 120 196 146 \"say \\\"hi\\\" \\\\ \xE2\x82\xAC\" disabled hidden\n"
      "control 7 list 0 0 10 10 hidden\n"
      "panel OTHER 10 20\n"
      "control 1 sorted 0 0 1 1\n"
      "control 2 edit 0 0 1 1\n"
      "control 3 static 0 0 1 1\n"
      "control 4 group 0 0 1 1\n");
  writeFile("notes.txt", "panel NOTAPANEL 1 1\n");  // only *.panel files count
  PanelTemplates panels;
  std::string error;
  ASSERT_TRUE(panels.read(".", error)) << error;
  EXPECT_EQ(error, "");

  const DialogTemplate* palette = panels.find("PALETTE1");
  ASSERT_NE(palette, nullptr);
  EXPECT_STREQ(palette->name, "PALETTE1");
  EXPECT_STREQ(palette->title, "Couleurs \xE9t\xE9");  // Windows-1252 in the template
  EXPECT_EQ(palette->width, 123);
  EXPECT_EQ(palette->height, 94);
  ASSERT_EQ(palette->controls.size(), 3u);
  const ControlTemplate& picture = palette->controls[0];
  EXPECT_EQ(picture.id, 1026);
  EXPECT_EQ(picture.kind, ControlKind::PictureButton);
  EXPECT_EQ(picture.rect, (Rect{4, 4, 30, 30}));
  EXPECT_STREQ(picture.text, "");
  EXPECT_EQ(picture.style, 0u);
  const ControlTemplate& push = palette->controls[1];
  EXPECT_EQ(push.kind, ControlKind::PushButton);
  EXPECT_STREQ(push.text, "say \"hi\" \\ \x80");
  EXPECT_EQ(push.style, kControlDisabled | kControlHidden);
  EXPECT_EQ(palette->controls[2].kind, ControlKind::ComboList);
  EXPECT_EQ(palette->controls[2].style, kControlHidden);

  const DialogTemplate* other = panels.find("OTHER");
  ASSERT_NE(other, nullptr);
  ASSERT_EQ(other->controls.size(), 4u);
  EXPECT_EQ(other->controls[0].kind, ControlKind::SortedCombo);
  EXPECT_EQ(other->controls[1].kind, ControlKind::Edit);
  EXPECT_EQ(other->controls[2].kind, ControlKind::StaticText);
  EXPECT_EQ(other->controls[3].kind, ControlKind::Group);
  EXPECT_EQ(panels.find("NOTAPANEL"), nullptr);
  EXPECT_EQ(panels.find("palette1"), nullptr);
}

// Each broken record leaves its panel out, says where it is and why, and
// keeps the panels around it.
struct Broken {
  const char* fault;
  const char* record;
  const char* why;
};

class BrokenRecord : public ::testing::TestWithParam<Broken> {};

TEST_P(BrokenRecord, LeavesItsPanelOutAndSaysWhereAndWhy) {
  testing_support::TestFolder folder;
  writeFile("bars.panel", std::string("panel GOOD 10 10\ncontrol 1 push 0 0 5 5\n"
                                      "panel BAD 10 10\ncontrol 2 push 0 0 5 5\n") +
                              GetParam().record + "\npanel AFTER 10 10\ncontrol 3 push 0 0 5 5\n");
  PanelTemplates panels;
  std::string error;
  EXPECT_FALSE(panels.read(".", error));
  EXPECT_THAT(error, HasSubstr(std::string("bars.panel: line 5: ") + GetParam().why));
  EXPECT_EQ(panels.find("BAD"), nullptr);
  ASSERT_NE(panels.find("GOOD"), nullptr);
  ASSERT_NE(panels.find("AFTER"), nullptr);
  EXPECT_EQ(panels.find("AFTER")->controls.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Records, BrokenRecord,
    ::testing::Values(
        Broken{"UnknownKind", "control 5 button 0 0 1 1", "a control needs an id, a kind"},
        Broken{"TooFewEdges", "control 5 push 0 0 1", "a control needs"},
        Broken{"EdgeNoNumber", "control 5 push 0 0 1 x1", "a control needs"},
        Broken{"EdgesInverted", "control 5 push 9 0 1 1", "a control needs"},
        Broken{"UnknownFlag", "control 5 push 0 0 1 1 \"x\" greyed", "unknown flag greyed"},
        Broken{"TextAfterFlag", "control 5 push 0 0 1 1 disabled \"x\"", "unknown flag x"},
        Broken{"OpenQuote", "control 5 push 0 0 1 1 \"x", "a text without its closing quote"},
        Broken{"NotWindows1252", "control 5 push 0 0 1 1 \"\xE2\x86\x92\"",
               "the text holds a character the programs cannot show: \xE2\x86\x92"},
        Broken{"BrokenUtf8", "title \"\xC3\"",
               "the title holds a character the programs cannot show"},
        Broken{"SameId", "control 2 push 0 0 1 1", "a second control 2"},
        Broken{"UnknownRecord", "button 5", "unknown record button"},
        Broken{"TitleUnquoted", "title Colours", "a title needs one quoted text"}),
    [](const ::testing::TestParamInfo<Broken>& info) { return info.param.fault; });

TEST(PanelTemplates, ABrokenPanelLineSkipsItsControlsAndASecondNameIsRefused) {
  testing_support::TestFolder folder;
  writeFile("a.panel", "control 1 push 0 0 1 1\npanel ONE 10 10\n");
  writeFile("b.panel",
            "panel ONE 20 20\ncontrol 9 push 0 0 1 1\n"
            "panel TWO 10\ncontrol 9 push 0 0 1 1\n"
            "panel THREE 0 5\n");
  PanelTemplates panels;
  std::string error;
  EXPECT_FALSE(panels.read(".", error));
  EXPECT_EQ(error,
            "a.panel: line 1: control before the first panel\n"
            "b.panel: line 1: a second panel named ONE\n"
            "b.panel: line 3: a panel needs a name, a width and a height\n"
            "b.panel: line 5: a panel needs a name, a width and a height");
  ASSERT_NE(panels.find("ONE"), nullptr);
  EXPECT_EQ(panels.find("ONE")->width, 10);  // the first file's, in name order
  EXPECT_EQ(panels.find("TWO"), nullptr);
  EXPECT_EQ(panels.find("THREE"), nullptr);
}

TEST(PanelTemplates, AFolderOrFileThatCannotBeReadIsReported) {
  testing_support::TestFolder folder;
  PanelTemplates panels;
  std::string error;
  EXPECT_FALSE(panels.read("missing", error));
  EXPECT_THAT(error, HasSubstr("missing: "));

  std::filesystem::create_directory("panels");
  std::filesystem::create_directory("panels/dir.panel");  // a folder under a panel's name
  EXPECT_FALSE(panels.read("panels", error));
  EXPECT_THAT(error, HasSubstr("dir.panel: "));
}

}  // namespace
}  // namespace platform
