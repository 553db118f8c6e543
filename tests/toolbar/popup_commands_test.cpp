// The pop-up panels in the running editor on the headless window system:
// the toolbar's buttons open them where they belong, their buttons set the
// pen and the selection, the lists close the font panels, the main window
// carries them along and takes them away, and the font sample window shows
// the pen.
#include "editor/toolbar/popup_commands.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "editor/render/led_renderer.h"
#include "editor/glyphs/sign_fonts.h"
#include "editor/toolbar/toolbar_controls.h"
#include "platform/headless/headless_canvas.h"
#include "platform/headless/headless_windows.h"
#include "tests/support/headless_editor.h"

namespace orvex {
namespace {

using testing_support::readFile;

constexpr std::int32_t kSizeList = static_cast<std::int32_t>(ToolbarList::Size);
constexpr std::int32_t kSpeedList = static_cast<std::int32_t>(ToolbarList::Speed);
// Items of the OV2416's size list: 5, 7, 10, 16, 15, and 24 where the
// profile offers it.
constexpr int kSize5 = 0, kSize7 = 1, kSize16 = 3, kSize24 = 5;

// The editor started on the shipped OV2416 folder without a COM port, "AB"
// typed and selected. `profileLine`, when given, replaces the line of the
// profile that starts with the same key.
struct Session : testing_support::HeadlessEditor<> {
  explicit Session(const std::string& profileLine = "") {
    EXPECT_TRUE(startWith([&](std::string& ini) {
      replace(ini, "COM=1", "COM=0");
      if (profileLine.empty()) return;
      std::string profile = readFile("OV2416.ini");
      const std::string key = profileLine.substr(0, profileLine.find('=') + 1);
      const std::size_t at = profile.find("\n" + key) + 1;
      profile.replace(at, profile.find('\n', at) - at, profileLine);
      testing_support::writeFile("OV2416.ini", profile);
    }));
    for (const char c : std::string("AB")) windows.userTypesCharacter(c);
    settle();
    store().selAnchor = 0;
    store().selEnd = 2;
  }
  MessageStore& store() { return run->editor().edit.store; }
  const PopUpPanels& popUps() { return set().popUps; }
  platform::WindowId panel(PopUp p) { return popUps().panel(p); }
  bool visible(PopUp p) { return windows.window(panel(p)).visible; }
  void click(platform::WindowId dialog, std::int32_t id) {
    EXPECT_TRUE(windows.userClicks(dialog, id)) << id;
    settle();
  }
  void chooseSize(int position) {
    EXPECT_TRUE(windows.userChoosesItem(set().toolbarBar, kSizeList, position));
    settle();
  }
  platform::Placement expectedPlace(PopUp p) {
    return popUpPlacement(p, popUps().largeSystemFont(), popUpAnchor(run->screen()));
  }
};

struct PopUpsInTheEditor : ::testing::Test {
  testing_support::TestFolder folder;
};

TEST_F(PopUpsInTheEditor, EachToolbarButtonOpensItsPopUpAloneWhereItBelongs) {
  Session x;
  struct Row {
    std::int32_t button;
    PopUp opened;
  };
  for (const Row& row :
       {Row{kTextColourButton, PopUp::Palette}, Row{kTextStyleButton, PopUp::Fonts},
        Row{kAnimationButton, PopUp::Animations}, Row{kTextColourButton, PopUp::Palette}}) {
    SCOPED_TRACE(row.button);
    x.click(x.set().toolbarBar, row.button);
    for (int k = 0; k < kPopUpCount; ++k)
      EXPECT_EQ(x.visible(static_cast<PopUp>(k)), static_cast<PopUp>(k) == row.opened) << k;
    EXPECT_EQ(x.windows.window(x.panel(row.opened)).placement, x.expectedPlace(row.opened));
    EXPECT_EQ(x.popUps().paletteShown(), row.opened == PopUp::Palette);
    EXPECT_EQ(x.popUps().fontPanelShown(), row.opened == PopUp::Fonts);
    EXPECT_EQ(x.popUps().animationPanelShown(), row.opened == PopUp::Animations);
  }
}

TEST_F(PopUpsInTheEditor, Size5OpensTheOneRowFontPanel) {
  Session x;
  x.chooseSize(kSize5);
  EXPECT_EQ(x.store().penSize, 0);
  EXPECT_EQ(x.store().penAspect, 0);
  x.click(x.set().toolbarBar, kTextStyleButton);
  EXPECT_TRUE(x.visible(PopUp::SmallSizeFonts));
  EXPECT_FALSE(x.visible(PopUp::Fonts));
  const platform::Placement at = x.windows.window(x.panel(PopUp::SmallSizeFonts)).placement;
  EXPECT_EQ(at.width, 220);
  EXPECT_EQ(at.height, 57);
}

struct ChoiceRow {
  const char* fault;
  int sizeItem;  // chosen in the size list first
  PopUp panel;   // the pop-up that holds the button
  std::int32_t button;
  int color, font, aspect;  // the pen afterwards, and the selection's characters
  const char* profileLine = "";  // as the Session takes it
};

// Before each choice the pen is colour 0, and the size list's face.
constexpr ChoiceRow kChoices[] = {
    {"palette button is not its colour", kSize7, PopUp::Palette, 1026 + 2, 2, 1, 0},
    {"mix colour not chosen", kSize7, PopUp::Palette, 1035, 9, 1, 0},
    {"auto colour not chosen", kSize7, PopUp::Palette, 1036, 10, 1, 0},
    {"5-row aspect changes the face", kSize5, PopUp::SmallSizeFonts, 1051, 0, 0, 1},
    {"5-row shadow out of reach", kSize5, PopUp::SmallSizeFonts, 1054, 0, 0, 4},
    {"own face row not the size's face", kSize7, PopUp::Fonts, 1039, 0, 1, 1},
    {"fancy row not the fancy face of 7", kSize7, PopUp::Fonts, 1047, 0, 5, 4},
    {"double wide fancy 16 is not slot 6", kSize16, PopUp::Fonts, 1045, 0, 6, 2},
    {"own face of 16 after its fancy face", kSize16, PopUp::Fonts, 1040, 0, 3, 2},
    {"fancy 24 is not slot 7", kSize24, PopUp::Fonts, 1043, 0, 7, 0, "ss24=1"},
};

TEST_F(PopUpsInTheEditor, EachPopUpButtonSetsThePenAndTheSelectionAndClosesItsPanel) {
  for (const ChoiceRow& row : kChoices) {
    SCOPED_TRACE(row.fault);
    Session x(row.profileLine);
    x.chooseSize(row.sizeItem);
    x.store().selAnchor = 0;
    x.store().selEnd = 2;
    x.click(x.set().toolbarBar, row.panel == PopUp::Palette ? kTextColourButton : kTextStyleButton);
    ASSERT_TRUE(x.visible(row.panel));
    x.click(x.panel(row.panel), row.button);
    EXPECT_EQ(x.store().penColor, row.color);
    EXPECT_EQ(x.store().penFont, row.font);
    EXPECT_EQ(x.store().penAspect, row.aspect);
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(x.store().colorFlash[i] & kColorBits, row.color) << i;
      EXPECT_EQ(x.store().font[i], row.font) << i;
      EXPECT_EQ(x.store().aspect[i], row.aspect) << i;
    }
    EXPECT_FALSE(x.visible(row.panel));
    EXPECT_FALSE(x.popUps().anyShown());
    EXPECT_EQ(x.windows.focus(), x.set().mainWindow);
  }
}

TEST_F(PopUpsInTheEditor, AnimationButtonsInsertTheirAnimationTheTimeAndTheDate) {
  struct Row {
    const char* fault;
    std::int32_t button;
    std::uint8_t mark;
    std::uint8_t code;  // the animation's code letter; 0 for a field
  };
  const Row rows[] = {
      {"Welcome is not animation 0", 1063, kAnimationMark, '8'},
      {"last animation not 8", 1062, kAnimationMark, 'V'},
      {"TIME inserts no time field", 1064, kTimeFieldMark, 0},
      {"DATE inserts no date field", 1065, kDateFieldMark, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.fault);
    Session x;
    x.store().selAnchor = x.store().selEnd = x.store().cursor;  // at the end, nothing selected
    x.click(x.set().toolbarBar, kAnimationButton);
    x.click(x.panel(PopUp::Animations), row.button);
    bool found = false;
    for (int i = 0; i < x.store().length; ++i)
      if (x.store().fieldMark[i] == row.mark &&
          (row.code == 0 || x.store().animCode[i] == row.code))
        found = true;
    EXPECT_TRUE(found);
    EXPECT_FALSE(x.visible(PopUp::Animations));
    EXPECT_FALSE(x.popUps().animationPanelShown());
  }
}

TEST_F(PopUpsInTheEditor, EveryToolbarListClosesTheOpenFontPanel) {
  Session x;
  x.click(x.set().toolbarBar, kTextStyleButton);
  ASSERT_TRUE(x.visible(PopUp::Fonts));
  ASSERT_TRUE(x.windows.userChoosesItem(x.set().toolbarBar, kSpeedList, 2));
  x.settle();
  EXPECT_FALSE(x.visible(PopUp::Fonts));
  EXPECT_FALSE(x.popUps().fontPanelShown());

  // Size 5 makes the other font panel the current one; the open one closes
  // all the same.
  x.click(x.set().toolbarBar, kTextStyleButton);
  ASSERT_TRUE(x.visible(PopUp::Fonts));
  x.chooseSize(kSize5);
  EXPECT_FALSE(x.visible(PopUp::Fonts));
  EXPECT_FALSE(x.visible(PopUp::SmallSizeFonts));
  EXPECT_FALSE(x.popUps().fontPanelShown());
}

TEST_F(PopUpsInTheEditor, TheOpenPopUpFollowsTheMainWindowAndGoesWhenItGetsTheFocus) {
  Session x;
  x.click(x.set().toolbarBar, kTextColourButton);
  x.windows.moveWindow(x.set().mainWindow, {300, 200, 600, 450});
  x.settle();
  EXPECT_EQ(x.windows.window(x.panel(PopUp::Palette)).placement, x.expectedPlace(PopUp::Palette));
  EXPECT_EQ(x.windows.window(x.panel(PopUp::Palette)).placement.x, 300 + 300);

  x.windows.setClientSize(x.set().mainWindow, 600, 500);  // only taller: no move
  x.settle();
  EXPECT_EQ(x.windows.window(x.panel(PopUp::Palette)).placement, x.expectedPlace(PopUp::Palette));

  // The focus coming back to the main window closes the pop-up.
  x.windows.setFocus(x.set().toolbarBar);
  x.windows.setFocus(x.set().mainWindow);
  EXPECT_FALSE(x.visible(PopUp::Palette));
  EXPECT_FALSE(x.popUps().anyShown());
}

// The pop-ups never take the keyboard, so the main window may have kept it:
// a click into the text or the main window closes them all the same.
TEST_F(PopUpsInTheEditor, AClickBesideAnOpenPopUpClosesIt) {
  Session x;
  for (const platform::WindowId clicked : {x.set().textWindow, x.set().mainWindow}) {
    x.click(x.set().toolbarBar, kAnimationButton);
    ASSERT_EQ(x.windows.focus(), x.set().mainWindow);
    platform::Message click;
    click.kind = platform::MessageKind::MouseActivate;
    click.window = clicked;
    ASSERT_TRUE(x.windows.postMessage(click));
    x.settle();
    EXPECT_FALSE(x.visible(PopUp::Animations)) << clicked;
    EXPECT_FALSE(x.popUps().anyShown()) << clicked;
  }
}

TEST_F(PopUpsInTheEditor, NearTheScreenBottomThePaletteOpens114PixelsHigher) {
  Session x;
  x.click(x.set().toolbarBar, kTextColourButton);
  const std::int32_t high = x.windows.window(x.panel(PopUp::Palette)).placement.y;
  const PopUpAnchor anchor = popUpAnchor(x.run->screen());
  platform::SystemMetrics metrics = x.windows.systemMetrics();
  metrics.screenHeight = anchor.mainTop + anchor.clientHeight + 79;
  x.windows.setSystemMetrics(metrics);
  x.click(x.set().toolbarBar, kTextColourButton);
  EXPECT_EQ(x.windows.window(x.panel(PopUp::Palette)).placement.y, high - 114);
}

TEST_F(PopUpsInTheEditor, TheSampleShowsAutoColourFromTheThirdEntryOfTheCycle) {
  Session x;
  x.click(x.set().toolbarBar, kTextColourButton);
  x.click(x.panel(PopUp::Palette), 1026 + 10);
  x.windows.paint(x.set().sampleWindow);
  const platform::HeadlessCanvas& fb = *x.windows.window(x.set().sampleWindow).framebuffer;
  EditSession& e = x.run->editor().edit;
  const int p = e.preview.metrics.dotPitch;
  const int a = glyphAdvance(e.fonts, x.store().penFont, 'A', 0);
  const int b = glyphAdvance(e.fonts, x.store().penFont, 'B', 0);
  const int starts[4] = {2, (a + 1) * p + 2, (a + b + 2) * p + 2, fb.width()};
  for (int letter = 0; letter < 3; ++letter) {
    SCOPED_TRACE(letter);
    int lit = 0;
    for (int x = starts[letter]; x < starts[letter + 1]; ++x)
      for (int y = 0; y < fb.height(); ++y) {
        const platform::Rgb c = fb.pixel(x, y);
        if (c == platform::kBlack) continue;
        ++lit;
        ASSERT_EQ(c, e.preview.autoColours.entry[2 + letter]) << x << "," << y;
      }
    EXPECT_GT(lit, 0);
  }
}

// The sample's letters stand where the renderer draws them at the pen's
// places: one dot column apart, two in the double wide aspects.
TEST_F(PopUpsInTheEditor, TheSampleSpacesItsLettersByTheAspect) {
  struct Row {
    const char* fault;
    std::int32_t button;  // on the font panel of size 7
    int gap;              // dot columns between the letters
  };
  for (const Row& row : {Row{"normal letters not one column apart", 1038, 1},
                         Row{"wide letters not one column apart", 1039, 1},
                         Row{"double wide letters overlap", 1040, 2},
                         Row{"wide double wide letters overlap", 1046, 2},
                         Row{"shadow letters not one column apart", 1042, 1}}) {
    SCOPED_TRACE(row.fault);
    Session x;
    x.click(x.set().toolbarBar, kTextStyleButton);
    const int paints = x.windows.window(x.set().sampleWindow).paints;
    x.click(x.panel(PopUp::Fonts), row.button);
    EXPECT_GT(x.windows.window(x.set().sampleWindow).paints, paints);
    const platform::HeadlessCanvas& shown = *x.windows.window(x.set().sampleWindow).framebuffer;

    EditSession& e = x.run->editor().edit;
    const MessageStore& s = x.store();
    platform::HeadlessCanvas expected(shown.width(), shown.height());
    PreviewPaint paint{expected, e.preview, e.fonts, e.profile, e.boxes};
    const int p = e.preview.metrics.dotPitch;
    const int a = glyphAdvance(e.fonts, s.penFont, 'A', s.penAspect);
    const int b = glyphAdvance(e.fonts, s.penFont, 'B', s.penAspect);
    drawSignCharacter(paint, 'A', 2, 6, s.penColor, s.penFont, false, s.penAspect);
    drawSignCharacter(paint, 'B', (a + row.gap) * p + 2, 6, s.penColor, s.penFont, false,
                      s.penAspect);
    drawSignCharacter(paint, 'C', (a + b + 2 * row.gap) * p + 2, 6, s.penColor, s.penFont, false,
                      s.penAspect);
    int differing = 0;
    for (int y = 0; y < shown.height(); ++y)
      for (int x = 0; x < shown.width(); ++x)
        differing += shown.pixel(x, y) != expected.pixel(x, y);
    EXPECT_EQ(differing, 0);
  }
}

TEST_F(PopUpsInTheEditor, TheSizeListRepaintsTheSample) {
  Session x;
  const int paints = x.windows.window(x.set().sampleWindow).paints;
  x.chooseSize(kSize16);
  EXPECT_EQ(x.store().penFont, 3);
  EXPECT_GT(x.windows.window(x.set().sampleWindow).paints, paints);
}

TEST_F(PopUpsInTheEditor, StartUpGreysOutWhatTheProfileLacks) {
  Session x("Double wide=0");
  for (const std::int32_t id : {1052, 1053, 1040, 1041, 1045, 1046})
    EXPECT_FALSE(x.windows.controlEnabled(
        id >= 1050 ? x.panel(PopUp::SmallSizeFonts) : x.panel(PopUp::Fonts), id))
        << id;
  EXPECT_TRUE(x.windows.controlEnabled(x.panel(PopUp::Fonts), 1039));  // Wide stays
  // The OV2416 has no colour 11 ("-").
  EXPECT_FALSE(x.windows.controlEnabled(x.panel(PopUp::Palette), 1037));
  EXPECT_TRUE(x.windows.controlEnabled(x.panel(PopUp::Palette), 1036));
}

}  // namespace
}  // namespace orvex
