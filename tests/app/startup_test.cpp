// The editor's start-up up to its windows, on the shipped data: what each
// step leaves in the records, and the one box a broken font folder gives.
#include "editor/app/startup.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "editor/render/animation_pictures.h"
#include "platform/program_files.h"
#include "tests/support/editor_fixture.h"

namespace orvex {
namespace {

using testing_support::writeFile;

// The shipped folder with Editor.ini naming `display`.
struct Startup : ::testing::Test {
  testing_support::EditorFixture f;
  EditSession& e = f.editor->edit;

  void useDisplay(const std::string& display) {
    testing_support::copyShippedData();
    std::string ini = testing_support::readFile("Editor.ini");
    const std::size_t at = ini.find("Display=OV2416");
    ASSERT_NE(at, std::string::npos);
    ini.replace(at, 14, "Display=" + display);
    writeFile("Editor.ini", ini);
  }
  void start(const std::string& display) {
    useDisplay(display);
    ASSERT_TRUE(loadConfiguration(e));
    preparePreview(e, 2, platform::resourceFolder().c_str());
  }
};

TEST_F(Startup, ConfigurationFixesLanguageAndLayoutFromTheProfile) {
  useDisplay("OV2416");
  std::string ini = testing_support::readFile("Editor.ini");
  ini.replace(ini.find("Country=UnitedStates"), 20, "Country=Germany");
  writeFile("Editor.ini", ini);
  ASSERT_TRUE(loadConfiguration(e));
  EXPECT_EQ(e.boxes.language(), 'G');
  EXPECT_STREQ(e.settings.timeSample, "23:30");  // the samples were built
  EXPECT_EQ(e.metrics.signLineCount, 2);
  EXPECT_EQ(e.metrics.pageHeight, 100);
  EXPECT_EQ(e.settings.comPort, 1);
}

TEST_F(Startup, ASettingsErrorStopsBeforeAnythingElse) {
  writeFile("Editor.ini", "[RoravoZe]\nCOM=1\n");
  EXPECT_FALSE(loadConfiguration(e));
  ASSERT_EQ(f.boxes.log().size(), 1u);
  EXPECT_TRUE(f.process.ended());
  EXPECT_EQ(e.metrics.bandWidth, 0);
}

struct PreviewRow {
  const char* name;
  const char* display;
  platform::Rgb firstCycleColour;
  AnimationPictureSet pictures;
};
void PrintTo(const PreviewRow& row, std::ostream* out) { *out << row.name; }

struct PreparedPreview : Startup, ::testing::WithParamInterface<PreviewRow> {};

TEST_P(PreparedPreview, TakesCycleAndPicturesFromTheProfileWithoutABox) {
  start(GetParam().display);
  EXPECT_TRUE(f.boxes.log().empty());
  EXPECT_EQ(e.preview.autoColours.entry[0], GetParam().firstCycleColour);
  EXPECT_EQ(e.preview.pictureSet, GetParam().pictures);
  const std::int32_t welcome = animationPictureId(GetParam().pictures, 0, false);
  EXPECT_EQ(e.preview.pictures.find(welcome) != nullptr, welcome != 0);
  EXPECT_NE(e.preview.pictures.find(kArrowPicture), nullptr);
  EXPECT_EQ(e.preview.metrics.dotPitch, 6);  // zoom index 2
}

INSTANTIATE_TEST_SUITE_P(
    ShippedSigns, PreparedPreview,
    ::testing::Values(
        PreviewRow{"FireworksGivesSetF", "OV2416", {255, 0, 0}, AnimationPictureSet::setF},
        PreviewRow{"AnimalGivesSetA", "OV364", {255, 0, 0}, AnimationPictureSet::setA},
        PreviewRow{"ProtocolTwoStartsTheCycleOrangeAndNoneLoadsNoPictures",
                   "OV8M",
                   {255, 165, 0},
                   AnimationPictureSet::none}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Startup, MissingFontFilesGiveOneBoxNamingThem) {
  useDisplay("OV2416");
  std::remove("Char_15.asm");  // two slots
  std::remove("Char_7.asm");
  ASSERT_TRUE(loadConfiguration(e));
  preparePreview(e, 2, platform::resourceFolder().c_str());
  ASSERT_EQ(f.boxes.log().size(), 1u);
  const platform::LoggedBox& box = f.boxes.log()[0];
  EXPECT_EQ(box.caption, "File error");
  EXPECT_EQ(box.icon, platform::BoxIcon::Exclamation);
  EXPECT_EQ(box.text.rfind("Cannot open font file", 0), 0u) << box.text;
  EXPECT_NE(box.text.find("Char_15.asm"), std::string::npos) << box.text;
  EXPECT_NE(box.text.find("Char_7.asm"), std::string::npos) << box.text;
}

TEST_F(Startup, TheShippedPanelsLoadWithoutABox) {
  loadPanels(*f.editor, platform::resourceFolder().c_str());
  EXPECT_TRUE(f.boxes.log().empty());
  EXPECT_NE(f.editor->panels.find("SETOOL2"), nullptr);
}

TEST_F(Startup, ABrokenPanelFileGivesOneBoxNamingItAndTheOtherPanelsLoad) {
  std::filesystem::create_directories("resources/panels");
  writeFile("resources/panels/a.panel", "panel GOOD 10 10\n");
  writeFile("resources/panels/b.panel", "panel BAD 10 10\ncontrol 1 knob 0 0 1 1\n");
  loadPanels(*f.editor, "resources");
  ASSERT_EQ(f.boxes.log().size(), 1u);
  const platform::LoggedBox& box = f.boxes.log()[0];
  EXPECT_EQ(box.caption, "File error");
  EXPECT_EQ(box.text,
            "Cannot read the window templates\nb.panel: line 2: a control needs an id, a kind "
            "and its left, top, right and bottom edges");
  EXPECT_NE(f.editor->panels.find("GOOD"), nullptr);
  EXPECT_EQ(f.editor->panels.find("BAD"), nullptr);
}

}  // namespace
}  // namespace orvex
