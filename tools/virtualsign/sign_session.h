#pragma once
// The sign at work: bytes from the line go in, and each packet that they
// complete comes out as a report, after it has been checked and (when
// accepted) carried out on the sign's state. The report also holds what the
// sign writes back on the line.
#include <cstdint>
#include <optional>
#include <vector>

#include "signmodel/packet_decoder.h"
#include "signmodel/packet_framer.h"
#include "signmodel/sign_state.h"

namespace virtualsign {

struct PacketReport {
  int number = 0;  // 1 for the first packet the sign saw
  Frame frame;
  DecodedPacket packet;
  std::vector<std::uint8_t> answer;  // to be written back; empty for none
};

class SignSession {
 public:
  // queryAnswer: the bytes written back for an accepted signature query;
  // empty when the sign stays silent.
  explicit SignSession(std::vector<std::uint8_t> queryAnswer);

  std::optional<PacketReport> receive(std::uint8_t byte);
  // Reports the packet in progress as cut off (the line went quiet, or the
  // sign stops), if there is one.
  std::optional<PacketReport> finishPending();
  bool pending() const { return framer_.pending(); }
  const SignState& state() const { return state_; }

 private:
  PacketReport report(Frame frame);

  PacketFramer framer_;
  SignState state_;
  std::vector<std::uint8_t> queryAnswer_;
};

}  // namespace virtualsign
