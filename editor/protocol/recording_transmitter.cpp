#include "editor/protocol/recording_transmitter.h"

namespace orvex {

bool RecordingTransmitter::transmit(const std::uint8_t* packet, int length) {
  packets_.emplace_back(packet, packet + length);
  return delivers;
}

}  // namespace orvex
