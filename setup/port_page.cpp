// Page 1: the COM port and its serial device.
#include <cstdio>
#include <cstring>

#include "platform/ini_profile.h"
#include "setup/display_names.h"
#include "setup/setup_language.h"
#include "setup/setup_templates.h"
#include "setup/setup_texts.h"
#include "setup/wizard_pages.h"

namespace orvex::setup {

using platform::Message;
using platform::MessageKind;
using platform::Notification;

namespace {

// The entries of the COM list and the COM value each stands for.
struct ComEntry {
  const char* text;
  int value;
};
constexpr ComEntry kComEntries[] = {
    {kNoComEntry, 0}, {"COM1", 1}, {"COM2", 2}, {"COM3", 3}, {"COM4", 4}};

}  // namespace

void Wizard::portPage(const Message& m) {
  if (m.kind == MessageKind::Create) {
    portPage_ = m.window;
    openPortPage();
    return;
  }
  if (m.kind != MessageKind::Command) return;
  if (dismissedByUser(m)) return windows_.endDialog(portPage_, platform::kDialogCancel);
  const bool chosen = m.notification == Notification::SelectionChanged;
  if (m.code == kComList && chosen) comChosen();
  if (m.code == kDeviceList && chosen) deviceChosen();
  if (m.code == kDevicePath && m.notification == Notification::EditChanged) devicePathEdited();
  if (m.code == kNextButton && m.notification == Notification::Clicked) next();
  if (m.code == kCancelButton && m.notification == Notification::Clicked) cancelPortPage();
}

void Wizard::openPortPage() {
  readDisplay(displayText_);
  const int com = platform::readProfileInt(kEditorSection, "COM", 0, kSettingsPath);
  if (com >= 1 && com <= kComPortCount)
    std::snprintf(comText_, sizeof comText_, "COM%d", com);
  else
    std::snprintf(comText_, sizeof comText_, "%s", kNoComText);
  std::memcpy(initialComText_, comText_, sizeof comText_);
  windows_.setControlText(portPage_, kShownText, shownDisplay(displayText_).c_str());

  windows_.resetComboList(portPage_, kComList);
  for (const ComEntry& entry : kComEntries)
    windows_.addComboItem(portPage_, kComList, localised(entry.text, language_).c_str(),
                          entry.value);
  showComText(comText_);

  readPortDevices(platform::ProfileFile(kSettingsPath), settings_);
  // The adapters of this machine, then the ports on a device server.
  devices_ = findSerialDevices(services_.deviceFolder);
  const std::vector<SerialDevice> onTheNetwork = networkPorts(settings_);
  devices_.insert(devices_.end(), onTheNetwork.begin(), onTheNetwork.end());
  windows_.resetComboList(portPage_, kDeviceList);
  for (std::size_t i = 0; i < devices_.size(); ++i)
    windows_.addComboItem(portPage_, kDeviceList, devices_[i].label.c_str(),
                          static_cast<std::int32_t>(i));
  showDevice();
}

// Selects the first COM entry that begins with `text`, letter case aside:
// "No Com" selects "No COM". Every COM text the page holds has its entry.
void Wizard::showComText(const char* text) {
  const std::int32_t count = windows_.comboItemCount(portPage_, kComList);
  for (std::int32_t i = 0; i < count; ++i) {
    const int value = windows_.comboItemValue(portPage_, kComList, i);
    if (beginsWithIgnoringCase(kComEntries[value].text, text)) {
      windows_.selectComboItem(portPage_, kComList, i);
      return;
    }
  }
}

int Wizard::comChoice() const {
  const std::size_t length = std::strlen(comText_);
  const char last = length > 0 ? comText_[length - 1] : '\0';
  return last >= '1' && last <= '4' ? last - '0' : 0;
}

// The page holds the chosen entry in English, as page 1 compares it, whatever
// language the list shows it in.
void Wizard::comChosen() {
  const std::int32_t item = windows_.selectedComboItem(portPage_, kComList);
  if (item < 0) return;
  const int value = windows_.comboItemValue(portPage_, kComList, item);
  std::snprintf(comText_, sizeof comText_, "%s", kComEntries[value].text);
  writeCom();
  showDevice();
}

// COM = the last character of the choice when that is 1 to 4, else 0.
void Wizard::writeCom() {
  const char value[2] = {static_cast<char>('0' + comChoice()), '\0'};
  write(kEditorSection, "COM", value);
}

// The device of the chosen port, in the path field and, when it is one of
// the devices found, in the list. "No COM" has no device to choose.
void Wizard::showDevice() {
  const int port = comChoice();
  windows_.enableControl(portPage_, kDeviceList, port != 0);
  windows_.enableControl(portPage_, kDevicePath, port != 0);
  const char* device = port != 0 ? settings_.portDevices[port - 1] : "";
  windows_.setControlText(portPage_, kDevicePath, device);
  selectDevice(device);
}

// The list shows the device of `path` when it is one of those found, else
// none.
void Wizard::selectDevice(const char* path) {
  std::int32_t shown = -1;
  const std::int32_t count = windows_.comboItemCount(portPage_, kDeviceList);
  for (std::int32_t i = 0; i < count && shown < 0; ++i) {
    const int value = windows_.comboItemValue(portPage_, kDeviceList, i);
    if (devices_[static_cast<std::size_t>(value)].path == path) shown = i;
  }
  windows_.selectComboItem(portPage_, kDeviceList, shown);
}

void Wizard::deviceChosen() {
  const int port = comChoice();
  const std::int32_t item = windows_.selectedComboItem(portPage_, kDeviceList);
  if (port == 0 || item < 0) return;
  const int value = windows_.comboItemValue(portPage_, kDeviceList, item);
  const std::string& path = devices_[static_cast<std::size_t>(value)].path;
  windows_.setControlText(portPage_, kDevicePath, path.c_str());
  writeDevice(port, path.c_str());
}

// A typed path is taken as it stands: pseudo-terminals and links that no
// scan finds are named this way, and so are the URLs of ports on a serial
// device server (rfc2217://HOST:PORT, socket://HOST:PORT). An empty field keeps the device before.
void Wizard::devicePathEdited() {
  const int port = comChoice();
  char path[SERIALPORT_DEVICE_PATH_SIZE];
  const std::int32_t length = windows_.controlText(portPage_, kDevicePath, path, sizeof path);
  if (port == 0 || length <= 0 || length >= static_cast<std::int32_t>(sizeof path)) return;
  writeDevice(port, path);
  selectDevice(path);
}

void Wizard::writeDevice(int port, const char* path) {
  char key[8];
  std::snprintf(key, sizeof key, "COM%d", port);
  write(kPortsSection, key, path);
  std::snprintf(settings_.portDevices[port - 1], sizeof settings_.portDevices[port - 1], "%s",
                path);
}

void Wizard::next() {
  pageResult_ = PageResult::EndProgram;
  const LocalisedPage page(kDisplayPage, language_);
  // Page 2 covers page 1 exactly, in page 1's rectangle (whose width holds
  // the title whole), and page 1 comes back where page 2 was left.
  platform::Rect place = windows_.windowRect(portPage_);
  const std::int32_t ended = windows_.runModalDialog(page.page(), portPage_, [&](const Message& m) {
    if (m.kind == MessageKind::Create)
      windows_.moveWindow(m.window, {place.left, place.top, place.right - place.left,
                                     place.bottom - place.top});
    if (m.kind == MessageKind::Destroy) place = windows_.windowRect(m.window);
    displayPage(m);
  });
  // Ended by the window system, not by one of its buttons (Escape, the
  // close box): that ends the program from page 2 too.
  if (ended != kPageEnded) pageResult_ = PageResult::EndProgram;
  displayPage_ = platform::kNoWindow;
  if (pageResult_ == PageResult::EndProgram) {
    windows_.endDialog(portPage_, kPageEnded);
    return;
  }
  windows_.moveWindow(portPage_, {place.left, place.top, place.right - place.left,
                                  place.bottom - place.top});
  // Back: page 2 may have written another display type.
  readDisplay(displayText_);
  windows_.setControlText(portPage_, kShownText, shownDisplay(displayText_).c_str());
}

// The question shows the port the page started with. Declined, that port
// is the choice again, in Editor.ini too: what the page shows is what page
// 2 detects on and what the editor opens.
void Wizard::cancelPortPage() {
  showComText(initialComText_);
  if (ask(kExitQuestion)) {
    windows_.endDialog(portPage_, kPageEnded);
    return;
  }
  if (std::strcmp(comText_, initialComText_) == 0) return;
  std::memcpy(comText_, initialComText_, sizeof comText_);
  writeCom();
  showDevice();
}

}  // namespace orvex::setup
