#include "editor/toolbar/toolbar_controls.h"

namespace orvex {

namespace {

constexpr std::int32_t kFirstMessageBarControl = 1071;
constexpr std::int32_t kLastMessageBarControl = 1078;

std::int32_t idOf(ToolbarList list) { return static_cast<std::int32_t>(list); }

}  // namespace

platform::WindowId ToolbarControls::barOf(std::int32_t id) const {
  return id >= kFirstMessageBarControl && id <= kLastMessageBarControl ? messageBar_ : toolbar_;
}

void ToolbarControls::repaintToolbar() { windows_.invalidateAll(toolbar_, true); }

void ToolbarControls::repaintMessageNumber() {
  windows_.invalidate(messageBar_, kMessageNumberField, true);
}

void ToolbarControls::enableModeList(bool on) {
  windows_.enableControl(toolbar_, idOf(ToolbarList::Mode), on);
}

void ToolbarControls::enableBarButton(std::int32_t id, bool on) {
  windows_.enableControl(barOf(id), id, on);
}

void ToolbarControls::showIcon(std::int32_t id, std::int32_t icon) {
  windows_.setControlPicture(barOf(id), id, platform::PictureKind::Icon, icon);
}

void ToolbarControls::showHeaderIcon(bool hasHeader) {
  showIcon(kHeaderButton, hasHeader ? kHeaderIcon : kNoHeaderIcon);
}

void ToolbarControls::showOnOffIcon(bool on) {
  showIcon(kOnOffButton, on ? kMessageOnIcon : kMessageOffIcon);
}

void ToolbarControls::showFlashIcon(bool on) {
  showIcon(kFlashButton, on ? kFlashOnIcon : kFlashOffIcon);
}

void ToolbarControls::showJustification(std::int32_t justify) {
  windows_.pressControl(toolbar_, kAlignLeftButton, justify == 1);
  windows_.pressControl(toolbar_, kAlignCentreButton, justify == 0);
}

void ToolbarControls::resetList(ToolbarList list) { windows_.resetComboList(toolbar_, idOf(list)); }

bool ToolbarControls::addListItem(ToolbarList list, std::int32_t value, const char* text) {
  const std::int32_t count = windows_.comboItemCount(toolbar_, idOf(list));
  if (count < 0 || count >= kToolbarListCapacity) return false;
  return windows_.addComboItem(toolbar_, idOf(list), text, value) >= 0;
}

void ToolbarControls::selectListValue(ToolbarList list, std::int32_t value) {
  const std::int32_t id = idOf(list);
  const std::int32_t count = windows_.comboItemCount(toolbar_, id);
  std::int32_t position = -1;
  for (std::int32_t i = 0; i < count && position < 0; ++i)
    if (windows_.comboItemValue(toolbar_, id, i) == value) position = i;
  windows_.selectComboItem(toolbar_, id, position);
}

std::int32_t ToolbarControls::selectedListValue(ToolbarList list) {
  const std::int32_t id = idOf(list);
  const std::int32_t position = windows_.selectedComboItem(toolbar_, id);
  return position < 0 ? -1 : windows_.comboItemValue(toolbar_, id, position);
}

}  // namespace orvex
