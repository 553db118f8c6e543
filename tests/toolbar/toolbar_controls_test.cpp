#include "editor/toolbar/toolbar_controls.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/support/headless_view.h"

namespace orvex {
namespace {

// The bars as headless dialogs; the view fails the test when the toolbar
// addresses a control that its bar does not hold.
struct ToolbarControlsTest : ::testing::Test {
  testing_support::HeadlessView view;
  ToolbarControls& toolbar = view.toolbar;
  platform::HeadlessWindows& windows = view.windows;

  const platform::HeadlessControl& sizeList() {
    return view.toolbarControl(static_cast<std::int32_t>(ToolbarList::Size));
  }
};

TEST_F(ToolbarControlsTest, AListHoldsFortyItemsAndRefusesTheNext) {
  for (int i = 0; i < kToolbarListCapacity; ++i)
    ASSERT_TRUE(toolbar.addListItem(ToolbarList::Size, i, "x")) << i;
  EXPECT_FALSE(toolbar.addListItem(ToolbarList::Size, 99, "x"));
  EXPECT_EQ(sizeList().items.size(), static_cast<std::size_t>(kToolbarListCapacity));
  toolbar.resetList(ToolbarList::Size);
  EXPECT_TRUE(sizeList().items.empty());
  EXPECT_TRUE(toolbar.addListItem(ToolbarList::Size, 1, "7"));
}

TEST_F(ToolbarControlsTest, SelectingAValueTakesTheFirstItemOfItOrNone) {
  for (int value : {0, 1, 8, 1}) toolbar.addListItem(ToolbarList::Size, value, "");
  struct Row {
    const char* name;
    std::int32_t value;
    std::int32_t position;
  };
  const Row rows[] = {
      {"ValueMapsToItsPositionNotItsNumber", 8, 2},
      {"FirstOfTwoItemsOfTheValue", 1, 1},
      {"ValueOfNoItemSelectsNone", 4, -1},
      {"NoneIsNotLeftOverFromBefore", 0, 0},
  };
  for (const Row& row : rows) {
    toolbar.selectListValue(ToolbarList::Size, row.value);
    EXPECT_EQ(sizeList().selected, row.position) << row.name;
    EXPECT_EQ(toolbar.selectedListValue(ToolbarList::Size), row.position < 0 ? -1 : row.value)
        << row.name;
  }
}

TEST_F(ToolbarControlsTest, StatesShowAsTheButtonsPictures) {
  struct Row {
    const char* name;
    std::function<void(bool)> show;
    platform::WindowId bar;
    std::int32_t button;
    std::int32_t on, off;
  };
  const Row rows[] = {
      {"OnOffLightGreenWhileOn", [&](bool on) { toolbar.showOnOffIcon(on); }, view.set.messageBar,
       kOnOffButton, 135, 196},
      {"HeaderPictureWhileThereIsOne", [&](bool on) { toolbar.showHeaderIcon(on); },
       view.set.toolbarBar, kHeaderButton, 195, 146},
      {"FlashPictureWhileOn", [&](bool on) { toolbar.showFlashIcon(on); }, view.set.toolbarBar,
       kFlashButton, 197, 157},
  };
  for (const Row& row : rows) {
    for (bool on : {true, false}) {
      row.show(on);
      const platform::HeadlessControl& c = view.control(row.bar, row.button);
      EXPECT_EQ(c.picture, on ? row.on : row.off) << row.name << " " << on;
      EXPECT_EQ(c.pictureKind, platform::PictureKind::Icon) << row.name;
    }
  }
}

TEST_F(ToolbarControlsTest, ButtonsAreEnabledOnTheBarThatHoldsThem) {
  toolbar.enableBarButton(kOnOffButton, false);
  toolbar.enableBarButton(kHeaderButton, false);
  toolbar.enableModeList(false);
  EXPECT_FALSE(view.messageBarControl(kOnOffButton).enabled);
  EXPECT_FALSE(view.toolbarControl(kHeaderButton).enabled);
  EXPECT_FALSE(view.modeListEnabled());
  toolbar.enableBarButton(kOnOffButton, true);
  EXPECT_TRUE(view.messageBarControl(kOnOffButton).enabled);
  EXPECT_FALSE(view.toolbarControl(kHeaderButton).enabled);
}

TEST_F(ToolbarControlsTest, JustificationPressesOneAlignmentButton) {
  for (std::int32_t justify : {1, 0, 1}) {
    toolbar.showJustification(justify);
    EXPECT_EQ(view.justification(), justify);
  }
}

TEST_F(ToolbarControlsTest, RepaintsAskTheBarsToPaint) {
  toolbar.repaintMessageNumber();
  EXPECT_EQ(view.messageNumberRepaints(), 1);
  EXPECT_FALSE(view.toolbarRepainted());  // the message number lies on the message bar
  toolbar.repaintToolbar();
  EXPECT_TRUE(view.toolbarRepainted());
}

}  // namespace
}  // namespace orvex
