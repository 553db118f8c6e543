// The colour palette's swatches name their colours in their tips, as the
// profile names them, so that the two greens and the two oranges can be
// told apart.
#include <gtest/gtest.h>

#include <string>

#include "editor/toolbar/popup_panels.h"
#include "editor/toolbar/toolbar_controls.h"
#include "tests/support/headless_editor.h"

namespace orvex {
namespace {

struct SwatchTips : ::testing::Test, testing_support::HeadlessEditor<> {
  void SetUp() override {
    ASSERT_TRUE(startWith([](std::string& ini) { replace(ini, "COM=1", "COM=0"); }));
    boxes.clearLog();
    ASSERT_TRUE(windows.userClicks(set().toolbarBar, kTextColourButton));
    settle();
    ASSERT_TRUE(set().popUps.paletteShown());
  }
  // The pointer rests on the swatch of colour slot k for a tick.
  void restOn(int k) {
    platform::Rect r;
    ASSERT_TRUE(windows.controlScreenRect(set().popUps.panel(PopUp::Palette),
                                          kFirstPaletteButton + k, r));
    windows.setPointerPosition({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    ASSERT_TRUE(windows.timerTick(set().mainWindow));
    settle();
  }
  bool tipShown() { return windows.window(run->screen().tips.tipWindow).visible; }
  std::string tip() { return shownTipText(run->screen().tips); }
};

TEST_F(SwatchTips, EachSwatchSaysItsColoursNameAndThePaletteStaysOpen) {
  const struct {
    int slot;
    const char* name;
  } swatches[] = {{2, "Green"}, {3, "Dark green"}, {5, "Orange"}, {7, "Amber"}, {4, "Yellow"}};
  for (const auto& s : swatches) {
    restOn(s.slot);
    EXPECT_TRUE(tipShown()) << s.name;
    EXPECT_EQ(tip(), s.name);
  }
  EXPECT_TRUE(set().popUps.paletteShown());
  // Off the swatches the tip goes.
  windows.setPointerPosition({0, 0});
  ASSERT_TRUE(windows.timerTick(set().mainWindow));
  settle();
  EXPECT_FALSE(tipShown());
}

}  // namespace
}  // namespace orvex
