#pragma once
// The sign's memory configuration and run sequence for a send-all.
//
//   two active messages, 0 and 3:
//   memory block  STX "E$" "A" entry(0) "B" entry(3) ETX
//   run block     STX "E." "TU" "A" "B" ETX
//   entry         "AU" size "FF00", size in four upper-case hex digits
#include "editor/protocol/sign_protocol.h"

namespace orvex {

struct DisplayProfile;
struct SignSession;

constexpr int kMaxFileSize = 1000;

// The 10 characters "AU" size "FF00" of message n, zero-terminated: size is
// (4 x L) / 3 + 100, L the length of the message's text-file block, at most
// 1000 (a larger size raises error 5 with the number n). Encodes message n
// from its files on the way, so the buffers hold its text afterwards.
void memorySizeEntry(SignSession& session, int n, char (&entry)[kMemoryEntryLength + 1]);

// Builds memoryBlock and runBlock for `count` active messages whose numbers
// are numbers[0..count-1], in ascending order, labelled A, B, C, ... At most
// min(messageCount, 90) entries (86, the number of labels, when that is
// smaller); more raise error 3 with that limit. Empties encodedText and
// packetBuffer at the end.
void buildMemoryAndRunFrames(SignSession& session, int count, const int* numbers);

// The number of entries a memory configuration holds for this sign.
int memoryEntryLimit(const DisplayProfile& profile);

}  // namespace orvex
