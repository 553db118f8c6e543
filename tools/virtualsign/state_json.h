#pragma once
// The sign's state as JSON, for tests and for a look at what the sign holds:
//
// {
//   "packets": {"received": 1, "accepted": 1, "rejected": 0, "signatureQueries": 0},
//   "lastPacket": {"number": 1, "kind": "send-all", "accepted": true, "reason": ""},
//   "memoryConfiguration": [{"label": "A", "size": 121}],
//   "textFiles": {"A": {"length": 12, "hex": "1B30621C...", "text": "<1B>0b<1C>1...",
//                       "configuredSize": 121}},
//   "runSequence": ["A"],
//   "clock": {"time": {"hour": 12, "minute": 30},
//             "date": {"month": 6, "day": 15, "year": 99}, "format": "S"}
// }
//
// What was never set is null ("lastPacket" before the first packet, the
// memory configuration, the run sequence, the time, the date, the format);
// "configuredSize" is null for a file whose label the memory configuration
// does not name. Only the files that are present are listed.
#include <nlohmann/json.hpp>

#include "signmodel/sign_state.h"

namespace virtualsign {

nlohmann::json stateJson(const SignState& state);

}  // namespace virtualsign
