#include "editor/toolbar/headless_toolbar_view.h"

#include <algorithm>

namespace orvex {

HeadlessList& HeadlessToolbarView::at(ToolbarList list) {
  switch (list) {
    case ToolbarList::Zoom:
      return lists_[0];
    case ToolbarList::Speed:
      return lists_[1];
    case ToolbarList::Mode:
      return lists_[2];
    case ToolbarList::Size:
      break;
  }
  return lists_[3];
}

const HeadlessList& HeadlessToolbarView::list(ToolbarList list) const {
  return const_cast<HeadlessToolbarView*>(this)->at(list);
}

void HeadlessToolbarView::resetList(ToolbarList list) { at(list) = HeadlessList{}; }

bool HeadlessToolbarView::addListItem(ToolbarList list, std::int32_t value, const char* text) {
  HeadlessList& l = at(list);
  if (l.count >= kToolbarListCapacity) return false;
  l.values[l.count] = value;
  l.texts[l.count] = text ? text : "";
  ++l.count;
  return true;
}

void HeadlessToolbarView::selectListValue(ToolbarList list, std::int32_t value) {
  HeadlessList& l = at(list);
  l.selected = -1;
  for (int i = 0; i < l.count; ++i)
    if (l.values[i] == value) {
      l.selected = i;
      return;
    }
}

std::int32_t HeadlessToolbarView::selectedListValue(ToolbarList list) {
  const HeadlessList& l = at(list);
  return l.selected < 0 ? -1 : l.values[l.selected];
}

void HeadlessToolbarView::enableBarButton(std::int32_t id, bool on) {
  std::erase(disabledButtons_, id);
  if (!on) disabledButtons_.push_back(id);
}

bool HeadlessToolbarView::barButtonEnabled(std::int32_t id) const {
  return std::find(disabledButtons_.begin(), disabledButtons_.end(), id) == disabledButtons_.end();
}

}  // namespace orvex
