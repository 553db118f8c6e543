#include "player/sent_messages.h"

#include <ctime>
#include <memory>
#include <vector>

#include "editor/protocol/packets.h"
#include "editor/protocol/recording_transmitter.h"
#include "editor/protocol/sign_protocol.h"
#include "editor/protocol/sign_session.h"
#include "editor/store/message_store.h"
#include "signmodel/packet_decoder.h"
#include "signmodel/sign_state.h"

namespace player {
namespace {

// Any configured port lets a packet through to the recorder.
constexpr int kRecordingPort = 1;

// Swaps the recorder in for the sign link and puts everything back after.
class Recording {
 public:
  explicit Recording(orvex::SignSession& e)
      : e_(e),
        saved_(std::make_unique<orvex::SignProtocol>(e.protocol)),
        port_(e.edit.settings.comPort) {
    e.protocol.transmitter = &recorder_;
    if (e.edit.settings.comPort == 0) e.edit.settings.comPort = kRecordingPort;
    // The encoder writes the codes of the profile's protocol, as after the
    // editor's start-up.
    orvex::configureSignProtocol(e.protocol, e.edit.profile.protocol, e.edit.settings.comPort);
  }
  ~Recording() {
    e_.protocol = *saved_;
    e_.edit.settings.comPort = port_;
  }
  Recording(const Recording&) = delete;
  Recording& operator=(const Recording&) = delete;

  // Hands every packet recorded to the sign, as the line would.
  void deliver(virtualsign::SignState& state) const {
    for (const std::vector<std::uint8_t>& packet : recorder_.packets())
      virtualsign::applyPacket(state, virtualsign::decodePacket(packet));
  }

 private:
  orvex::SignSession& e_;
  std::unique_ptr<orvex::SignProtocol> saved_;
  int port_;
  orvex::RecordingTransmitter recorder_;
};

// The sign learns the time format at the editor's start-up and keeps its own
// clock; one never told the time shows the computer's.
void knownClock(orvex::SignSession& e, virtualsign::SignState& state) {
  if (state.timeFormat == 0) state.timeFormat = e.edit.settings.timeFormat == 1 ? 'M' : 'S';
  if (state.timeSet && state.dateSet) return;
  const std::tm now = e.clock.localTime();
  state.timeSet = state.dateSet = true;
  state.hour = now.tm_hour;
  state.minute = now.tm_min;
  state.month = now.tm_mon + 1;
  state.day = now.tm_mday;
  state.year = now.tm_year % 100;
}

}  // namespace

bool receiveSendAll(orvex::SignSession& e, virtualsign::SignState& state) {
  bool sent = false;
  {
    Recording recording(e);
    orvex::clearBuffers(e.edit, false);
    sent = orvex::sendActiveMessages(e);
    recording.deliver(state);
  }
  knownClock(e, state);
  return sent;
}

bool receivePreview(orvex::SignSession& e, int number, virtualsign::SignState& state) {
  bool sent = false;
  {
    Recording recording(e);
    e.edit.store.currentMessage = number;
    orvex::resetEncoder(e.protocol);
    sent = orvex::sendPreview(e);
    recording.deliver(state);
  }
  knownClock(e, state);
  return sent;
}

}  // namespace player
