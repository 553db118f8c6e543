#pragma once
// How a send or query goes, on standard error. On a terminal one line with a
// bar, rewritten as the bytes leave ("sending [####....] 1200 of 5230 bytes
// sent, about 5 s left", the time from the line's pacing) or the answer is
// waited for. Where nobody watches (a log, a pipe, cron) nothing, unless
// --progress asks for plain lines, one at every tenth of the packet and one
// a second while waiting; --quiet hides the bar too. Ctrl-C (SIGINT) asks
// the link to stop: it closes the port and the command says how many bytes
// went out.
#include "editor/protocol/sign_link.h"

namespace signtool {

class TerminalProgress final : public orvex::LinkProgress {
 public:
  // Takes SIGINT over. `asked`: --progress; `quiet`: --quiet.
  TerminalProgress(bool asked, bool quiet);
  ~TerminalProgress();  // ends the progress line and gives SIGINT back

  void sending(int done, int total) override;
  void awaitingAnswer(int milliseconds) override;
  bool stopRequested() override;

  // The size of the packet being sent when it stopped.
  int total() const { return total_; }

 private:
  void show(const char* line);

  bool terminal_;
  bool shownAtAll_;
  bool shown_ = false;
  int total_ = 0;
  int lastShown_ = -1;  // bytes on a terminal, tenths elsewhere
  int lastWait_ = -1;   // seconds
};

}  // namespace signtool
