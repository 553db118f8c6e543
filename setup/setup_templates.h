#pragma once
// The two pages of the configuration utility: the port page (dialog 102)
// and the display page (dialog 129), with the identifiers of their
// controls. The order of the controls is the Tab order.
#include <cstdint>

#include "platform/dialogs.h"

namespace orvex::setup {

// Labels have no identifier of their own.
constexpr std::int32_t kLabel = -1;

// Both pages.
constexpr std::int32_t kCancelButton = 1009;
constexpr std::int32_t kShownText = 1004;  // disabled: page 1 the display, page 2 the port

// Page 1.
constexpr std::int32_t kComList = 1000;
constexpr std::int32_t kNextButton = 1001;
// The serial device of the chosen COM port: the devices found, and the path
// itself, which the user may also type.
constexpr std::int32_t kDeviceList = 1010;
constexpr std::int32_t kDevicePath = 1011;

// Page 2.
constexpr std::int32_t kDisplayList = 1003;
constexpr std::int32_t kBackButton = 1006;
constexpr std::int32_t kOkButton = 1007;
constexpr std::int32_t kDetectButton = 1008;

extern const platform::DialogTemplate kPortPage;
extern const platform::DialogTemplate kDisplayPage;

}  // namespace orvex::setup
