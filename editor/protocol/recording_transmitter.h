#pragma once
// A transmitter that keeps the packets it is handed instead of sending them:
// for the tests and for signtool, which prints the packet the editor would
// send.
#include <cstdint>
#include <vector>

#include "editor/protocol/transmitter.h"

namespace orvex {

class RecordingTransmitter final : public Transmitter {
 public:
  // Keeps the packet; answers `delivers`, so a test can play a link whose
  // transmissions fail.
  bool transmit(const std::uint8_t* packet, int length) override;
  bool delivers = true;

  int count() const { return static_cast<int>(packets_.size()); }
  // The packets in the order they were handed over.
  const std::vector<std::vector<std::uint8_t>>& packets() const { return packets_; }
  const std::vector<std::uint8_t>& last() const { return packets_.back(); }

 private:
  std::vector<std::vector<std::uint8_t>> packets_;
};

}  // namespace orvex
