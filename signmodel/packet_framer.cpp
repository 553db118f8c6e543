#include "signmodel/packet_framer.h"

#include "signmodel/sign_wire.h"

namespace virtualsign {

std::optional<Frame> PacketFramer::receive(std::uint8_t byte) {
  if (byte == kNul) return bytes_.empty() ? std::nullopt : take(FrameEnd::nul);

  // SOH bytes only ever stand at the start of a packet (the sync prefix and
  // SOH itself), so one that follows anything else opens a new packet.
  std::optional<Frame> cutOff;
  if (byte == kSoh && pastPacketStart_) cutOff = take(FrameEnd::soh);

  bytes_.push_back(byte);
  if (byte != kSoh) pastPacketStart_ = true;
  if (byte == kEot) return take(FrameEnd::eot);
  if (bytes_.size() > kMaxPacketLength) return take(FrameEnd::overlong);
  return cutOff;
}

std::optional<Frame> PacketFramer::finishPending() {
  if (bytes_.empty()) return std::nullopt;
  return take(FrameEnd::unfinished);
}

std::optional<Frame> PacketFramer::take(FrameEnd end) {
  Frame frame{std::move(bytes_), end};
  bytes_.clear();
  pastPacketStart_ = false;
  return frame;
}

}  // namespace virtualsign
