#pragma once
// How a send or query goes, on a terminal: one line on standard error,
// rewritten as the bytes leave ("sending: 1200 of 5230 bytes") or the answer
// is waited for. Ctrl-C (SIGINT) asks the link to stop: it closes the port
// and the command says how many bytes went out. Without a terminal nothing
// is shown, and Ctrl-C stops the same way.
#include "editor/protocol/sign_link.h"

namespace signtool {

class TerminalProgress final : public orvex::LinkProgress {
 public:
  TerminalProgress();   // takes SIGINT over
  ~TerminalProgress();  // ends the progress line and gives SIGINT back

  void sending(int done, int total) override;
  void awaitingAnswer(int milliseconds) override;
  bool stopRequested() override;

  // The size of the packet being sent when it stopped.
  int total() const { return total_; }

 private:
  void show(const char* line);

  bool terminal_;
  bool shown_ = false;
  int total_ = 0;
  int lastShown_ = -1;
};

}  // namespace signtool
