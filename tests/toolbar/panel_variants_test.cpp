#include "editor/toolbar/panel_variants.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/app/window_set.h"
#include "editor/toolbar/toolbar_controls.h"
#include "platform/headless/headless_windows.h"
#include "tests/support/shipped_panels.h"

namespace orvex {
namespace {

using platform::DialogTemplate;
using testing_support::shippedPanels;

struct Variant {
  std::int32_t fontHeight;
  char country;
  const char* messageBar;
  const char* toolbar;
};

// 19 pixels is the first large font; only U (English) keeps the caption.
constexpr Variant kVariants[] = {
    {18, 'U', "SELECT2", "SETOOL2"},  {19, 'U', "SELECT", "SETOOL"},
    {18, 'F', "SELECTI2", "SETOOL2"}, {25, 'G', "SELECTI", "SETOOL"},
    {0, 'X', "SELECTI2", "SETOOL2"},
};

TEST(PanelVariants, TheSystemFontAndTheLanguageChooseTheBarsTemplates) {
  for (const Variant& v : kVariants) {
    SCOPED_TRACE(std::to_string(v.fontHeight) + v.country);
    EXPECT_STREQ(messageBarTemplateName(v.fontHeight, v.country), v.messageBar);
    EXPECT_STREQ(toolbarTemplateName(v.fontHeight), v.toolbar);

    // The window set makes its bars from those templates.
    platform::HeadlessWindows windows;
    platform::SystemMetrics metrics = platform::kHeadlessMetrics;
    metrics.systemFontHeight = v.fontHeight;
    windows.setSystemMetrics(metrics);
    const WindowSet set(windows, shippedPanels(), v.country);
    EXPECT_EQ(windows.window(set.messageBar).kind, v.messageBar);
    EXPECT_EQ(windows.window(set.toolbarBar).kind, v.toolbar);
  }
}

TEST(PanelVariants, AMissingTemplateLeavesItsBarOutInsteadOfFailing) {
  platform::PanelTemplates none;
  platform::HeadlessWindows windows;
  const WindowSet set(windows, none, 'U');
  EXPECT_EQ(set.messageBar, platform::kNoWindow);
  EXPECT_EQ(set.toolbarBar, platform::kNoWindow);
  EXPECT_NE(set.mainWindow, platform::kNoWindow);
}

// The shipped bars hold every control the editor addresses, in the size the
// main window lays the bar out in, each inside the bar and none on another
// or on the message number field.
struct ShippedBar {
  const char* name;
  std::int32_t width, height;
  std::vector<std::int32_t> ids;
  const char* sendAllCaption;  // nullptr: the bar has no Send All
};

bool overlap(const platform::Rect& a, const platform::Rect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

TEST(PanelVariants, EveryShippedBarHoldsItsControlsSideBySide) {
  const std::vector<std::int32_t> messageBar = {kOnOffButton,   kFirstButton,  kPreviousButton,
                                                kNextButton,    kLastButton,   kNewButton,
                                                kPreviewButton, kSendAllButton};
  std::vector<std::int32_t> toolbar = {kCutButton,         kCopyButton,       kPasteButton,
                                       kHeaderButton,      kAnimationButton,  kAlignLeftButton,
                                       kAlignCentreButton, kAlignRightButton, kTextStyleButton,
                                       kTextColourButton,  kFlashButton};
  for (const ToolbarList list :
       {ToolbarList::Zoom, ToolbarList::Speed, ToolbarList::Mode, ToolbarList::Size})
    toolbar.push_back(static_cast<std::int32_t>(list));
  const ShippedBar bars[] = {
      {"SELECT", 400, 20, messageBar, "Send All"}, {"SELECT2", 400, 20, messageBar, "Send All"},
      {"SELECTI", 400, 20, messageBar, ""},        {"SELECTI2", 400, 20, messageBar, ""},
      {"SETOOL", 330, 53, toolbar, nullptr},       {"SETOOL2", 330, 53, toolbar, nullptr},
  };
  for (const ShippedBar& bar : bars) {
    SCOPED_TRACE(bar.name);
    const DialogTemplate* t = shippedPanels().find(bar.name);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->width, bar.width);
    EXPECT_EQ(t->height, bar.height);
    ASSERT_EQ(t->controls.size(), bar.ids.size());
    for (std::size_t i = 0; i < t->controls.size(); ++i) {
      const platform::ControlTemplate& c = t->controls[i];
      EXPECT_EQ(c.id, bar.ids[i]);
      EXPECT_TRUE(c.rect.left >= 0 && c.rect.top >= 0 && c.rect.right <= t->width &&
                  c.rect.bottom <= t->height)
          << c.id << " lies outside the bar";
      if (bar.sendAllCaption != nullptr) {
        EXPECT_FALSE(overlap(c.rect, kMessageNumberField)) << c.id << " covers the number";
      }
      for (std::size_t j = 0; j < i; ++j)
        EXPECT_FALSE(overlap(c.rect, t->controls[j].rect)) << c.id << " on " << t->controls[j].id;
      if (c.id == kSendAllButton) {
        EXPECT_STREQ(c.text, bar.sendAllCaption);
      }
      if (c.id == kAlignRightButton) {
        EXPECT_NE(c.style & platform::kControlDisabled, 0u);
      }
    }
  }
}

TEST(PanelVariants, TheTipWindowShips) {
  const DialogTemplate* tips = shippedPanels().find("TIPS");
  ASSERT_NE(tips, nullptr);
  EXPECT_TRUE(tips->controls.empty());
}

}  // namespace
}  // namespace orvex
