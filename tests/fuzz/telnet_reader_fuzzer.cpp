// The reader of a network port's server bytes (telnet with RFC 2217, or a
// raw socket), fed what a hostile or broken server might send, cut into
// pieces at any byte. The first input byte chooses the protocol and how the
// rest is cut. The reader must never take more data than came, nor let its
// replies grow without bound.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "serialport/telnet_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const bool telnet = (data[0] & 0x80) == 0;
  const std::size_t piece = (data[0] & 0x7F) + 1u;
  serialport::TelnetReader reader(telnet);
  serialport::Bytes received, replies;
  reader.start(replies);
  for (std::size_t at = 1; at < size; at += piece) {
    const std::size_t n = at + piece <= size ? piece : size - at;
    reader.take(data + at, n, received, replies);
  }
  if (received.size() > size - 1) std::abort();
  if (replies.size() > 8192) std::abort();
  const serialport::LineAnswers& answers = reader.answers();
  if (answers.dataSize && !telnet) std::abort();
  return 0;
}
