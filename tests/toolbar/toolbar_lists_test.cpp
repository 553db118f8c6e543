// The four lists filled from the display profile, and the bar buttons that
// the profile greys out.
#include "editor/toolbar/toolbar_lists.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/config/settings.h"
#include "editor/toolbar/toolbar_controls.h"
#include "tests/support/headless_view.h"

namespace orvex {
namespace {

// The font keys of the profile, in the order of fontEnabled.
enum FontKey { ss5, ss7, sf7, sf10, ss15, sf15, ss16, sf16, ss24 };

struct ToolbarLists : ::testing::Test {
  testing_support::HeadlessView view;
  EditorSettings settings;
  DisplayProfile profile;

  ToolbarLists() {
    for (bool& f : profile.fontEnabled) f = true;
    for (bool& a : profile.aspectEnabled) a = true;
    profile.justifyLeftEnabled = true;
    profile.protocol = 1;
    for (int k = 0; k < kSpeedCount; ++k)
      std::snprintf(profile.speedText[k], sizeof profile.speedText[k], "speed %d", k);
  }
  // The items of a list as "text=value".
  std::vector<std::string> items(ToolbarList l) {
    const auto id = static_cast<std::int32_t>(l);
    std::vector<std::string> out;
    for (const platform::ComboItem& item : view.toolbarControl(id).items)
      out.push_back(item.text + "=" + std::to_string(item.value));
    return out;
  }
  bool enabled(std::int32_t id) { return view.toolbarControl(id).enabled; }
};

TEST_F(ToolbarLists, FillsFromTheProfileAndSelectsTheStartingItems) {
  profile.fontEnabled[ss7] = false;  // sf7 still offers 7
  profile.fontEnabled[sf10] = false;
  profile.modeEnabled[2] = profile.modeEnabled[12] = profile.modeEnabled[25] = true;
  settings.zoomIndex = 1;
  fillToolbarLists(view.toolbar, settings, profile);
  EXPECT_EQ(items(ToolbarList::Size),
            (std::vector<std::string>{"5=0", "7=1", "16=3", "15=8", "24=4"}));
  EXPECT_EQ(items(ToolbarList::Mode),
            (std::vector<std::string>{"Hold=2", "Scroll=12", "Wipe out=25"}));
  EXPECT_EQ(items(ToolbarList::Speed),
            (std::vector<std::string>{"speed 0=0", "speed 1=1", "speed 2=2", "speed 3=3",
                                      "speed 4=4", "speed 5=5"}));
  EXPECT_EQ(items(ToolbarList::Zoom), (std::vector<std::string>{" 50 %=0", " 75 %=1", "100 %=2"}));
  EXPECT_EQ(view.toolbar.selectedListValue(ToolbarList::Zoom), 1);
  EXPECT_EQ(view.toolbar.selectedListValue(ToolbarList::Size), 1);
  EXPECT_EQ(view.toolbar.selectedListValue(ToolbarList::Speed), 1);
  EXPECT_EQ(view.toolbar.selectedListValue(ToolbarList::Mode), -1) << "Automode is not offered";
}

TEST_F(ToolbarLists, WithoutSizeSevenTheSizeListStartsWithNothingChosen) {
  profile.fontEnabled[ss7] = profile.fontEnabled[sf7] = false;
  fillToolbarLists(view.toolbar, settings, profile);
  EXPECT_EQ(view.toolbar.selectedListValue(ToolbarList::Size), -1);
}

struct Greyed {
  const char* name;
  void (*change)(DisplayProfile&);
  std::int32_t button;
};

class ProfileGreys : public ToolbarLists, public ::testing::WithParamInterface<Greyed> {};

TEST_P(ProfileGreys, TheButtonTheSignCannotUseAndNoOther) {
  enableToolbarFromProfile(view.toolbar, profile);
  for (const std::int32_t id : {kTextStyleButton, kAlignLeftButton, kFlashButton})
    EXPECT_TRUE(enabled(id)) << id << " greyed on a sign that has it";
  testing_support::HeadlessView other;
  GetParam().change(profile);
  enableToolbarFromProfile(other.toolbar, profile);
  for (const std::int32_t id : {kTextStyleButton, kAlignLeftButton, kFlashButton})
    EXPECT_EQ(other.toolbarControl(id).enabled, id != GetParam().button) << id;
}

INSTANTIATE_TEST_SUITE_P(
    Profiles, ProfileGreys,
    ::testing::Values(Greyed{"ProtocolTwoHasNoFonts", [](DisplayProfile& p) { p.protocol = 2; },
                             kTextStyleButton},
                      Greyed{"NoLeftAlignment",
                             [](DisplayProfile& p) { p.justifyLeftEnabled = false; },
                             kAlignLeftButton},
                      Greyed{"NoCharacterFlash",
                             [](DisplayProfile& p) { p.aspectEnabled[3] = false; }, kFlashButton}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orvex
