#include "editor/toolbar/panel_variants.h"

#include "editor/shell/texts.h"

namespace orvex {
namespace {

bool largeFont(std::int32_t systemFontHeight) { return systemFontHeight >= kLargeSystemFontHeight; }

}  // namespace

const char* messageBarTemplateName(std::int32_t systemFontHeight, char countryLetter) {
  const bool english = countryLetter == kEnglish;
  if (largeFont(systemFontHeight)) return english ? "SELECT" : "SELECTI";
  return english ? "SELECT2" : "SELECTI2";
}

const char* toolbarTemplateName(std::int32_t systemFontHeight) {
  return largeFont(systemFontHeight) ? "SETOOL" : "SETOOL2";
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
