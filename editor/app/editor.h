#pragma once
// Everything one run of the editor owns: the editing records and the link to
// the sign (SignSession), and what the windows add to them. Tests build a
// fresh one in a temporary folder.
#include "editor/protocol/sign_session.h"
#include "platform/panel_templates.h"

namespace orvex {

struct Editor : SignSession {
  using SignSession::SignSession;

  platform::PanelTemplates panels;  // the bars' and panels' templates (loadPanels)
};

}  // namespace orvex
