#pragma once
// The encoded text of a text file in the user's words: every control code
// the sign reads spelled out, the characters as they are.
//
//   1B 30 62 1C 31 07 30 1A 33 17 48 49
//   <position 0> <mode Hold> <colour Red> <flash off> <font 3> <speed 3> HI
#include <string>

#include "signmodel/sign_wire.h"

namespace virtualsign {

std::string spelledText(Bytes text);

// "1st", "2nd", "3rd", "4th", ...
std::string ordinal(int n);

}  // namespace virtualsign
