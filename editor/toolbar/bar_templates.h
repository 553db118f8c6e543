#pragma once
// The templates of the message bar ("SELECT") and the attribute toolbar
// ("SETOOL"): their controls by identifier and kind, in one row each.
#include "platform/dialogs.h"

namespace orvex {

extern const platform::DialogTemplate kMessageBarTemplate;
extern const platform::DialogTemplate kToolbarTemplate;

}  // namespace orvex
