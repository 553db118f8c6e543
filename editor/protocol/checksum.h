#pragma once
// The block checksum of the sign protocol: the sum of a block's bytes from
// its STX through its ETX, each byte taken as a signed 8-bit value, modulo
// 65536, sent as four upper-case hexadecimal digits right behind the block.
//
//   02 45 27 53 03  (STX "E'S" ETX)  sums to 0x00C4  ->  "00C4"
#include <cstdint>

#include "editor/protocol/byte_string.h"

namespace orvex {

constexpr int kChecksumDigits = 4;

std::uint16_t blockChecksum(const std::uint8_t* block, int length);

// The four digits of the block's checksum, zero-terminated.
void checksumDigits(const std::uint8_t* block, int length, char (&digits)[kChecksumDigits + 1]);

// Appends the checksum of the block's `length` bytes to the packet.
template <int PacketCapacity>
void appendChecksum(const std::uint8_t* block, int length, ByteString<PacketCapacity>& packet) {
  char digits[kChecksumDigits + 1];
  checksumDigits(block, length, digits);
  packet.append(digits);
}

// Appends the block and then its checksum.
template <int PacketCapacity>
void appendBlockWithChecksum(const std::uint8_t* block, int length,
                             ByteString<PacketCapacity>& packet) {
  packet.append(block, length);
  appendChecksum(block, length, packet);
}

template <int BlockCapacity, int PacketCapacity>
void appendBlockWithChecksum(const ByteString<BlockCapacity>& block,
                             ByteString<PacketCapacity>& packet) {
  appendBlockWithChecksum(block.data(), block.storedSize(), packet);
}

}  // namespace orvex
