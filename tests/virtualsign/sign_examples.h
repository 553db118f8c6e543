#pragma once
// The packets of the sign protocol's worked examples, byte for byte, and
// small builders for packets that carry one fault each.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "signmodel/sign_wire.h"

namespace virtualsign::examples {

using ByteString = std::vector<std::uint8_t>;

// Reads "01 5A 30 30 | 02 ..." as bytes; blanks and bars only separate.
ByteString fromHex(std::string_view text);
ByteString fromText(std::string_view text);
ByteString join(std::initializer_list<ByteString> parts);

// One page, mode Hold, colour 0, font slot 1, speed 3, text "HI".
inline const ByteString kEncodedHI = fromHex("1B 30 62 1C 31 07 30 1A 33 17 48 49");

// The preview of that message (label "?", size 0x79).
inline const ByteString kPreviewPacket = fromHex(
    "01 01 01 01 01 01 5A 30 30 02 45 24 3F 41 55 30 30 37 39 46 46 30 30 03 02 41 3F 1B 30 62 1C "
    "31 07 30 1A 33 17 48 49 03 02 45 2E 54 55 3F 04");

// The send-all of that message at 12:30 on 15 June 1999; the bars mark the
// blocks, each followed by its checksum.
inline const ByteString kSendAllPacket = fromHex(
    "01 5A 30 30 | 02 45 24 41 41 55 30 30 37 39 46 46 30 30 03 30 33 30 31 | "
    "02 45 20 31 32 33 30 03 30 31 33 30 | 02 45 27 53 03 30 30 43 34 | "
    "02 45 3B 30 36 31 35 39 39 03 30 31 43 33 | "
    "02 41 41 1B 30 62 1C 31 07 30 1A 33 17 48 49 03 30 32 41 44 | "
    "02 45 2E 54 55 41 03 30 31 36 32 | 04");

inline const ByteString kSignatureQuery = fromHex("01 5A 30 30 02 46 22 04");

// What the editor writes before every packet.
inline const ByteString kLeadingNuls = fromHex("00 00 00 00 00");

// A packet with the sync prefix and one block without checksum:
// 01 x6, "Z00", STX, body, EOT.
ByteString syncPacket(std::string_view body);

// A packet without sync prefix whose blocks each carry their checksum.
ByteString checksumPacket(std::initializer_list<ByteString> bodies);

// A copy of packet with the bytes at [at, at + count) replaced by replacement.
ByteString replaced(const ByteString& packet, std::size_t at, std::size_t count,
                    const ByteString& replacement);

}  // namespace virtualsign::examples
