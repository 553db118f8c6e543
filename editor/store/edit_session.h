#pragma once
// The records that editing works on for one run of the editor: the settings
// and the sign's profile, the layout metrics, the current message, the sign
// fonts and the preview, the view, and the boxes every part reports through.
// The store's and the layout's operations take this much of the editor; the
// sign protocol (SignSession) and the editor's run (Editor) hold it.
#include "editor/glyphs/led_preview.h"
#include "editor/glyphs/sign_fonts.h"
#include "editor/config/boxes.h"
#include "editor/config/layout_metrics.h"
#include "editor/config/settings.h"
#include "editor/store/message_order.h"
#include "editor/store/message_store.h"
#include "editor/store/view_state.h"

namespace orvex {

struct EditSession {
  EditSession(platform::MessageBoxService& boxService, platform::ProcessControl& process)
      : boxes(boxService, process) {}
  EditSession(const EditSession&) = delete;
  EditSession& operator=(const EditSession&) = delete;

  Boxes boxes;
  EditorSettings settings;
  DisplayProfile profile;
  LayoutMetrics metrics;
  MessageStore store;
  SignFonts fonts;
  LedPreview preview;  // dot size, pitch and scale; colour cycle; animation pictures
  ViewState view;      // scroll, zoom in force, status, caret; what changed since it was shown
  MessageChange lastMessageChange;  // the last deletion or move of a message, for undo
};

}  // namespace orvex
