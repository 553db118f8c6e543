#pragma once
// Everything one run of the editor owns: the settings, the sign's profile,
// the layout metrics, the current message and the services it reports and
// waits through. Tests build a fresh one in a temporary folder.
#include <cstdint>

#include "editor/preview/led_preview.h"
#include "editor/preview/sign_fonts.h"
#include "editor/protocol/sign_link.h"
#include "editor/protocol/sign_protocol.h"
#include "editor/shell/boxes.h"
#include "editor/shell/layout_metrics.h"
#include "editor/shell/settings.h"
#include "editor/store/message_store.h"
#include "editor/store/view_state.h"
#include "platform/clock.h"

namespace orvex {

struct Editor {
  Editor(platform::MessageBoxService& boxService, platform::ProcessControl& process,
         platform::Clock& clockService)
      : boxes(boxService, process), clock(clockService) {}
  Editor(const Editor&) = delete;
  Editor& operator=(const Editor&) = delete;

  Boxes boxes;
  platform::Clock& clock;
  EditorSettings settings;
  DisplayProfile profile;
  std::int32_t comPort = 0;  // as configured in Editor.ini (COM key)
  LayoutMetrics metrics;
  MessageStore store;
  SignFonts fonts;
  LedPreview preview;  // dot size, pitch and scale; colour cycle; animation pictures
  ViewState view;  // scroll, zoom in force, status, caret; windows and toolbar it acts on
  SignProtocol protocol;
  SignLink signLink{*this};
};

}  // namespace orvex
