#pragma once
// Writing the sign's answer to the line whole. The master side of the
// pseudo-terminal does not block, so a write can take part of the answer
// (when the editor's side has not read enough yet) or none of it; the rest
// is written as soon as the line takes it again.
#include <cstddef>
#include <cstdint>
#include <string>

namespace virtualsign {

// Writes all `size` bytes to the non-blocking `fd`, waiting at most
// `waitMs` milliseconds each time the line takes nothing. Returns the number
// of bytes written; when that is short, `error` says why: the system's
// reason for a failed write, or that the line took nothing for that long.
std::size_t writeWhole(int fd, const std::uint8_t* bytes, std::size_t size, int waitMs,
                       std::string& error);

}  // namespace virtualsign
