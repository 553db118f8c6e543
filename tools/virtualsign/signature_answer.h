#pragma once
// The sign's answer to the signature query (SOH "Z00" STX "F" '"' EOT).
//
// The editor looks for the first "E" in what comes back and takes the four
// characters at offsets 4 to 7 from it as the signature, after turning every
// NUL into "0". The sign therefore answers, for signature "1840":
//   01 "000" 02 "E" '"' "00" "1840" 03 <checksum> 04
// that is SOH, the address of the computer "000", a block holding "E", the
// item asked for ('"'), two fill characters "00" and the signature, then ETX,
// the block checksum and EOT. A signature shorter than four characters is
// padded with NUL bytes, which the editor reads as "0" and, comparing over the
// length of its own signature, does not look at.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace virtualsign {

inline constexpr std::size_t kSignatureLength = 4;

// signature: 1 to kSignatureLength characters.
std::vector<std::uint8_t> signatureAnswer(std::string_view signature);

}  // namespace virtualsign
