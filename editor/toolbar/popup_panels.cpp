#include "editor/toolbar/popup_panels.h"

#include <vector>

#include "editor/config/settings.h"
#include "editor/toolbar/panel_variants.h"

namespace orvex {
namespace {

// The bitmaps of the palette's buttons, colour 0 to 11, and of the font
// buttons by position; the 5-row panel's Shadow button (position 4) has none.
constexpr std::int32_t kPaletteBitmaps[kPaletteButtonCount] = {159, 161, 162, 163, 164, 165,
                                                               166, 167, 168, 169, 170, 171};
constexpr std::int32_t kFontBitmaps[kFontButtonCount] = {178, 179, 180, 181, 0,   182, 183, 184,
                                                         185, 186, 188, 189, 191, 192, 193};

// The aspect keys of the profile, in the order of aspectEnabled.
constexpr int kNormalKey = 0, kWideKey = 1, kDoubleWideKey = 2;

PopUp fontPanelOf(int position) {
  return position < kAspectsPerRow ? PopUp::SmallSizeFonts : PopUp::Fonts;
}

// The animation panel's templates are laid out for the small system font
// (200 x 150). Beside a large one the panel opens larger (265 x 185), and
// its buttons grow with it, so that their texts in the larger font have
// the room that the larger panel gives.
platform::WindowId createAnimationPanel(platform::Windows& windows,
                                        const platform::PanelTemplates& panels,
                                        AnimationPictureSet animations, bool largeSystemFont,
                                        platform::WindowId owner,
                                        const platform::WindowProcedure& procedure) {
  const platform::DialogTemplate* drawn = panels.find(animationTemplateName(animations));
  if (drawn == nullptr) return platform::kNoWindow;
  const platform::Placement size = popUpPlacement(PopUp::Animations, largeSystemFont, {});
  if (drawn->width <= 0 || drawn->height <= 0 ||
      (size.width == drawn->width && size.height == drawn->height))
    return windows.createDialog(*drawn, owner, platform::DialogPlacement::OwnedPopUp, procedure);
  std::vector<platform::ControlTemplate> controls(drawn->controls.begin(), drawn->controls.end());
  for (platform::ControlTemplate& c : controls) {
    platform::Rect& r = c.rect;
    r = {r.left * size.width / drawn->width, r.top * size.height / drawn->height,
         r.right * size.width / drawn->width, r.bottom * size.height / drawn->height};
  }
  platform::DialogTemplate grown = *drawn;
  grown.width = size.width;
  grown.height = size.height;
  grown.controls = controls;
  return windows.createDialog(grown, owner, platform::DialogPlacement::OwnedPopUp, procedure);
}

}  // namespace

PopUpPanels::PopUpPanels(platform::Windows& windows, const platform::PanelTemplates& panels,
                         platform::WindowId owner, AnimationPictureSet animations,
                         const platform::WindowProcedure& procedure)
    : windows_(windows),
      largeSystemFont_(isLargeSystemFont(windows.systemMetrics().systemFontHeight)) {
  const std::int32_t font = windows.systemMetrics().systemFontHeight;
  const PopUp drawnAsTheyAre[] = {PopUp::Palette, PopUp::SmallSizeFonts, PopUp::Fonts};
  const char* const names[] = {paletteTemplateName(font), smallSizeFontsTemplateName(font),
                               fontsTemplateName(font)};
  for (int p = 0; p < 3; ++p)
    panels_[static_cast<int>(drawnAsTheyAre[p])] = createPanel(
        windows, panels, names[p], owner, platform::DialogPlacement::OwnedPopUp, procedure);
  panels_[static_cast<int>(PopUp::Animations)] =
      createAnimationPanel(windows, panels, animations, largeSystemFont_, owner, procedure);

  const platform::WindowId palette = panel(PopUp::Palette);
  if (palette != platform::kNoWindow)
    for (int k = 0; k < kPaletteButtonCount; ++k)
      windows.setControlPicture(palette, kFirstPaletteButton + k, platform::PictureKind::Bitmap,
                                kPaletteBitmaps[k]);
  for (int j = 0; j < kFontButtonCount; ++j) {
    const platform::WindowId fonts = panel(fontPanelOf(j));
    if (fonts != platform::kNoWindow && kFontBitmaps[j] != 0)
      windows.setControlPicture(fonts, kFontButtons[j], platform::PictureKind::Bitmap,
                                kFontBitmaps[j]);
  }
}

void PopUpPanels::open(PopUp popUp, const PopUpAnchor& anchor) {
  for (int p = 0; p < kPopUpCount; ++p)
    if (p != static_cast<int>(popUp)) hide(static_cast<PopUp>(p));
  const platform::WindowId window = panel(popUp);
  if (window == platform::kNoWindow) return;
  windows_.moveWindow(window, popUpPlacement(popUp, largeSystemFont_, anchor));
  windows_.showWindow(window, true);
  shown_[static_cast<int>(popUp)] = true;
}

void PopUpPanels::hide(PopUp popUp) {
  const platform::WindowId window = panel(popUp);
  if (window != platform::kNoWindow) windows_.showWindow(window, false);
  shown_[static_cast<int>(popUp)] = false;
}

void PopUpPanels::hideFontPanels() {
  hide(PopUp::SmallSizeFonts);
  hide(PopUp::Fonts);
}

void PopUpPanels::hideAll() {
  for (int p = 0; p < kPopUpCount; ++p) hide(static_cast<PopUp>(p));
}

void PopUpPanels::follow(const PopUpAnchor& anchor) {
  for (int p = 0; p < kPopUpCount; ++p)
    if (shown_[p])
      windows_.moveWindow(panels_[p],
                          popUpPlacement(static_cast<PopUp>(p), largeSystemFont_, anchor));
}

void PopUpPanels::enablePaletteButton(std::int32_t id, bool on) {
  const platform::WindowId palette = panel(PopUp::Palette);
  if (palette != platform::kNoWindow) windows_.enableControl(palette, id, on);
}

void PopUpPanels::enableFontButton(std::int32_t id, bool on) {
  const int position = buttonPosition(kFontButtons, id);
  if (position < 0) return;
  const platform::WindowId fonts = panel(fontPanelOf(position));
  if (fonts != platform::kNoWindow) windows_.enableControl(fonts, id, on);
}

void enablePopUpsFromProfile(PopUpPanels& popUps, const DisplayProfile& p) {
  for (int k = 0; k < kPaletteButtonCount; ++k)
    if (!p.colorEnabled[k]) popUps.enablePaletteButton(kFirstPaletteButton + k, false);
  const bool* a = p.aspectEnabled;
  const bool offered[kAspectsPerRow] = {a[kNormalKey], a[kWideKey], a[kDoubleWideKey],
                                        a[kWideKey] && a[kDoubleWideKey], p.shadowEnabled};
  for (int j = 0; j < kFontButtonCount; ++j)
    if (!offered[j % kAspectsPerRow]) popUps.enableFontButton(kFontButtons[j], false);
}

}  // namespace orvex
