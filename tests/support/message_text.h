#pragma once
// A window procedure's messages as text for tests, one line each: what the
// message is and the fields its kind uses ("w2 key-down 65").
#include <string>

#include "platform/messages.h"

namespace testing_support {

inline std::string describe(const platform::Message& m) {
  using platform::MessageKind;
  static const char* const kNames[] = {"create",     "destroy",        "paint",          "size",
                                       "move",       "set-focus",      "kill-focus",     "key-down",
                                       "key-up",     "character",      "command",        "timer",
                                       "mouse-move", "mouse-activate", "vertical-scroll"};
  std::string text = "w" + std::to_string(m.window) + " " + kNames[static_cast<int>(m.kind)];
  switch (m.kind) {
    case MessageKind::Command:
      return text + " " + std::to_string(m.code) + "/" + std::to_string(int(m.notification));
    case MessageKind::Size:
      return text + " " + std::to_string(m.width) + "x" + std::to_string(m.height);
    case MessageKind::Move:
      return text + " " + std::to_string(m.x) + "," + std::to_string(m.y);
    case MessageKind::MouseMove:
      return text + " " + std::to_string(m.x) + "," + std::to_string(m.y) + " keys " +
             std::to_string(m.keyFlags);
    case MessageKind::KeyDown:
    case MessageKind::KeyUp:
    case MessageKind::Character:
      return text + " " + std::to_string(m.code);
    case MessageKind::VerticalScroll:
      return text + " " + std::to_string(int(m.scroll.kind));
    default:
      return text;
  }
}

}  // namespace testing_support
