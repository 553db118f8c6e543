#include "editor/toolbar/bar_changes.h"

#include "editor/store/message_store.h"
#include "editor/store/view_changes.h"
#include "editor/toolbar/toolbar_controls.h"

namespace orvex {

void showBarChanges(ToolbarControls& toolbar, const MessageStore& store,
                    const ViewChanges& changes) {
  if (changes.toolbarRepaint) toolbar.repaintToolbar();
  if (changes.sizeShown) toolbar.selectListValue(ToolbarList::Size, store.penSize);
  if (changes.modeChoice != kUnchanged) toolbar.enableModeList(changes.modeChoice != 0);
  if (changes.penShown) {
    toolbar.showFlashIcon(store.penFlash != 0);
    toolbar.showJustification(store.penJustify);
  }
  if (changes.modeShown != kUnchanged)
    toolbar.selectListValue(ToolbarList::Mode, changes.modeShown);
  if (changes.speedShown != kUnchanged)
    toolbar.selectListValue(ToolbarList::Speed, changes.speedShown);
  if (changes.onOffShown) toolbar.showOnOffIcon(messageIsOn(store));
  if (changes.onOffUsable != kUnchanged)
    toolbar.enableBarButton(kOnOffButton, changes.onOffUsable != 0);
  if (changes.headerShown != kUnchanged) toolbar.showHeaderIcon(changes.headerShown != 0);
  if (changes.headerUnusable) toolbar.enableBarButton(kHeaderButton, false);
  if (changes.statusChanged) toolbar.repaintMessageNumber();
}

}  // namespace orvex
