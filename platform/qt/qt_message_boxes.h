#pragma once
// Message boxes on the desktop: a QMessageBox with the caption, the text,
// OK or Yes and No, and the icon (stop as critical, exclamation as
// warning), owned by the program's main window once it exists.
#include "platform/message_box.h"

namespace platform {

class QtWindows;

class QtMessageBoxes final : public MessageBoxService {
 public:
  explicit QtMessageBoxes(const QtWindows& windows) : windows_(windows) {}
  BoxAnswer showBox(const char* text, const char* caption, BoxButtons buttons,
                    BoxIcon icon) override;

 private:
  const QtWindows& windows_;
};

}  // namespace platform
