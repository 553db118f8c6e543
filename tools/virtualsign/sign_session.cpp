#include "tools/virtualsign/sign_session.h"

#include <algorithm>

namespace virtualsign {

SignSession::SignSession(std::vector<std::uint8_t> queryAnswer)
    : queryAnswer_(std::move(queryAnswer)) {}

std::optional<PacketReport> SignSession::receive(std::uint8_t byte) {
  std::optional<Frame> frame = framer_.receive(byte);
  if (!frame) return std::nullopt;
  return report(std::move(*frame));
}

std::optional<PacketReport> SignSession::finishPending() {
  std::optional<Frame> frame = framer_.finishPending();
  if (!frame) return std::nullopt;
  return report(std::move(*frame));
}

PacketReport SignSession::report(Frame frame) {
  PacketReport report;
  report.packet = decodeFrame(frame);
  report.frame = std::move(frame);
  applyPacket(state_, report.packet);
  report.number = state_.packetsReceived;
  bool asked = std::any_of(report.packet.blocks.begin(), report.packet.blocks.end(),
                           [](const Block& block) { return block.kind == BlockKind::signatureQuery; });
  if (asked) report.answer = queryAnswer_;
  return report;
}

}  // namespace virtualsign
