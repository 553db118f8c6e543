// setup: the configuration utility on the desktop. It wires the Qt backend,
// the machine's clock and the serial port layer linked into the program to
// the wizard's pages.
#include <QGuiApplication>
#include <QIcon>
#include <QString>
#include <cstdlib>

#include "platform/clock.h"
#include "platform/process.h"
#include "platform/program_files.h"
#include "platform/qt/qt_platform.h"
#include "setup/wizard.h"

int main(int argc, char** argv) {
  platform::QtPlatform qt(argc, argv);
  // Icon resource 128 in the caption of the pages.
  QGuiApplication::setWindowIcon(
      QIcon(QString::fromStdString(platform::resourceFolder() + "/icon_128.png")));
  platform::SystemClock clock;
  platform::ExitingProcess process;
  const orvex::SerialLibrary serial = orvex::setup::linkedSerialLibrary();
  // A choice that could not be saved ends the program with a failure, which
  // the launcher passes on instead of starting the editor.
  return orvex::setup::runSetupWizard({qt.windows(), qt.boxes(), process, clock, serial})
             ? EXIT_SUCCESS
             : EXIT_FAILURE;
}
