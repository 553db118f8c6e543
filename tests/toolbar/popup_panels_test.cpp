// The pop-up panels as they are made: their shipped templates, the variant
// of the system font and of the profile's animations, where they open, their
// pictures and what the profile greys out on them.
#include "editor/toolbar/popup_panels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "editor/render/animation_pictures.h"
#include "editor/config/settings.h"
#include "editor/app/window_set.h"
#include "editor/toolbar/panel_variants.h"
#include "tests/support/headless_view.h"
#include "tests/support/shipped_panels.h"

namespace orvex {
namespace {

using platform::Placement;
using testing_support::shippedPanels;

struct PlacementRow {
  const char* fault;
  PopUp popUp;
  bool largeFont;
  PopUpAnchor anchor;  // mainLeft, mainTop, clientHeight, screenHeight
  Placement expected;
};

// The main window at 100, 40 with a client 300 high on a 1080 screen, and
// the same window low enough that the test for moving up just holds or
// just fails.
constexpr PlacementRow kPlacements[] = {
    {"palette not under the bars",
     PopUp::Palette,
     false,
     {100, 40, 300, 1080},
     {400, 305, 123, 94}},
    {"palette not raised at the bottom",
     PopUp::Palette,
     false,
     {100, 700, 301, 1080},
     {400, 966 - 114, 123, 94}},
    {"palette raised while it still fits",
     PopUp::Palette,
     false,
     {100, 700, 300, 1080},
     {400, 965, 123, 94}},
    {"5-row fonts misplaced",
     PopUp::SmallSizeFonts,
     true,
     {10, 20, 300, 1080},
     {122, 285, 220, 57}},
    {"5-row fonts not raised",
     PopUp::SmallSizeFonts,
     true,
     {10, 720, 300, 1080},
     {122, 985 - 77, 220, 57}},
    {"fonts misplaced", PopUp::Fonts, false, {-50, 20, 300, 1080}, {-50, 285, 324, 106}},
    {"fonts not raised", PopUp::Fonts, false, {0, 720, 300, 1080}, {0, 985 - 126, 324, 106}},
    {"small-font animations misplaced",
     PopUp::Animations,
     false,
     {100, 40, 300, 1080},
     {253, 305, 200, 150}},
    {"large-font animations misplaced",
     PopUp::Animations,
     true,
     {100, 40, 300, 1080},
     {271, 305, 265, 185}},
    {"small-font animations not raised",
     PopUp::Animations,
     false,
     {100, 631, 300, 1080},
     {253, 896 - 120, 200, 150}},
    {"large-font animations not raised",
     PopUp::Animations,
     true,
     {100, 631, 300, 1080},
     {271, 896 - 155, 265, 185}},
    {"animations raised while they still fit",
     PopUp::Animations,
     true,
     {100, 630, 300, 1080},
     {271, 895, 265, 185}},
};

TEST(PopUpPlacement, EachPopUpOpensBelowTheBarsAndHigherNearTheScreenBottom) {
  for (const PlacementRow& row : kPlacements)
    EXPECT_EQ(popUpPlacement(row.popUp, row.largeFont, row.anchor), row.expected) << row.fault;
}

bool overlap(const platform::Rect& a, const platform::Rect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

std::vector<std::int32_t> ids(std::int32_t first, int count) {
  std::vector<std::int32_t> v;
  for (int i = 0; i < count; ++i) v.push_back(first + i);
  return v;
}

struct ShippedPopUp {
  const char* name;
  std::int32_t width, height;
  std::vector<std::int32_t> ids;  // in the file's order
  platform::ControlKind kind;
  std::vector<const char*> texts;         // empty: not checked
  std::vector<std::int32_t> enabledOnly;  // empty: all enabled
};

const std::vector<std::int32_t> kAnimationIds = {1063, 1055, 1056, 1057, 1058, 1059,
                                                 1060, 1061, 1062, 1064, 1065};

TEST(PopUpPanels, EveryShippedPopUpHoldsItsControlsSideBySideInItsSize) {
  using platform::ControlKind;
  const ShippedPopUp popUps[] = {
      {"PALETTE1", 123, 94, ids(1026, 12), ControlKind::PictureButton, {}, {}},
      {"PALETTE2", 123, 94, ids(1026, 12), ControlKind::PictureButton, {}, {}},
      {"FONTE1", 220, 57, ids(1050, 5), ControlKind::PictureButton, {}, {}},
      {"FONTE21", 220, 57, ids(1050, 5), ControlKind::PictureButton, {}, {}},
      {"FONTE2", 324, 106, ids(1038, 10), ControlKind::PictureButton, {}, {}},
      {"FONTE22", 324, 106, ids(1038, 10), ControlKind::PictureButton, {}, {}},
      {"ANI",
       200,
       150,
       kAnimationIds,
       ControlKind::PushButton,
       {"Welcome", "Slot machine", "Trumpet", "No smoking", "Fish", "Fireworks", "Balloons",
        "Cherry Bomb", "Don't Drink", "TIME", "DATE"},
       {}},
      {"ANIOLD",
       200,
       150,
       kAnimationIds,
       ControlKind::PushButton,
       {"Welcome", "Slot machine", "Thank You", "No smoking", "Animal", "Fireworks", "Turbo Car",
        "Cherry Bomb", "Don't Drink", "TIME", "DATE"},
       {}},
      {"ANID", 200, 150, kAnimationIds, ControlKind::PushButton, {}, {1063, 1064, 1065}},
  };
  for (const ShippedPopUp& p : popUps) {
    SCOPED_TRACE(p.name);
    const platform::DialogTemplate* t = shippedPanels().find(p.name);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->width, p.width);
    EXPECT_EQ(t->height, p.height);
    ASSERT_EQ(t->controls.size(), p.ids.size());
    for (std::size_t i = 0; i < t->controls.size(); ++i) {
      const platform::ControlTemplate& c = t->controls[i];
      EXPECT_EQ(c.id, p.ids[i]);
      EXPECT_EQ(c.kind, p.kind) << c.id;
      EXPECT_TRUE(c.rect.left >= 0 && c.rect.top >= 0 && c.rect.right <= t->width &&
                  c.rect.bottom <= t->height)
          << c.id << " lies outside the panel";
      for (std::size_t j = 0; j < i; ++j)
        EXPECT_FALSE(overlap(c.rect, t->controls[j].rect)) << c.id << " on " << t->controls[j].id;
      if (!p.texts.empty()) {
        EXPECT_STREQ(c.text, p.texts[i]) << c.id;
      }
      bool enabled = p.enabledOnly.empty();
      for (const std::int32_t id : p.enabledOnly) enabled = enabled || id == c.id;
      EXPECT_EQ((c.style & platform::kControlDisabled) == 0, enabled) << c.id;
    }
  }
}

TEST(PopUpPanels, TheSystemFontChoosesThePaletteAndFontPanels) {
  struct Row {
    std::int32_t fontHeight;
    const char *palette, *smallSizeFonts, *fonts;
  };
  for (const Row& row :
       {Row{18, "PALETTE2", "FONTE21", "FONTE22"}, Row{19, "PALETTE1", "FONTE1", "FONTE2"}}) {
    SCOPED_TRACE(row.fontHeight);
    platform::HeadlessWindows windows;
    platform::SystemMetrics metrics = platform::kHeadlessMetrics;
    metrics.systemFontHeight = row.fontHeight;
    windows.setSystemMetrics(metrics);
    const WindowSet set(windows, shippedPanels(), 'U');
    const PopUpPanels& p = set.popUps;
    EXPECT_EQ(p.largeSystemFont(), row.fontHeight >= 19);
    EXPECT_EQ(windows.window(p.panel(PopUp::Palette)).kind, row.palette);
    EXPECT_EQ(windows.window(p.panel(PopUp::SmallSizeFonts)).kind, row.smallSizeFonts);
    EXPECT_EQ(windows.window(p.panel(PopUp::Fonts)).kind, row.fonts);
    for (int k = 0; k < kPopUpCount; ++k) {
      const platform::HeadlessWindow& w = windows.window(p.panel(static_cast<PopUp>(k)));
      EXPECT_FALSE(w.visible) << w.kind << " is shown at start";
      EXPECT_EQ(w.style & platform::kStyleChild, 0u) << w.kind << " is no pop-up";
      EXPECT_EQ(w.parent, set.mainWindow) << w.kind << " belongs to no main window";
    }
    EXPECT_FALSE(p.anyShown());

    // The animation panel's buttons fill the panel of the font's size: a
    // larger one beside the large font, as its placement says.
    const platform::HeadlessWindow& animations = windows.window(p.panel(PopUp::Animations));
    const platform::Placement size = popUpPlacement(PopUp::Animations, p.largeSystemFont(), {});
    EXPECT_EQ(animations.client, (platform::Rect{0, 0, size.width, size.height}));
    int right = 0, bottom = 0;
    for (const platform::HeadlessControl& c : animations.controls) {
      EXPECT_TRUE(c.rect.left >= 0 && c.rect.top >= 0 && c.rect.right <= size.width &&
                  c.rect.bottom <= size.height)
          << c.id << " lies outside the panel";
      right = std::max(right, c.rect.right);
      bottom = std::max(bottom, c.rect.bottom);
    }
    EXPECT_GT(right, size.width * 9 / 10) << "the buttons leave the panel's right side empty";
    EXPECT_GT(bottom, size.height * 9 / 10) << "the buttons leave the panel's bottom empty";
  }
}

// The first letter of the sixth animation name decides, whatever the rest
// of the name says.
TEST(PopUpPanels, TheSixthAnimationNameChoosesTheAnimationPanel) {
  struct Row {
    const char* sixthAnimation;
    const char* panel;
  };
  for (const Row& row :
       {Row{"Fish", "ANI"}, Row{"Fireworks", "ANI"}, Row{"fun", "ANI"}, Row{"Animal", "ANIOLD"},
        Row{"apple", "ANIOLD"}, Row{"Balloons", "ANID"}, Row{"", "ANID"}}) {
    DisplayProfile profile;
    std::strcpy(profile.animationName[5], row.sixthAnimation);
    const AnimationPictureSet set = animationPictureSetFor(profile);
    EXPECT_STREQ(animationTemplateName(set), row.panel) << row.sixthAnimation;
    platform::HeadlessWindows windows;
    const WindowSet windowSet(windows, shippedPanels(), 'U', {}, "", set);
    EXPECT_EQ(windows.window(windowSet.popUps.panel(PopUp::Animations)).kind, row.panel)
        << row.sixthAnimation;
  }
}

TEST(PopUpPanels, PaletteAndFontButtonsGetTheirBitmaps) {
  testing_support::HeadlessView view;
  const PopUpPanels& p = view.set.popUps;
  const std::int32_t palette[] = {159, 161, 162, 163, 164, 165, 166, 167, 168, 169, 170, 171};
  for (int k = 0; k < 12; ++k) {
    const platform::HeadlessControl& c = view.control(p.panel(PopUp::Palette), 1026 + k);
    EXPECT_EQ(c.picture, palette[k]) << 1026 + k;
    EXPECT_EQ(c.pictureKind, platform::PictureKind::Bitmap) << 1026 + k;
  }
  const std::int32_t smallSize[] = {178, 179, 180, 181, 0};  // 1054 has none
  for (int j = 0; j < 5; ++j)
    EXPECT_EQ(view.control(p.panel(PopUp::SmallSizeFonts), 1050 + j).picture, smallSize[j])
        << 1050 + j;
  const std::int32_t fonts[] = {182, 183, 184, 185, 186, 188, 189, 191, 192, 193};
  for (int j = 0; j < 10; ++j) {
    const platform::HeadlessControl& c = view.control(p.panel(PopUp::Fonts), 1038 + j);
    EXPECT_EQ(c.picture, fonts[j]) << 1038 + j;
    EXPECT_EQ(c.pictureKind, platform::PictureKind::Bitmap) << 1038 + j;
  }
}

TEST(PopUpPanels, TheProfileGreysOutItsMissingColoursAndAspects) {
  testing_support::HeadlessView view;
  DisplayProfile profile;
  for (bool& on : profile.colorEnabled) on = true;
  profile.colorEnabled[3] = profile.colorEnabled[11] = false;
  profile.aspectEnabled[0] = profile.aspectEnabled[1] = true;  // Normal, Wide
  profile.aspectEnabled[2] = false;                            // no Double wide
  profile.shadowEnabled = true;
  enablePopUpsFromProfile(view.set.popUps, profile);

  const PopUpPanels& p = view.set.popUps;
  for (int k = 0; k < 12; ++k)
    EXPECT_EQ(view.control(p.panel(PopUp::Palette), 1026 + k).enabled, k != 3 && k != 11)
        << "colour " << k;
  // Double wide (aspect 2) and Wide double wide (aspect 3) go on all three
  // rows; Wide alone is not enough for Wide double wide.
  const std::int32_t off[] = {1052, 1053, 1040, 1041, 1045, 1046};
  for (const std::int32_t id : kFontButtons) {
    const PopUp panel = id >= 1050 ? PopUp::SmallSizeFonts : PopUp::Fonts;
    bool expected = true;
    for (const std::int32_t o : off) expected = expected && o != id;
    EXPECT_EQ(view.control(p.panel(panel), id).enabled, expected) << id;
  }
}

}  // namespace
}  // namespace orvex
