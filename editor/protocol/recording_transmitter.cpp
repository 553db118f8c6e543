#include "editor/protocol/recording_transmitter.h"

namespace orvex {

void RecordingTransmitter::transmit(const std::uint8_t* packet, int length) {
  packets_.emplace_back(packet, packet + length);
}

}  // namespace orvex
