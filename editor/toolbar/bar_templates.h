#pragma once
// The templates of the message bar ("SELECT") and the attribute toolbar
// ("SETOOL"): their controls by identifier and kind, in the sizes the main
// window lays them out in (400 x 20 and 330 x 53).
#include "platform/dialogs.h"

namespace orvex {

extern const platform::DialogTemplate kMessageBarTemplate;
extern const platform::DialogTemplate kToolbarTemplate;

}  // namespace orvex
