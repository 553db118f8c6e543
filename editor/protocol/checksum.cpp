#include "editor/protocol/checksum.h"

#include <cstdio>

namespace orvex {

std::uint16_t blockChecksum(const std::uint8_t* block, int length) {
  int sum = 0;
  for (int i = 0; i < length; ++i) sum += static_cast<std::int8_t>(block[i]);
  // The sum may be negative; modulo 65536 it is its low 16 bits.
  return static_cast<std::uint16_t>(sum);
}

void checksumDigits(const std::uint8_t* block, int length, char (&digits)[kChecksumDigits + 1]) {
  std::snprintf(digits, sizeof digits, "%04X", blockChecksum(block, length));
}

}  // namespace orvex
