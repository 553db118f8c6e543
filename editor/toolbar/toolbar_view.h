#pragma once
// What the rest of the editor shows on the attribute toolbar and the message
// bar: the pen's state on the buttons, the four lists and their selections,
// and repaints. The desktop backend maps it onto the toolbar panels; the
// headless one keeps the state for tests and tools.
#include <cstdint>

namespace orvex {

// The four lists of the toolbar, by control identifier.
enum class ToolbarList : std::int32_t { Zoom = 1000, Speed = 1001, Mode = 1002, Size = 1020 };

constexpr int kToolbarListCapacity = 40;  // items a list can hold

// Buttons that other parts enable and disable, by control identifier.
constexpr std::int32_t kOnOffButton = 1071;   // message bar: the message's on/off light
constexpr std::int32_t kHeaderButton = 1088;  // attribute toolbar: header editing

class ToolbarView {
 public:
  virtual ~ToolbarView() = default;

  // Repaints the attribute toolbar.
  virtual void repaintToolbar() = 0;
  // Repaints the message number field of the message bar.
  virtual void repaintMessageNumber() = 0;

  virtual void enableModeList(bool on) = 0;
  // Enables or disables the control of that identifier on the attribute
  // toolbar and the message bar.
  virtual void enableBarButton(std::int32_t id, bool on) = 0;
  // The header button shows whether the current message has a header; the
  // on/off light shows green while the message is on.
  virtual void showHeaderIcon(bool hasHeader) = 0;
  virtual void showOnOffIcon(bool on) = 0;
  // The flash button shows the flashing picture when on.
  virtual void showFlashIcon(bool on) = 0;
  // The left button is pressed for justification 1, the centre one for 0.
  virtual void showJustification(std::int32_t justify) = 0;

  // Each list maps item positions to values. resetList empties it; addListItem
  // appends an item and is refused (false) when the list is full.
  virtual void resetList(ToolbarList list) = 0;
  virtual bool addListItem(ToolbarList list, std::int32_t value, const char* text) = 0;
  // Selects the first item of that value, or none when no item has it.
  virtual void selectListValue(ToolbarList list, std::int32_t value) = 0;
  // The value of the selected item, -1 when none is selected.
  virtual std::int32_t selectedListValue(ToolbarList list) = 0;
};

}  // namespace orvex
