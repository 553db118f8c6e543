#pragma once
// What the sign protocol works with: the editing records it sends from, the
// protocol state, the link to the sign and the clock that times every wait.
#include "editor/protocol/message_reports.h"
#include "editor/protocol/sign_link.h"
#include "editor/protocol/sign_protocol.h"
#include "editor/store/edit_session.h"
#include "platform/clock.h"

namespace orvex {

struct SignSession {
  SignSession(EditSession& editing, platform::Clock& clockService)
      : edit(editing), clock(clockService), signLink{editing.boxes, clockService} {}
  SignSession(const SignSession&) = delete;
  SignSession& operator=(const SignSession&) = delete;

  EditSession& edit;  // the messages, the settings and the profile sent from
  platform::Clock& clock;
  SignProtocol protocol;
  SignLink signLink;
  MessageReports reports;
};

}  // namespace orvex
