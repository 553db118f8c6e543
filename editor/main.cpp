// The editor on the desktop: the Qt backend under the editor's core. A
// termination signal, or the desktop session ending, closes the editor as
// closing its window does, so nothing typed is lost; what goes wrong then
// is written out instead of waiting in a box (UnattendedBoxes).
#include <unistd.h>

#include <QGuiApplication>
#include <QSocketNotifier>
#include <csignal>
#include <string>

#include "editor/app/editor_run.h"
#include "editor/app/unattended_boxes.h"
#include "platform/program_files.h"
#include "platform/qt/qt_help_window.h"
#include "platform/qt/qt_platform.h"

namespace {

// A signal handler may only write to a pipe; the loop reads it.
int signalPipe[2] = {-1, -1};

void onTerminationSignal(int) {
  const char byte = 1;
  const ssize_t written = write(signalPipe[1], &byte, 1);
  static_cast<void>(written);
}

bool catchTerminationSignals() {
  if (pipe(signalPipe) != 0) return false;
  struct sigaction action {};
  action.sa_handler = onTerminationSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  platform::QtPlatform desktop(argc, argv);
  platform::QtHelpWindow documents;
  platform::ExitingProcess process;
  platform::SystemClock clock;
  const std::string resources = platform::resourceFolder();
  orvex::UnattendedBoxes boxes(desktop.boxes());
  orvex::EditorRun editor(orvex::EditorServices{desktop.windows(), boxes, process, clock, documents,
                                                resources, resources + "/help/index.html"});
  if (!editor.start()) return editor.exitCode();

  if (!catchTerminationSignals()) return editor.run();
  QSocketNotifier notifier(signalPipe[0], QSocketNotifier::Read);
  QObject::connect(&notifier, &QSocketNotifier::activated, [&editor, &boxes] {
    char byte = 0;
    const ssize_t got = read(signalPipe[0], &byte, 1);
    static_cast<void>(got);
    boxes.stopAsking();
    editor.close();
  });
  QObject::connect(qGuiApp, &QGuiApplication::commitDataRequest, [&editor, &boxes] {
    boxes.stopAsking();
    editor.close();
  });
  return editor.run();
}
