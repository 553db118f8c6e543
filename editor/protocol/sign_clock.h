#pragma once
// The sign's clock blocks of a send-all.
//
//   12:30 on 15 June 1999:
//   time block  02 45 20 31 32 33 30 03   STX "E " "1230" ETX
//   date block  02 45 3B 30 36 31 35 39 39 03   STX "E;" "061599" ETX

#include "platform/clock.h"

namespace orvex {

struct SignProtocol;

// Writes the local time of `clock` (hour, minute) and date (month, day, the
// year's last two digits) into the protocol's time and date blocks, two
// decimal digits each.
void setClock(SignProtocol& protocol, platform::Clock& clock);

}  // namespace orvex
