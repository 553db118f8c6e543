#include <gtest/gtest.h>

#include <cstdint>
#include <set>

#include "editor/store/change_record.h"

namespace orvex {
namespace {

constexpr std::size_t kSize = 1500;  // one per-character array

std::uint64_t fingerprintOf(const std::uint8_t (&bytes)[kSize]) {
  return mixFingerprint(kFingerprintStart, bytes, kSize);
}

// Any change of one byte, or of the high bit of two bytes in different
// words (the extended characters of a text), changes the fingerprint: a
// change it missed would leave a message unsaved.
TEST(Fingerprint, EveryChangeOfOneOrTwoBytesShows) {
  std::uint8_t bytes[kSize] = {};
  const std::uint64_t blank = fingerprintOf(bytes);
  std::set<std::uint64_t> seen{blank};
  for (std::size_t at : {std::size_t{0}, std::size_t{7}, std::size_t{8}, std::size_t{1495},
                         kSize - 1}) {
    for (std::uint8_t value : {std::uint8_t{1}, std::uint8_t{0x80}, std::uint8_t{0xFF}}) {
      bytes[at] = value;
      EXPECT_TRUE(seen.insert(fingerprintOf(bytes)).second) << at << " " << int{value};
      bytes[at] = 0;
    }
  }
  for (std::size_t first = 7; first < 64; first += 8) {
    for (std::size_t second = first + 8; second < 72; second += 8) {
      bytes[first] = bytes[second] = 0x80;
      EXPECT_NE(fingerprintOf(bytes), blank) << first << " and " << second;
      bytes[first] = bytes[second] = 0;
    }
  }
}

}  // namespace
}  // namespace orvex
