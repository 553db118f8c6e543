#pragma once
// The three pop-up panels of the attribute toolbar: the colour palette, the
// two font panels (one for the 5-row size, one for the others) and the
// animation panel. They are made once, hidden, as pop-ups owned by the main
// window, in the variants of the system font and of the profile's
// animations, and are only shown and hidden after that: one at a time, at
// the place popUpPlacement gives.
#include <cstdint>

#include "editor/glyphs/led_preview.h"
#include "editor/toolbar/popup_placement.h"
#include "platform/panel_templates.h"
#include "platform/window.h"

namespace orvex {

struct DisplayProfile;

// The palette's buttons: 1026 + k chooses colour index k (0 to 11).
constexpr std::int32_t kFirstPaletteButton = 1026;
constexpr int kPaletteButtonCount = 12;
// The font buttons by position j = 0 to 14: the 5-row panel's aspects 0 to 4,
// then the other panel's aspects 0 to 4 of the size's own face and 0 to 4 of
// its fancy face. Position j chooses aspect j mod 5.
constexpr int kFontButtonCount = 15;
constexpr int kAspectsPerRow = 5;
constexpr std::int32_t kFontButtons[kFontButtonCount] = {
    1050, 1051, 1052, 1053, 1054, 1038, 1039, 1040, 1041, 1042, 1043, 1044, 1045, 1046, 1047};
// The animation panel's buttons by position: animations 0 to 8, then the
// time field and the date field.
constexpr int kAnimationButtonCount = 11;
constexpr int kTimeFieldPosition = 9, kDateFieldPosition = 10;
constexpr std::int32_t kAnimationButtons[kAnimationButtonCount] = {
    1063, 1055, 1056, 1057, 1058, 1059, 1060, 1061, 1062, 1064, 1065};

// The position of `id` in `buttons`, -1 when it is none of them.
template <int N>
constexpr int buttonPosition(const std::int32_t (&buttons)[N], std::int32_t id) {
  for (int j = 0; j < N; ++j)
    if (buttons[j] == id) return j;
  return -1;
}

class PopUpPanels {
 public:
  // Makes the four panels from `panels`, hidden, owned by `owner`, with
  // `procedure` as their dialog procedure, and gives the palette and font
  // buttons their pictures. A panel whose template is missing is left out.
  PopUpPanels(platform::Windows& windows, const platform::PanelTemplates& panels,
              platform::WindowId owner, AnimationPictureSet animations,
              const platform::WindowProcedure& procedure);
  PopUpPanels(const PopUpPanels&) = delete;
  PopUpPanels& operator=(const PopUpPanels&) = delete;

  platform::WindowId panel(PopUp popUp) const { return panels_[static_cast<int>(popUp)]; }
  // The font panel that 1082 opens: the 5-row one for size slot 0.
  static PopUp currentFontPanel(std::int32_t penSize) {
    return penSize == 0 ? PopUp::SmallSizeFonts : PopUp::Fonts;
  }

  // Places and shows `popUp` and hides the others.
  void open(PopUp popUp, const PopUpAnchor& anchor);
  void hide(PopUp popUp);
  void hideFontPanels();
  void hideAll();
  // Moves each shown pop-up to its place, after the main window moved or
  // changed its size.
  void follow(const PopUpAnchor& anchor);

  bool shown(PopUp popUp) const { return shown_[static_cast<int>(popUp)]; }
  bool paletteShown() const { return shown(PopUp::Palette); }
  bool fontPanelShown() const { return shown(PopUp::SmallSizeFonts) || shown(PopUp::Fonts); }
  bool animationPanelShown() const { return shown(PopUp::Animations); }
  bool anyShown() const { return paletteShown() || fontPanelShown() || animationPanelShown(); }
  bool largeSystemFont() const { return largeSystemFont_; }

  // The window system the panels live on.
  platform::Windows& windows() const { return windows_; }

  // Enables a palette button, and a font button on whichever font panel
  // holds it.
  void enablePaletteButton(std::int32_t id, bool on);
  void enableFontButton(std::int32_t id, bool on);

 private:
  platform::Windows& windows_;
  bool largeSystemFont_;
  platform::WindowId panels_[kPopUpCount];
  bool shown_[kPopUpCount] = {};
};

// The palette buttons of the colour slots the profile does not offer, and the
// font buttons of the aspects it does not offer, greyed out: Normal, Wide,
// Double wide and Shadow by their keys, Wide double wide unless both Wide and
// Double wide are offered.
void enablePopUpsFromProfile(PopUpPanels& popUps, const DisplayProfile& profile);

}  // namespace orvex
