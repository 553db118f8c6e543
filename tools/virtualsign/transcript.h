#pragma once
// The readable account of one packet, as appended to the transcript file:
//
//   packet 1: accepted, send-all, 90 bytes, checksums
//     block 1 at byte 4: memory configuration: A size 0079 (121); checksum 0301 ok
//     block 2 at byte 23: time 12:30; checksum 0130 ok
//     ...
//     bytes: 01 5A 30 30 02 45 24 41 41 55 30 30 37 39 46 46
//            30 30 03 30 33 30 31 02 45 20 31 32 33 30 03 30
//
// A rejected packet says why instead of listing blocks:
//
//   packet 2: rejected, 90 bytes
//     reason: block 5 (text file) at byte 58: checksum 02AE differs from ...
//     bytes: ...
//
// A blank line ends each packet's account.
#include <string>

#include "tools/virtualsign/sign_session.h"

namespace virtualsign {

// The first line of the account, also printed as the sign's progress.
std::string packetSummary(const PacketReport& report);

std::string transcriptEntry(const PacketReport& report);

}  // namespace virtualsign
