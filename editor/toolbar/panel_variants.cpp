#include "editor/toolbar/panel_variants.h"

#include "editor/config/texts.h"

namespace orvex {

bool isLargeSystemFont(std::int32_t systemFontHeight) {
  return systemFontHeight >= kLargeSystemFontHeight;
}

const char* messageBarTemplateName(std::int32_t systemFontHeight, char countryLetter) {
  const bool english = countryLetter == kEnglish;
  if (isLargeSystemFont(systemFontHeight)) return english ? "SELECT" : "SELECTI";
  return english ? "SELECT2" : "SELECTI2";
}

const char* toolbarTemplateName(std::int32_t systemFontHeight) {
  return isLargeSystemFont(systemFontHeight) ? "SETOOL" : "SETOOL2";
}

const char* paletteTemplateName(std::int32_t systemFontHeight) {
  return isLargeSystemFont(systemFontHeight) ? "PALETTE1" : "PALETTE2";
}

const char* smallSizeFontsTemplateName(std::int32_t systemFontHeight) {
  return isLargeSystemFont(systemFontHeight) ? "FONTE1" : "FONTE21";
}

const char* fontsTemplateName(std::int32_t systemFontHeight) {
  return isLargeSystemFont(systemFontHeight) ? "FONTE2" : "FONTE22";
}

const char* animationTemplateName(AnimationPictureSet pictureSet) {
  switch (pictureSet) {
    case AnimationPictureSet::setA:
      return "ANIOLD";
    case AnimationPictureSet::setF:
      return "ANI";
    case AnimationPictureSet::none:
      break;
  }
  return "ANID";
}

platform::WindowId createPanel(platform::Windows& windows, const platform::PanelTemplates& panels,
                               const char* name, platform::WindowId owner,
                               platform::DialogPlacement placement,
                               const platform::WindowProcedure& procedure) {
  const platform::DialogTemplate* panel = panels.find(name);
  if (panel == nullptr) return platform::kNoWindow;
  return windows.createDialog(*panel, owner, placement, procedure);
}

}  // namespace orvex
