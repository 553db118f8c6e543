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

// The line is rewritten after this many bytes, and at the last one.
constexpr int kBytesPerUpdate = 50;

}  // namespace

TerminalProgress::TerminalProgress() : terminal_(isatty(STDERR_FILENO) != 0) {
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
  if (!terminal_) return;
  std::fprintf(stderr, "\r%s\033[K", line);
  std::fflush(stderr);
  shown_ = true;
}

void TerminalProgress::sending(int done, int total) {
  total_ = total;
  if (done != total && done - lastShown_ < kBytesPerUpdate && done > lastShown_) return;
  lastShown_ = done == total ? -1 : done;
  char line[80];
  std::snprintf(line, sizeof line, "sending: %d of %d bytes", done, total);
  show(line);
}

void TerminalProgress::awaitingAnswer(int milliseconds) {
  char line[80];
  std::snprintf(line, sizeof line, "waiting for the sign's answer: %d s", milliseconds / 1000);
  show(line);
}

bool TerminalProgress::stopRequested() { return stopAsked != 0; }

}  // namespace signtool
