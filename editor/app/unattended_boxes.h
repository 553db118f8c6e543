#pragma once
// The editor's boxes, which stop asking once nobody may be there to answer:
// when a signal (a logout, a shutdown, kill) or the end of the desktop
// session closes the editor, a box about a save that failed would wait for
// ever and keep the editor from ending. From then on every box goes to the
// standard error and the system log instead, answered as its default
// button would be (Ok, or No to a question).
#include "platform/message_box.h"

namespace orvex {

class UnattendedBoxes final : public platform::MessageBoxService {
 public:
  explicit UnattendedBoxes(platform::MessageBoxService& desktop) : desktop_(desktop) {}

  // Every later box is written out instead of shown.
  void stopAsking() { unattended_ = true; }

  platform::BoxAnswer showBox(const char* text, const char* caption, platform::BoxButtons buttons,
                              platform::BoxIcon icon) override;

 private:
  platform::MessageBoxService& desktop_;
  bool unattended_ = false;
};

}  // namespace orvex
