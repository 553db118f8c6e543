#pragma once
// Message boxes on a terminal, in the terminal's character set. A box that
// reports a problem (every box with a caption, the fatal one too) is printed
// to standard error as "caption: text". A question goes to standard output
// with its answer (No, or Yes with --yes), unless --quiet. The send-all's
// closing notice (the one box without a caption) is not printed: the
// command's last line says what was sent.
#include <string>

#include "platform/message_box.h"
#include "platform/process.h"

namespace signtool {

class ConsoleBoxes final : public platform::MessageBoxService {
 public:
  platform::BoxAnswer showBox(const char* text, const char* caption, platform::BoxButtons buttons,
                              platform::BoxIcon icon) override;

  void answerYes(bool yes) { yes_ = yes; }
  void beQuiet(bool quiet) { quiet_ = quiet; }
  // Boxes that reported a problem: every box but a question and the
  // send-all's closing notice (the one box without a caption).
  int problems() const { return problems_; }
  // The caption of the first box that reported a problem.
  const std::string& firstProblem() const { return firstProblem_; }

 private:
  bool yes_ = false;
  bool quiet_ = false;
  int problems_ = 0;
  std::string firstProblem_;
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
