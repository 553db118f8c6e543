#pragma once
// Cuts the byte stream of the line into packets. A packet runs from its first
// SOH to its EOT. The NUL bytes that precede every transmission are skipped;
// a NUL or a fresh SOH in the middle of a packet means the packet before was
// cut off, and it is handed on unfinished so the sign can report it.
#include <cstdint>
#include <optional>
#include <vector>

namespace virtualsign {

enum class FrameEnd {
  eot,         // complete: the packet's EOT arrived
  nul,         // a NUL arrived before EOT (the next transmission began)
  soh,         // a new SOH arrived before EOT
  overlong,    // longer than any packet can be, still without EOT
  unfinished,  // the line went quiet, or the sign stopped, before EOT
};

struct Frame {
  std::vector<std::uint8_t> bytes;
  FrameEnd end = FrameEnd::eot;
};

class PacketFramer {
 public:
  // Takes one byte from the line; returns the frame that this byte finished.
  std::optional<Frame> receive(std::uint8_t byte);
  // Hands on the bytes of a packet that has not ended, if there are any.
  std::optional<Frame> finishPending();
  bool pending() const { return !bytes_.empty(); }

 private:
  std::optional<Frame> take(FrameEnd end);

  std::vector<std::uint8_t> bytes_;
  bool pastPacketStart_ = false;  // a byte other than SOH is among bytes_
};

}  // namespace virtualsign
