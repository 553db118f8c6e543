#pragma once
// Which template each bar and panel is made from, and making a panel from
// the templates the program read at start-up (the resource folder's
// panels/*.panel files). The bars come in two variants by the height of
// the system font, the message bar in two more by language.
#include <cstdint>

#include "editor/glyphs/led_preview.h"
#include "platform/panel_templates.h"
#include "platform/window.h"

namespace orvex {

// From this height of the system font on, the large-font templates are used.
constexpr std::int32_t kLargeSystemFontHeight = 19;

bool isLargeSystemFont(std::int32_t systemFontHeight);

// "SELECT" or "SELECT2", with an I after SELECT when the language is not
// English: that bar's Send All shows a picture instead of its caption.
const char* messageBarTemplateName(std::int32_t systemFontHeight, char countryLetter);
// "SETOOL" or "SETOOL2".
const char* toolbarTemplateName(std::int32_t systemFontHeight);
// The colour palette: "PALETTE1" or "PALETTE2"; the font panel of the
// 5-row size: "FONTE1" or "FONTE21"; of the other sizes: "FONTE2" or
// "FONTE22".
const char* paletteTemplateName(std::int32_t systemFontHeight);
const char* smallSizeFontsTemplateName(std::int32_t systemFontHeight);
const char* fontsTemplateName(std::int32_t systemFontHeight);
// The animation panel that goes with the profile's animations: "ANIOLD"
// for picture set A, "ANI" for set F, "ANID" (Welcome, time and date only)
// for a profile with neither.
const char* animationTemplateName(AnimationPictureSet pictureSet);

// The dialog made from the template of that name; kNoWindow when no panel
// file defined it (the start-up box has said which file was broken).
platform::WindowId createPanel(platform::Windows& windows, const platform::PanelTemplates& panels,
                               const char* name, platform::WindowId owner,
                               platform::DialogPlacement placement,
                               const platform::WindowProcedure& procedure);

}  // namespace orvex
