#include "setup/wizard.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/ini_profile.h"
#include "setup/port_problems.h"
#include "setup/setup_language.h"
#include "setup/setup_templates.h"
#include "setup/setup_texts.h"
#include "setup/wizard_pages.h"

namespace orvex::setup {

SerialLibrary linkedSerialLibrary() {
  SerialLibrary library;
  library.openPort = PortOpenMSWin32;
  library.isRxEmpty = IsRXEmpty;
  library.isTxEmpty = IsTXEmpty;
  library.setPortDevice = SetPortDevice;
  return library;
}

bool runSetupWizard(const SetupServices& services) { return Wizard(services).run(); }

// An empty value names no display type either: the editor stops on it as
// on a missing one.
void readDisplay(char (&display)[kDisplayTextSize]) {
  platform::readProfileString(kEditorSection, "Display", kNotDefined, display, sizeof display,
                              kSettingsPath);
  if (display[0] == '\0') std::snprintf(display, sizeof display, "%s", kNotDefined);
}

std::string Wizard::shownDisplay(const char* display) const {
  return std::strcmp(display, kNotDefined) == 0 ? localised(kNotDefined, language_) : display;
}

Wizard::Wizard(const SetupServices& services)
    : services_(services),
      windows_(services.windows),
      linkBoxes_(services.boxes, services.process),
      clock_(services.clock, services.windows),
      link_(linkBoxes_, clock_),
      language_(setupLanguage()) {
  link_.windows = &windows_;
  link_.portProblemReport = [this](int selection, int systemError, const char* reason) {
    reportPortProblem(selection, systemError, reason);
  };
}

bool Wizard::run() {
  const LocalisedPage page(kPortPage, language_);
  windows_.runModalDialog(page.page(), platform::kNoWindow,
                          [this](const platform::Message& m) { portPage(m); });
  return everyChoiceSaved_;
}

// The box the utility shows for a port that does not open, then why, which
// the name of the port alone does not say.
void Wizard::reportPortProblem(int selection, int systemError, const char* reason) {
  char text[kLocalisedBoxSize];
  std::snprintf(text, sizeof text, "%s%s", portName(selection),
                localised(kPortUnavailable, language_).c_str());
  tell(text, platform::BoxIcon::None);
  const int port = selection >= 1 && selection <= kComPortCount ? selection : 1;
  char why[SERIALPORT_ERROR_TEXT_SIZE + SERIALPORT_DEVICE_PATH_SIZE * 2];
  describePortProblem(settings_.portDevices[port - 1], systemError, reason, language_, why,
                      sizeof why);
  if (why[0] != '\0') tell(why, platform::BoxIcon::Exclamation);
}

bool Wizard::ask(const char* question) {
  return services_.boxes.showBox(localised(question, language_).c_str(), kApplicationName,
                                 platform::BoxButtons::YesNo,
                                 platform::BoxIcon::None) == platform::BoxAnswer::Yes;
}

void Wizard::tell(const char* text, platform::BoxIcon icon) {
  services_.boxes.showBox(localised(text, language_).c_str(), kApplicationName,
                          platform::BoxButtons::Ok, icon);
}

// A choice that cannot be saved is said at once: the editor would start with
// the one before.
void Wizard::write(const char* section, const char* key, const char* value) {
  errno = 0;
  if (platform::writeProfileString(section, key, value, kSettingsPath)) return;
  const int error = errno;
  everyChoiceSaved_ = false;
  char text[SERIALPORT_DEVICE_PATH_SIZE + 160];
  const std::string reason =
      error != 0 ? std::strerror(error) : localised(kFileNotWritten, language_);
  std::snprintf(text, sizeof text, localised(kNotSavedFormat, language_).c_str(), key, value,
                kSettingsPath, reason.c_str());
  tell(text, platform::BoxIcon::Exclamation);
}

}  // namespace orvex::setup
