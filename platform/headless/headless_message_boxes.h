#pragma once
// Message boxes for tests: every box is logged, and its answer comes from a
// script that the test sets up (Yes/No questions are answered No once the
// script runs out; OK boxes are answered OK).
#include <deque>
#include <string>
#include <vector>

#include "platform/message_box.h"
#include "platform/process.h"

namespace platform {

struct LoggedBox {
  std::string text;
  std::string caption;
  BoxButtons buttons;
  BoxIcon icon;
};

class HeadlessMessageBoxes final : public MessageBoxService {
 public:
  BoxAnswer showBox(const char* text, const char* caption, BoxButtons buttons,
                    BoxIcon icon) override;

  void answerNext(BoxAnswer answer) { script_.push_back(answer); }
  const std::vector<LoggedBox>& log() const { return log_; }
  void clearLog() { log_.clear(); }

 private:
  std::deque<BoxAnswer> script_;
  std::vector<LoggedBox> log_;
};

// Records that the program asked to end instead of ending the test process.
class HeadlessProcess final : public ProcessControl {
 public:
  void endProcess(int status) override {
    ended_ = true;
    status_ = status;
  }
  bool ended() const { return ended_; }
  int status() const { return status_; }

 private:
  bool ended_ = false;
  int status_ = -1;
};

}  // namespace platform
