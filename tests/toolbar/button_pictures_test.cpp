#include "editor/toolbar/button_pictures.h"

#include <gtest/gtest.h>

#include "editor/toolbar/toolbar_controls.h"
#include "tests/support/headless_view.h"

namespace orvex {
namespace {

struct Expected {
  bool onMessageBar;
  std::int32_t button;
  std::int32_t icon;
};

// Every picture button of the two bars and the icon it starts with.
constexpr Expected kStartPictures[] = {
    {true, kOnOffButton, 135},       {true, kFirstButton, 137},
    {true, kPreviousButton, 138},    {true, kNextButton, 139},
    {true, kLastButton, 140},        {true, kNewButton, 194},
    {true, kPreviewButton, 145},     {false, kCutButton, 142},
    {false, kCopyButton, 143},       {false, kPasteButton, 144},
    {false, kHeaderButton, 195},     {false, kAnimationButton, 150},
    {false, kAlignLeftButton, 151},  {false, kAlignCentreButton, 152},
    {false, kAlignRightButton, 153}, {false, kTextStyleButton, 174},
    {false, kTextColourButton, 156}, {false, kFlashButton, 157},
};

TEST(ButtonPictures, EveryButtonOfBothBarsGetsItsIcon) {
  testing_support::HeadlessView view;
  setButtonPictures(view.toolbar, 'U');
  for (const Expected& e : kStartPictures) {
    const platform::HeadlessControl& c =
        e.onMessageBar ? view.messageBarControl(e.button) : view.toolbarControl(e.button);
    EXPECT_EQ(c.picture, e.icon) << e.button;
    EXPECT_EQ(c.pictureKind, platform::PictureKind::Icon) << e.button;
  }
}

TEST(ButtonPictures, SendAllShowsItsPictureOnlyWhereTheBarIsNotEnglish) {
  struct Row {
    const char* name;
    char country;
    std::int32_t picture;
  };
  const Row rows[] = {
      {"EnglishKeepsTheCaption", 'U', 0},
      {"GermanShowsThePicture", 'G', 175},
      {"FrenchShowsThePicture", 'F', 175},
  };
  for (const Row& row : rows) {
    testing_support::HeadlessView view;
    setButtonPictures(view.toolbar, row.country);
    const platform::HeadlessControl& sendAll = view.messageBarControl(kSendAllButton);
    EXPECT_EQ(sendAll.picture, row.picture) << row.name;
    EXPECT_EQ(sendAll.text, "Send All") << row.name;
  }
}

}  // namespace
}  // namespace orvex
