#pragma once
// Message boxes on a terminal, in UTF-8: a fatal (stop) box is printed to
// standard output as its caption and then its text; every other box to
// standard error as "caption: text". Questions are answered No, or Yes with
// --yes.
#include <string>

#include "platform/message_box.h"
#include "platform/process.h"

namespace signtool {

class ConsoleBoxes final : public platform::MessageBoxService {
 public:
  platform::BoxAnswer showBox(const char* text, const char* caption, platform::BoxButtons buttons,
                              platform::BoxIcon icon) override;

  void answerYes(bool yes) { yes_ = yes; }
  // The last box shown, in UTF-8.
  const std::string& lastCaption() const { return lastCaption_; }
  const std::string& lastText() const { return lastText_; }

 private:
  bool yes_ = false;
  std::string lastCaption_;
  std::string lastText_;
};

// A fatal error does not end signtool at once: the command stops and decides
// its own exit status.
class CommandProcess final : public platform::ProcessControl {
 public:
  void endProcess(int) override { ended_ = true; }
  bool ended() const { return ended_; }

 private:
  bool ended_ = false;
};

}  // namespace signtool
