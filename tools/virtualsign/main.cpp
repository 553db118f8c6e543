// virtualsign: a sign on a pseudo-terminal. See usageText() for the command
// line; this file only wires the sign (sign_loop.h) and, with --show, its
// window on the Qt desktop backend (sign_show.h). Without --show no display
// is needed and Qt is never started.
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <thread>

#include "tools/common/tool_status.h"
#include "tools/virtualsign/display_choice.h"
#include "tools/virtualsign/options.h"
#include "tools/virtualsign/sign_loop.h"
#include "tools/virtualsign/signature_answer.h"
#if ORVEX_SIGN_WINDOW
#include "platform/qt/qt_platform.h"
#include "tools/virtualsign/sign_show.h"
#endif

namespace {
#if ORVEX_SIGN_WINDOW

// The sign runs on its own thread while the window runs the desktop's loop
// on this one. Closing the window stops the sign as SIGTERM does; a sign that
// stops closes the window.
int runShown(int argc, char** argv, const virtualsign::Options& options,
             const virtualsign::DisplayChoice& display) {
  platform::QtPlatform desktop(argc, argv);
  platform::ExitingProcess process;
  platform::SystemClock clock;
  virtualsign::SignShow show(desktop.windows(), desktop.boxes(), process, clock);
  std::string error;
  if (!show.open(options.showFolder, display, error)) {
    std::fprintf(stderr, "virtualsign: %s\n", error.c_str());
    return signtool::kConfigurationError;
  }
  int status = signtool::kOk;
  std::thread sign([&] {
    status = virtualsign::runSign(
        options, [&show](const virtualsign::SignState& state) { show.stateChanged(state); });
    show.signStopped();
  });
  show.run();
  kill(getpid(), SIGTERM);
  sign.join();
  std::printf("window: %lld steps of %d ms shown, %lld skipped\n",
              static_cast<long long>(show.window().steps()), player::kStepMilliseconds,
              static_cast<long long>(show.window().skippedSteps()));
  return status;
}
#else
int runShown(int, char**, const virtualsign::Options&, const virtualsign::DisplayChoice&) {
  std::fputs("virtualsign: --show needs the desktop backend, which this build left out\n", stderr);
  return signtool::kUsage;
}
#endif

}  // namespace

int main(int argc, char** argv) {
  virtualsign::Options options;
  std::string error;
  switch (virtualsign::parseCommandLine(argc, argv, options, error)) {
    case virtualsign::CommandLine::help:
      std::fputs(virtualsign::usageText(), stdout);
      std::fputs("\n", stdout);
      signtool::printExitStatuses(stdout);
      return signtool::kOk;
    case virtualsign::CommandLine::version:
      std::printf("virtualsign (Orvex Messaging Software) %s\n", signtool::kVersion);
      return signtool::kOk;
    case virtualsign::CommandLine::invalid:
      std::fprintf(stderr,
                   "virtualsign: %s\nUsage: virtualsign [options]\nTry virtualsign --help.\n",
                   error.c_str());
      return signtool::kUsage;
    case virtualsign::CommandLine::run:
      break;
  }
  if (!virtualsign::blockStopSignals()) {
    std::perror("virtualsign: blocking SIGTERM and SIGINT");
    return signtool::kFailure;
  }
  // The sign knows its display type from the folder; --show needs one.
  virtualsign::DisplayChoice display;
  const bool known = options.show ? virtualsign::chooseDisplay(options.showFolder,
                                                               options.signature, display, error)
                                  : virtualsign::configuredDisplay(options.showFolder, display);
  if (options.show && !known) {
    std::fprintf(stderr, "virtualsign: --show: %s\n", error.c_str());
    return signtool::kConfigurationError;
  }
  if (!options.answerChosen && known && virtualsign::isSignature(display.signature))
    options.queryAnswer = virtualsign::signatureAnswer(display.signature);
  if (options.show) return runShown(argc, argv, options, display);
  return virtualsign::runSign(options, {});
}
