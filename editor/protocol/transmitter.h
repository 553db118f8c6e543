#pragma once
// The one way a finished packet leaves the protocol code. The sign link
// implements it: it opens the port of its selected port, writes the five NUL
// bytes, then the packet, keeps the copy in "out.txt" and closes the port,
// reporting its own failures through the message boxes. Tests and signtool
// record the packet instead.
#include <cstdint>

namespace orvex {

class Transmitter {
 public:
  virtual ~Transmitter() = default;
  // `packet` holds `length` bytes (at most 65535), without the NUL bytes
  // that the link writes first. True only when the whole packet was handed
  // to an open port; false after the boxes that said why it was not.
  virtual bool transmit(const std::uint8_t* packet, int length) = 0;
};

}  // namespace orvex
