#include "signmodel/packet_decoder.h"

#include <algorithm>
#include <string_view>

namespace virtualsign {
namespace {

enum class Checksums { undecided, present, absent };

bool isFramingByte(std::uint8_t byte) {
  return byte == kNul || byte == kSoh || byte == kStx || byte == kEtx || byte == kEot;
}

std::string at(std::size_t offset) { return "byte " + std::to_string(offset); }

// Reads the checksum that follows a block's ETX at offset digitsAt and checks
// it against the block's bytes.
std::string checkChecksum(Bytes packet, std::size_t digitsAt, Bytes blockBytes, Block& block) {
  Bytes digits = packet.subspan(digitsAt, std::min(kChecksumLength, packet.size() - digitsAt));
  if (!readFourHexDigits(digits, block.checksum)) {
    return "checksum \"" + readableBytes(digits) + "\" at " + at(digitsAt) +
           " is not four upper-case hexadecimal digits";
  }
  std::uint16_t sum = blockChecksum(blockBytes);
  if (sum != block.checksum) {
    return "checksum " + fourHexDigits(block.checksum) + " differs from the block's sum " +
           fourHexDigits(sum);
  }
  block.hasChecksum = true;
  return "";
}

// Reads the blocks from offset `from` (the first STX) to EOT, whose offset it
// leaves in eot.
std::string readBlocks(Bytes packet, std::size_t from, DecodedPacket& decoded, std::size_t& eot) {
  Checksums checksums = Checksums::undecided;
  std::size_t stx = from;
  for (int number = 1;; ++number) {
    std::string where = "block " + std::to_string(number) + " at " + at(stx);
    if (stx >= packet.size()) return "packet ends before " + where;
    if (packet[stx] != kStx) return where + " is " + describeByte(packet[stx]) + ", not STX";

    std::size_t end = stx + 1;
    while (end < packet.size() && !isFramingByte(packet[end])) ++end;
    if (end == packet.size()) return where + " has no end";
    if (packet[end] != kEtx && packet[end] != kEot) {
      return where + ": " + describeByte(packet[end]) + " at " + at(end) + " before its end";
    }

    Block block;
    block.offset = stx;
    std::string problem = decodeBlockBody(packet.subspan(stx + 1, end - stx - 1), stx + 1, block);
    if (!problem.empty()) return where + ": " + problem;
    where = "block " + std::to_string(number) + " (" + blockKindName(block.kind) + ") at " + at(stx);

    if (packet[end] == kEot) {
      // Only the last block of a packet without checksums ends at EOT.
      if (checksums == Checksums::present) return where + " ends at EOT without ETX";
      decoded.blocks.push_back(std::move(block));
      eot = end;
      return "";
    }

    std::size_t next = end + 1;
    if (next == packet.size()) return where + ": packet ends after ETX";
    if (checksums == Checksums::undecided) {
      checksums = packet[next] == kStx || packet[next] == kEot ? Checksums::absent
                                                                : Checksums::present;
      decoded.checksums = checksums == Checksums::present;
    }
    if (checksums == Checksums::absent) {
      if (packet[next] == kEot) {
        return where + " ends with ETX before EOT: without checksums the last block ends at EOT";
      }
      if (packet[next] != kStx) {
        return where + ": " + describeByte(packet[next]) +
               " follows ETX, but this packet has no checksums";
      }
      decoded.blocks.push_back(std::move(block));
      stx = next;
      continue;
    }
    problem = checkChecksum(packet, next, packet.subspan(stx, end - stx + 1), block);
    if (!problem.empty()) return where + ": " + problem;
    decoded.blocks.push_back(std::move(block));
    stx = next + kChecksumLength;
    if (stx < packet.size() && packet[stx] == kEot) {
      eot = stx;
      return "";
    }
  }
}

std::string readPacket(Bytes packet, DecodedPacket& decoded) {
  if (packet.empty()) return "empty packet";
  std::size_t soh = 0;
  while (soh < packet.size() && packet[soh] == kSoh) ++soh;
  if (soh == 0) return "does not begin with SOH: " + at(0) + " is " + describeByte(packet[0]);
  if (soh != 1 && soh != kSyncLength + 1) {
    return "begins with " + std::to_string(soh) +
           " bytes 0x01; a packet begins with SOH, or with five sync bytes and SOH";
  }
  decoded.syncPrefix = soh > 1;

  Bytes address = packet.subspan(soh, std::min(kAddress.size(), packet.size() - soh));
  if (std::string_view(reinterpret_cast<const char*>(address.data()), address.size()) != kAddress) {
    return "address \"" + readableBytes(address) + "\" at " + at(soh) + " is not \"Z00\"";
  }

  std::size_t eot = 0;
  std::string problem = readBlocks(packet, soh + kAddress.size(), decoded, eot);
  if (!problem.empty()) return problem;
  if (eot + 1 != packet.size()) {
    return std::to_string(packet.size() - eot - 1) + " bytes follow EOT at " + at(eot);
  }
  return "";
}

bool blocksAre(std::span<const Block> blocks, std::initializer_list<BlockKind> kinds) {
  return std::equal(blocks.begin(), blocks.end(), kinds.begin(), kinds.end(),
                    [](const Block& block, BlockKind kind) { return block.kind == kind; });
}

// A send-all: memory, time, time format, date, one or more text files, run.
bool isSendAll(std::span<const Block> blocks) {
  constexpr std::size_t kSettingsBlocks = 4;
  if (blocks.size() < kSettingsBlocks + 2) return false;
  std::span<const Block> textFiles = blocks.subspan(kSettingsBlocks, blocks.size() - kSettingsBlocks - 1);
  bool onlyTextFiles = std::all_of(textFiles.begin(), textFiles.end(), [](const Block& block) {
    return block.kind == BlockKind::textFile;
  });
  return blocksAre(blocks.first(kSettingsBlocks), {BlockKind::memoryConfiguration, BlockKind::time,
                                                   BlockKind::timeFormat, BlockKind::date}) &&
         onlyTextFiles && blocks.back().kind == BlockKind::runSequence;
}

PacketKind classify(const DecodedPacket& packet) {
  const std::vector<Block>& blocks = packet.blocks;
  if (packet.checksums) {
    return !packet.syncPrefix && isSendAll(blocks) ? PacketKind::sendAll : PacketKind::other;
  }
  if (!packet.syncPrefix) {
    return blocksAre(blocks, {BlockKind::signatureQuery}) ? PacketKind::signatureQuery
                                                          : PacketKind::other;
  }
  if (blocksAre(blocks, {BlockKind::timeFormat})) return PacketKind::timeFormat;
  if (blocksAre(blocks, {BlockKind::memoryConfiguration, BlockKind::textFile,
                         BlockKind::runSequence})) {
    return PacketKind::preview;
  }
  return PacketKind::other;
}

std::string cutOffReason(const Frame& frame) {
  std::string after = "cut off after " + std::to_string(frame.bytes.size()) + " bytes: ";
  switch (frame.end) {
    case FrameEnd::nul: return after + "a NUL arrived before EOT";
    case FrameEnd::soh: return after + "a new SOH arrived before EOT";
    case FrameEnd::overlong: return after + "longer than any packet, still without EOT";
    case FrameEnd::unfinished: return after + "nothing more arrived before EOT";
    case FrameEnd::eot: break;
  }
  return "";
}

}  // namespace

const char* packetKindName(PacketKind kind) {
  switch (kind) {
    case PacketKind::signatureQuery: return "signature query";
    case PacketKind::timeFormat: return "time format";
    case PacketKind::preview: return "preview";
    case PacketKind::sendAll: return "send-all";
    case PacketKind::other: return "other packet";
  }
  return "packet";
}

DecodedPacket decodePacket(Bytes packet) {
  DecodedPacket decoded;
  decoded.reason = readPacket(packet, decoded);
  decoded.accepted = decoded.reason.empty();
  if (decoded.accepted) {
    decoded.kind = classify(decoded);
  } else {
    decoded.blocks.clear();
  }
  return decoded;
}

DecodedPacket decodeFrame(const Frame& frame) {
  if (frame.end == FrameEnd::eot) return decodePacket(frame.bytes);
  DecodedPacket decoded;
  decoded.reason = cutOffReason(frame);
  return decoded;
}

}  // namespace virtualsign
