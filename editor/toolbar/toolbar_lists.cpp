#include "editor/toolbar/toolbar_lists.h"

#include "editor/config/settings.h"
#include "editor/toolbar/toolbar_controls.h"
#include "signmodel/text_codes.h"

namespace orvex {
namespace {

// The mode list shows the modes' names by mode index.
static_assert(virtualsign::kModeCodeCount == kModeCount);

constexpr const char* kZoomNames[] = {" 50 %", " 75 %", "100 %"};

// The font keys of the profile, in the order of fontEnabled.
enum FontKey { ss5, ss7, sf7, sf10, ss15, sf15, ss16, sf16, ss24 };

void fillSizes(ToolbarControls& t, const DisplayProfile& p) {
  const bool* f = p.fontEnabled;
  const struct {
    bool offered;
    std::int32_t slot;
    const char* text;
  } sizes[] = {{f[ss5], 0, "5"},
               {f[ss7] || f[sf7], 1, "7"},
               {f[sf10], 2, "10"},
               {f[ss16] || f[sf16], 3, "16"},
               {f[ss15] || f[sf15], 8, "15"},
               {f[ss24], 4, "24"}};
  t.resetList(ToolbarList::Size);
  for (const auto& size : sizes)
    if (size.offered) t.addListItem(ToolbarList::Size, size.slot, size.text);
}

}  // namespace

void fillToolbarLists(ToolbarControls& t, const EditorSettings& settings, const DisplayProfile& p) {
  fillSizes(t, p);
  t.resetList(ToolbarList::Mode);
  for (int mode = 0; mode < kModeCount; ++mode)
    if (p.modeEnabled[mode]) t.addListItem(ToolbarList::Mode, mode, virtualsign::kModeNames[mode]);
  t.resetList(ToolbarList::Speed);
  for (int speed = 0; speed < kSpeedCount; ++speed)
    t.addListItem(ToolbarList::Speed, speed, p.speedText[speed]);
  t.resetList(ToolbarList::Zoom);
  for (int zoom = 0; zoom < 3; ++zoom) t.addListItem(ToolbarList::Zoom, zoom, kZoomNames[zoom]);

  t.selectListValue(ToolbarList::Zoom, settings.zoomIndex);
  t.selectListValue(ToolbarList::Size, 1);
  t.selectListValue(ToolbarList::Speed, 1);
  t.selectListValue(ToolbarList::Mode, 0);
}

void enableToolbarFromProfile(ToolbarControls& t, const DisplayProfile& p) {
  if (p.protocol == 2) t.enableBarButton(kTextStyleButton, false);
  if (!p.justifyLeftEnabled) t.enableBarButton(kAlignLeftButton, false);
  constexpr int kCharacterFlash = 3;  // of aspectEnabled
  if (!p.aspectEnabled[kCharacterFlash]) t.enableBarButton(kFlashButton, false);
}

}  // namespace orvex
