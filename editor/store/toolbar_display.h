#pragma once
// What the message store needs shown on the attribute toolbar and the
// message bar: the pen's state on the buttons and lists, the message's
// on/off light and header, and repaints. Declared here, on the store's side,
// so that the store never includes the toolbar; the toolbar implements it.
#include <cstdint>

namespace orvex {

// The four lists of the toolbar, by control identifier.
enum class ToolbarList : std::int32_t { Zoom = 1000, Speed = 1001, Mode = 1002, Size = 1020 };

// Buttons that the store enables and disables, by control identifier.
constexpr std::int32_t kOnOffButton = 1071;   // message bar: the message's on/off light
constexpr std::int32_t kHeaderButton = 1088;  // attribute toolbar: header editing

class ToolbarDisplay {
 public:
  virtual ~ToolbarDisplay() = default;

  // Repaints the attribute toolbar.
  virtual void repaintToolbar() = 0;
  // Repaints the message number field of the message bar.
  virtual void repaintMessageNumber() = 0;

  virtual void enableModeList(bool on) = 0;
  // Enables or disables the button of that identifier, on whichever bar
  // holds it.
  virtual void enableBarButton(std::int32_t id, bool on) = 0;
  // The header button shows whether the current message has a header; the
  // on/off light shows green while the message is on.
  virtual void showHeaderIcon(bool hasHeader) = 0;
  virtual void showOnOffIcon(bool on) = 0;
  // The flash button shows the flashing picture when on.
  virtual void showFlashIcon(bool on) = 0;
  // The left button is pressed for justification 1, the centre one for 0.
  virtual void showJustification(std::int32_t justify) = 0;
  // Selects the first item of that value, or none when no item has it.
  virtual void selectListValue(ToolbarList list, std::int32_t value) = 0;
};

}  // namespace orvex
