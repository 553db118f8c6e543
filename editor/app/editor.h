#pragma once
// Everything one run of the editor owns: the editing records, the link to
// the sign that sends from them, and the templates of the windows' bars and
// panels. Tests build a fresh one in a temporary folder.
#include "editor/protocol/sign_session.h"
#include "platform/panel_templates.h"

namespace orvex {

struct Editor {
  Editor(platform::MessageBoxService& boxService, platform::ProcessControl& process,
         platform::Clock& clock)
      : edit(boxService, process), sign(edit, clock) {}
  Editor(const Editor&) = delete;
  Editor& operator=(const Editor&) = delete;

  EditSession edit;                 // the messages and everything editing works on
  SignSession sign;                 // the link to the sign, sending from `edit`
  platform::PanelTemplates panels;  // the bars' and panels' templates (loadPanels)
};

}  // namespace orvex
