#include "tools/signtool/terminal_progress.h"

#include <signal.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

namespace signtool {
namespace {

volatile std::sig_atomic_t stopAsked = 0;
struct sigaction previous;

void askToStop(int) { stopAsked = 1; }

// On a terminal the line is rewritten after this many bytes, and at the
// last one; elsewhere a line is written at every tenth of the packet.
constexpr int kBytesPerUpdate = 50;
constexpr int kPlainSteps = 10;
constexpr int kBarWidth = 20;

// "1200 of 5230 bytes sent, about 5 s left" (the time from the line's
// pacing), or "5230 of 5230 bytes sent" at the end.
int describe(char* line, std::size_t size, int done, int total) {
  if (done >= total) return std::snprintf(line, size, "%d of %d bytes sent", done, total);
  const auto seconds = (orvex::pacedMilliseconds(done, total) + 999) / 1000;
  return std::snprintf(line, size, "%d of %d bytes sent, about %lld s left", done, total,
                       static_cast<long long>(seconds));
}

}  // namespace

TerminalProgress::TerminalProgress(bool asked, bool quiet)
    : terminal_(isatty(STDERR_FILENO) != 0), shownAtAll_(asked || (terminal_ && !quiet)) {
  stopAsked = 0;
  struct sigaction action {};
  action.sa_handler = askToStop;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, &previous);
}

TerminalProgress::~TerminalProgress() {
  if (shown_) std::fputs("\n", stderr);
  sigaction(SIGINT, &previous, nullptr);
}

void TerminalProgress::show(const char* line) {
  if (!shownAtAll_) return;
  if (terminal_) {
    std::fprintf(stderr, "\r%s\033[K", line);
    shown_ = true;
  } else {
    std::fprintf(stderr, "%s\n", line);
  }
  std::fflush(stderr);
}

void TerminalProgress::sending(int done, int total) {
  total_ = total;
  if (total <= 0) return;
  char line[128];
  if (terminal_) {
    if (done != total && done - lastShown_ < kBytesPerUpdate && done > lastShown_) return;
    lastShown_ = done == total ? -1 : done;
    const int filled = static_cast<int>(static_cast<long long>(kBarWidth) * done / total);
    int n = std::snprintf(line, sizeof line, "sending [%.*s%.*s] ", filled, "####################",
                          kBarWidth - filled, "....................");
    describe(line + n, sizeof line - n, done, total);
  } else {
    const int step = static_cast<int>(static_cast<long long>(kPlainSteps) * done / total);
    if (step == lastShown_) return;
    lastShown_ = step;
    const int n = std::snprintf(line, sizeof line, "sending: ");
    describe(line + n, sizeof line - n, done, total);
  }
  show(line);
  // The finished line stays; what the command says next goes below it.
  if (terminal_ && done == total) {
    std::fputs("\n", stderr);
    shown_ = false;
  }
}

void TerminalProgress::awaitingAnswer(int milliseconds) {
  const int seconds = milliseconds / 1000;
  if (!terminal_ && seconds == lastWait_) return;  // one plain line a second
  lastWait_ = seconds;
  char line[80];
  std::snprintf(line, sizeof line, "waiting for the sign's answer: %d s", seconds);
  show(line);
}

bool TerminalProgress::stopRequested() { return stopAsked != 0; }

}  // namespace signtool
