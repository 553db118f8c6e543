#pragma once
// What the sign holds: its memory configuration, the text files by label, the
// run sequence and the clock, plus a count of the packets it has seen.
//
// A packet changes the state only when it was accepted whole. A memory
// configuration divides the sign's memory anew, so it empties every text file
// (the files that follow it in the same packet are then written into the new
// division). The clock keeps the values it was given; it does not run.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "signmodel/block_decoder.h"
#include "signmodel/packet_decoder.h"
#include "signmodel/sign_wire.h"

namespace virtualsign {

struct TextFile {
  bool present = false;
  std::vector<std::uint8_t> text;
};

struct SignState {
  int packetsReceived = 0;
  int packetsAccepted = 0;
  int packetsRejected = 0;
  int signatureQueries = 0;  // accepted queries, whether answered or not

  // The packet seen last (packetsReceived is its number).
  PacketKind lastKind = PacketKind::other;
  bool lastAccepted = false;
  std::string lastReason;

  bool memoryConfigured = false;
  std::vector<MemoryEntry> memory;  // in the order of the configuration
  std::array<TextFile, kFileLabelCount> files;  // indexed like kFileLabels

  bool runSequenceSet = false;
  std::string runSequence;  // labels in showing order

  bool timeSet = false;
  int hour = 0, minute = 0;
  bool dateSet = false;
  int month = 0, day = 0, year = 0;  // year: its last two digits
  char timeFormat = 0;               // 0 until set, then 'M' or 'S'
};

// Counts the packet and, when it was accepted, carries out its blocks in order.
void applyPacket(SignState& state, const DecodedPacket& packet);

// The memory entry of a label, or nullptr when the configuration has none.
const MemoryEntry* findMemoryEntry(const SignState& state, char label);

// The text file of a label (an absent one for a byte that names no file).
const TextFile& textFile(const SignState& state, char label);

}  // namespace virtualsign
