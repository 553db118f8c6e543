#pragma once
// The toolbar's state without panels: what a test or a tool reads back.
#include <string>
#include <vector>

#include "editor/toolbar/toolbar_view.h"

namespace orvex {

struct HeadlessList {
  std::int32_t count = 0;
  std::int32_t values[kToolbarListCapacity] = {};
  std::string texts[kToolbarListCapacity];
  std::int32_t selected = -1;  // item position, -1: none
};

class HeadlessToolbarView final : public ToolbarView {
 public:
  void repaintToolbar() override { ++toolbarRepaints; }
  void repaintMessageNumber() override { ++messageNumberRepaints; }
  void enableModeList(bool on) override { modeListEnabled = on; }
  void enableBarButton(std::int32_t id, bool on) override;
  void showHeaderIcon(bool hasHeader) override { headerIconShown = hasHeader; }
  void showOnOffIcon(bool on) override { onOffIconOn = on; }
  bool barButtonEnabled(std::int32_t id) const;
  void showFlashIcon(bool on) override { flashIconOn = on; }
  void showJustification(std::int32_t justify) override { justification = justify; }
  void resetList(ToolbarList list) override;
  bool addListItem(ToolbarList list, std::int32_t value, const char* text) override;
  void selectListValue(ToolbarList list, std::int32_t value) override;
  std::int32_t selectedListValue(ToolbarList list) override;

  const HeadlessList& list(ToolbarList list) const;

  int toolbarRepaints = 0;
  int messageNumberRepaints = 0;
  bool modeListEnabled = true;
  bool flashIconOn = false;
  bool headerIconShown = false;  // the header-present picture
  bool onOffIconOn = true;       // the green light
  std::int32_t justification = 0;

 private:
  HeadlessList& at(ToolbarList list);
  HeadlessList lists_[4];
  // Bar buttons that are disabled; every other one is enabled.
  std::vector<std::int32_t> disabledButtons_;
};

}  // namespace orvex
