#pragma once
// What the sign protocol works with: the editing records, the protocol
// state, the link to the sign and the clock that times every wait.
#include "editor/protocol/message_reports.h"
#include "editor/protocol/sign_link.h"
#include "editor/protocol/sign_protocol.h"
#include "editor/store/edit_session.h"
#include "platform/clock.h"

namespace orvex {

struct SignSession : EditSession {
  SignSession(platform::MessageBoxService& boxService, platform::ProcessControl& process,
              platform::Clock& clockService)
      : EditSession(boxService, process), clock(clockService) {}

  platform::Clock& clock;
  SignProtocol protocol;
  SignLink signLink{boxes, clock};
  MessageReports reports;
};

}  // namespace orvex
