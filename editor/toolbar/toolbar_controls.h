#pragma once
// The message bar and the attribute toolbar, shown through the controls of
// the two bars' dialogs: lists by their item values, buttons by their
// pictures, pressed state and enabling.
#include <cstdint>

#include "platform/window.h"

namespace orvex {

// The four lists of the toolbar, by control identifier.
enum class ToolbarList : std::int32_t { Zoom = 1000, Speed = 1001, Mode = 1002, Size = 1020 };

// Buttons of the message bar, by control identifier.
constexpr std::int32_t kOnOffButton = 1071;  // the message's on/off light
constexpr std::int32_t kFirstButton = 1072;
constexpr std::int32_t kPreviousButton = 1073;
constexpr std::int32_t kNextButton = 1074;
constexpr std::int32_t kLastButton = 1075;
constexpr std::int32_t kPreviewButton = 1076;
constexpr std::int32_t kSendAllButton = 1077;
constexpr std::int32_t kNewButton = 1078;

// Buttons of the attribute toolbar, by control identifier.
constexpr std::int32_t kHeaderButton = 1088;  // header editing
constexpr std::int32_t kCutButton = 1079;
constexpr std::int32_t kCopyButton = 1080;
constexpr std::int32_t kPasteButton = 1092;
constexpr std::int32_t kAnimationButton = 1089;
constexpr std::int32_t kAlignLeftButton = 1090;
constexpr std::int32_t kAlignCentreButton = 1086;
constexpr std::int32_t kAlignRightButton = 1087;
constexpr std::int32_t kTextStyleButton = 1082;
constexpr std::int32_t kTextColourButton = 1083;
constexpr std::int32_t kFlashButton = 1084;

// Icon resources of the buttons that show a state.
constexpr std::int32_t kMessageOnIcon = 135;   // green light
constexpr std::int32_t kMessageOffIcon = 196;  // red light
constexpr std::int32_t kHeaderIcon = 195;      // the message has a header
constexpr std::int32_t kNoHeaderIcon = 146;
constexpr std::int32_t kFlashOnIcon = 197;
constexpr std::int32_t kFlashOffIcon = 157;

constexpr int kToolbarListCapacity = 40;  // items a list can hold

// The message number field of the message bar, in its client coordinates.
constexpr platform::Rect kMessageNumberField{90, 0, 160, 20};

class ToolbarControls {
 public:
  ToolbarControls(platform::Windows& windows, platform::WindowId messageBar,
                  platform::WindowId toolbar)
      : windows_(windows), messageBar_(messageBar), toolbar_(toolbar) {}

  // Repaints the attribute toolbar, or the message number field of the
  // message bar.
  void repaintToolbar();
  void repaintMessageNumber();
  void enableModeList(bool on);
  // Enables or disables the button of that identifier, on whichever bar
  // holds it.
  void enableBarButton(std::int32_t id, bool on);
  // The header button shows whether the current message has a header; the
  // on/off light shows green while the message is on.
  void showHeaderIcon(bool hasHeader);
  void showOnOffIcon(bool on);
  // The flash button shows the flashing picture when on.
  void showFlashIcon(bool on);
  // The left button is pressed for justification 1, the centre one for 0.
  void showJustification(std::int32_t justify);
  // The button of that identifier shows that icon resource.
  void showIcon(std::int32_t id, std::int32_t icon);
  // Selects the first item of that value, or none when no item has it.
  void selectListValue(ToolbarList list, std::int32_t value);

  // Each list maps item positions to values. resetList empties it; addListItem
  // appends an item and is refused (false) when the list is full.
  void resetList(ToolbarList list);
  bool addListItem(ToolbarList list, std::int32_t value, const char* text);
  // The value of the selected item, -1 when none is selected.
  std::int32_t selectedListValue(ToolbarList list);

  // The bar that holds the control: the message bar holds 1071 to 1078.
  platform::WindowId barOf(std::int32_t id) const;

 private:

  platform::Windows& windows_;
  platform::WindowId messageBar_;
  platform::WindowId toolbar_;
};

}  // namespace orvex
