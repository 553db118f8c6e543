#pragma once
// Checks the framing of one packet and decodes its blocks.
//
// A packet is SOH (or five sync bytes 0x01 and SOH), the address "Z00", one
// or more blocks, EOT. Either every block is followed by its checksum, or none
// is; the first block shows which. Without checksums the blocks but the last
// end with ETX and the last one ends at EOT. The preview packet, for example:
//   01 01 01 01 01 01 "Z00" 02 "E$?AU0079FF00" 03 02 "A?" <text> 03 02 "E.TU?" 04
// and a block with its checksum inside a send-all: 02 "E'S" 03 "00C4".
#include <string>
#include <vector>

#include "signmodel/block_decoder.h"
#include "signmodel/packet_framer.h"
#include "signmodel/sign_wire.h"

namespace virtualsign {

// The packets the editor sends, recognised by their blocks and framing.
enum class PacketKind {
  signatureQuery,  // SOH "Z00" STX "F" '"' EOT
  timeFormat,      // sync, STX "E'" M or S, EOT
  preview,         // sync, memory configuration, text file, run sequence
  sendAll,         // checksums; memory, time, time format, date, text files, run
  other,           // well formed, but none of the above
};

const char* packetKindName(PacketKind kind);

struct DecodedPacket {
  bool accepted = false;
  std::string reason;  // why it was rejected, naming the block and byte
  bool syncPrefix = false;
  bool checksums = false;
  PacketKind kind = PacketKind::other;
  std::vector<Block> blocks;  // empty when rejected: nothing of it is used
};

// A complete packet, EOT last.
DecodedPacket decodePacket(Bytes packet);

// A frame from the line: a packet cut off before its EOT is rejected.
DecodedPacket decodeFrame(const Frame& frame);

}  // namespace virtualsign
