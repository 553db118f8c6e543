#pragma once
// What a block says: the command behind its STX and the command's data,
// checked field by field the way the sign reads them.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "signmodel/sign_wire.h"

namespace virtualsign {

enum class BlockKind {
  textFile,             // "A", label, the encoded text of one message
  memoryConfiguration,  // "E$", entries of 11 bytes
  time,                 // "E ", HHMM
  timeFormat,           // "E'", "M" (24-hour) or "S" (12-hour)
  date,                 // "E;", MMDDYY
  runSequence,          // "E.", "TU", labels in showing order
  signatureQuery,       // "F", '"': the sign is asked for its signature
};

const char* blockKindName(BlockKind kind);

struct MemoryEntry {
  char label = 0;
  std::uint16_t size = 0;
};

struct Block {
  BlockKind kind = BlockKind::textFile;
  std::size_t offset = 0;  // where its STX stands in the packet
  bool hasChecksum = false;
  std::uint16_t checksum = 0;

  char label = 0;                    // text file
  std::vector<std::uint8_t> text;    // text file
  std::vector<MemoryEntry> entries;  // memory configuration
  std::string labels;                // run sequence
  int hour = 0, minute = 0;          // time
  int month = 0, day = 0, year = 0;  // date; year holds its last two digits
  char timeFormat = 0;               // 'M' or 'S'
};

// Decodes the body of a block (the bytes between STX and its end, command
// first) into block. bodyAt is where the body starts in the packet, so that a
// problem names the packet's byte. Returns "" when the body is well formed,
// else a sentence saying what is wrong and where.
std::string decodeBlockBody(Bytes body, std::size_t bodyAt, Block& block);

}  // namespace virtualsign
