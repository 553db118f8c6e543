#include "tools/signtool/profile_names.h"

#include "editor/app/editor.h"
#include "editor/render/animation_pictures.h"
#include "editor/toolbar/panel_variants.h"
#include "editor/toolbar/popup_panels.h"

namespace signtool {

std::vector<NamedValue> animationNames(const orvex::Editor& e) {
  std::vector<NamedValue> names;
  const platform::DialogTemplate* panel =
      e.panels.find(orvex::animationTemplateName(orvex::animationPictureSetFor(e.edit.profile)));
  if (panel == nullptr) return names;
  for (int button = 0; button < orvex::kAnimationPictureCount; ++button) {
    for (const platform::ControlTemplate& c : panel->controls)
      if (c.id == orvex::kAnimationButtons[button] && !(c.style & platform::kControlDisabled))
        names.push_back({c.text, button});
  }
  return names;
}

}  // namespace signtool
