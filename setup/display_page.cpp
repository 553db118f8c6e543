// Page 2: the display type, from the profiles of the working folder.
#include <cstdio>
#include <cstring>
#include <filesystem>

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

// Whether the editor finds a profile for `name`: it opens ".\<name>.ini".
bool hasProfile(const char* name) {
  std::error_code error;
  return std::filesystem::is_regular_file(std::string("./") + name + ".ini", error);
}

}  // namespace

void Wizard::displayPage(const Message& m) {
  if (m.kind == MessageKind::Create) {
    displayPage_ = m.window;
    openDisplayPage();
    return;
  }
  if (m.kind != MessageKind::Command) return;
  if (dismissedByUser(m)) return windows_.endDialog(displayPage_, platform::kDialogCancel);
  if (m.code == kDisplayList && m.notification == Notification::SelectionChanged) displayChosen();
  if (m.notification != Notification::Clicked) return;
  if (m.code == kDetectButton) detect();
  if (m.code == kOkButton) {
    if (const char* chosen = selectedDisplay()) writeDisplay(chosen);
    endDisplayPage(PageResult::EndProgram);
  }
  if (m.code == kBackButton) endDisplayPage(PageResult::BackToPage1);
  if (m.code == kCancelButton) cancelDisplayPage();
}

void Wizard::openDisplayPage() {
  readDisplay(currentDisplay_);
  std::memcpy(initialDisplay_, currentDisplay_, sizeof currentDisplay_);
  windows_.setControlText(displayPage_, kShownText, localised(comText_, language_).c_str());
  fillDisplayList();
  showDisplay(currentDisplay_);
}

// The profiles are the folder's "*.ini" files, each offered under the name
// the editor opens it by.
void Wizard::fillDisplayList() {
  windows_.resetComboList(displayPage_, kDisplayList);
  const std::int32_t files = windows_.listFilesInCombo(displayPage_, kDisplayList, "*.ini");
  std::vector<std::string> fileNames;
  for (std::int32_t i = 0; i < files; ++i) {
    windows_.selectComboItem(displayPage_, kDisplayList, i);
    char fileName[SERIALPORT_DEVICE_PATH_SIZE];
    const std::int32_t length =
        windows_.controlText(displayPage_, kDisplayList, fileName, sizeof fileName);
    if (length > 0 && length < static_cast<std::int32_t>(sizeof fileName))
      fileNames.push_back(fileName);
  }
  windows_.resetComboList(displayPage_, kDisplayList);
  displayNames_.clear();
  for (const std::string& fileName : fileNames) {
    char name[kDisplayNameCapacity];
    if (offeredDisplayName(fileName.c_str(), name)) addDisplayEntry(name);
  }
}

int Wizard::addDisplayEntry(const char* name) {
  displayNames_.push_back(name);
  return windows_.addComboItem(displayPage_, kDisplayList, shownDisplay(name).c_str(),
                               static_cast<std::int32_t>(displayNames_.size() - 1));
}

// The first entry that begins with `prefix`, letter case aside; -1 for none.
int Wizard::findDisplayEntry(const char* prefix) {
  const std::int32_t count = windows_.comboItemCount(displayPage_, kDisplayList);
  for (std::int32_t i = 0; i < count; ++i) {
    const int value = windows_.comboItemValue(displayPage_, kDisplayList, i);
    if (beginsWithIgnoringCase(displayNames_[static_cast<std::size_t>(value)].c_str(), prefix))
      return i;
  }
  return -1;
}

// Selects the entry of `name`, adding it when there is none, so that the
// page always shows the display type it holds.
void Wizard::showDisplay(const char* name) {
  const int found = findDisplayEntry(name);
  windows_.selectComboItem(displayPage_, kDisplayList, found >= 0 ? found : addDisplayEntry(name));
}

const char* Wizard::selectedDisplay() {
  const std::int32_t item = windows_.selectedComboItem(displayPage_, kDisplayList);
  if (item < 0) return nullptr;
  const int value = windows_.comboItemValue(displayPage_, kDisplayList, item);
  return displayNames_[static_cast<std::size_t>(value)].c_str();
}

void Wizard::displayChosen() {
  const char* chosen = selectedDisplay();
  if (chosen == nullptr) return;
  std::snprintf(currentDisplay_, sizeof currentDisplay_, "%s", chosen);
  writeDisplay(currentDisplay_);
}

// Only a display type the editor finds a profile for is written: "Not
// defined", or a name left over in Editor.ini whose profile has gone, would
// only stop the editor.
void Wizard::writeDisplay(const char* name) {
  if (hasProfile(name)) write(kEditorSection, "Display", name);
}

// As on page 1, a declined Cancel makes the display type the page started
// with the choice again.
void Wizard::cancelDisplayPage() {
  pageResult_ = PageResult::CancelDeclined;
  showDisplay(initialDisplay_);
  if (ask(kExitQuestion)) {
    endDisplayPage(PageResult::EndProgram);
    return;
  }
  if (std::strcmp(currentDisplay_, initialDisplay_) == 0) return;
  std::memcpy(currentDisplay_, initialDisplay_, sizeof currentDisplay_);
  writeDisplay(currentDisplay_);
}

void Wizard::endDisplayPage(PageResult result) {
  pageResult_ = result;
  windows_.endDialog(displayPage_, kPageEnded);
}

}  // namespace orvex::setup
