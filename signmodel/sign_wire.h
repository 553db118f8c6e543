#pragma once
// The sign's view of the wire: control bytes, the address, the file labels and
// the block checksum. The sign keeps its own description of these so that it
// checks what the editor sends instead of agreeing with it by construction.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace virtualsign {

using Bytes = std::span<const std::uint8_t>;

inline constexpr std::uint8_t kNul = 0x00;  // five precede every transmission
inline constexpr std::uint8_t kSoh = 0x01;  // start of a packet; also the sync byte
inline constexpr std::uint8_t kStx = 0x02;  // start of a block
inline constexpr std::uint8_t kEtx = 0x03;  // end of a block
inline constexpr std::uint8_t kEot = 0x04;  // end of a packet

// A packet opens with one SOH, or with five sync bytes (also 0x01) and SOH.
inline constexpr std::size_t kSyncLength = 5;
inline constexpr std::string_view kAddress = "Z00";
inline constexpr std::size_t kChecksumLength = 4;

// The editor sends at most 65535 bytes of packet, plus the sync prefix.
inline constexpr std::size_t kMaxPacketLength = kSyncLength + 65535;

// The one-character names of the sign's files, in the order a send-all uses.
inline constexpr std::string_view kFileLabels =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz123456789+-*/=<>()!#&%$;:.[]?\\_{|}";
inline constexpr std::size_t kFileLabelCount = 86;
static_assert(kFileLabels.size() == kFileLabelCount);

// The label's place in kFileLabels, or -1 for a byte that names no file.
int fileLabelIndex(std::uint8_t label);

// Sum of the block's bytes from STX through ETX, each byte taken as a signed
// 8-bit value, modulo 65536. STX "E'S" ETX sums to 0x00C4.
std::uint16_t blockChecksum(Bytes block);

// Four upper-case hexadecimal digits, most significant first, as sent after a
// block; also the form of a memory entry's size.
std::string fourHexDigits(std::uint16_t value);

// Reads four upper-case hexadecimal digits; false for anything else (lower
// case included: the sign takes the digits exactly as the editor writes them).
bool readFourHexDigits(Bytes digits, std::uint16_t& value);

// A byte as a reader wants to see it in a message: 'A' or 0x1B.
std::string describeByte(std::uint8_t byte);

// Bytes as text: printable ASCII as it is, every other byte (and '<') as <1B>.
std::string readableBytes(Bytes bytes);

// Bytes as upper-case hexadecimal without separators: "1B3062".
std::string hexBytes(Bytes bytes);

}  // namespace virtualsign
