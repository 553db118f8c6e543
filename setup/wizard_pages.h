#pragma once
// The state and handlers of the two pages. Page 1 runs as the program's
// modal dialog; its Next runs page 2 as a modal dialog of its own.
#include <cstdint>
#include <string>
#include <vector>

#include "editor/config/boxes.h"
#include "editor/config/settings.h"
#include "editor/protocol/sign_link.h"
#include "platform/painting_clock.h"
#include "setup/serial_devices.h"
#include "setup/wizard.h"

namespace orvex::setup {

// Display texts read from Editor.ini: at most 99 characters.
constexpr int kDisplayTextSize = 100;
constexpr int kComTextSize = 8;

// Display from Editor.ini; "Not defined" when it is missing or empty.
void readDisplay(char (&display)[kDisplayTextSize]);

// The result of a page that one of its own buttons ended.
constexpr std::int32_t kPageEnded = 1;

// Enter away from the buttons, Escape and the close box: the page ends as
// dismissed (with kDialogCancel), which ends the program.
inline bool dismissedByUser(const platform::Message& m) {
  return m.kind == platform::MessageKind::Command &&
         (m.code == platform::kDialogOk || m.code == platform::kDialogCancel);
}

// What ended page 2.
enum class PageResult { EndProgram, BackToPage1, CancelDeclined };

class Wizard {
 public:
  explicit Wizard(const SetupServices& services);
  Wizard(const Wizard&) = delete;
  Wizard& operator=(const Wizard&) = delete;

  // False when a choice could not be saved.
  bool run();

 private:
  // Page 1: the port.
  void portPage(const platform::Message& m);
  void openPortPage();
  void showComText(const char* text);
  void comChosen();
  void writeCom();
  void showDevice();
  void deviceChosen();
  void devicePathEdited();
  void selectDevice(const char* path);
  void writeDevice(int port, const char* path);
  void next();
  void cancelPortPage();
  // 1 to 4 for "COM1" to "COM4", 0 for anything else.
  int comChoice() const;

  // Page 2: the display type.
  void displayPage(const platform::Message& m);
  void openDisplayPage();
  void fillDisplayList();
  int addDisplayEntry(const char* name);
  int findDisplayEntry(const char* prefix);
  void showDisplay(const char* name);
  const char* selectedDisplay();
  void displayChosen();
  void writeDisplay(const char* name);
  void cancelDisplayPage();
  void endDisplayPage(PageResult result);
  void detect();
  void reportPortProblem(int selection, int systemError, const char* reason);

  // Boxes of the utility, captioned with its name.
  bool ask(const char* question);
  void tell(const char* text, platform::BoxIcon icon);
  void write(const char* section, const char* key, const char* value);
  // A display type as the pages show it: "Not defined" in the language of
  // the pages, any other as Editor.ini names it.
  std::string shownDisplay(const char* display) const;

  const SetupServices& services_;
  platform::Windows& windows_;
  // The sign link's own boxes: the utility reports a port that does not open
  // itself and never asks the link for no port, so none of them shows.
  Boxes linkBoxes_;
  platform::PaintingClock clock_;
  SignLink link_;
  EditorSettings settings_;  // the serial device of each COM port
  std::vector<SerialDevice> devices_;
  std::vector<std::string> displayNames_;  // by the value of their list entries

  platform::WindowId portPage_ = platform::kNoWindow;
  platform::WindowId displayPage_ = platform::kNoWindow;
  char displayText_[kDisplayTextSize] = {};
  char comText_[kComTextSize] = {};
  char initialComText_[kComTextSize] = {};
  char currentDisplay_[kDisplayTextSize] = {};
  char initialDisplay_[kDisplayTextSize] = {};
  PageResult pageResult_ = PageResult::EndProgram;
  bool everyChoiceSaved_ = true;
  char language_;  // of the titles, labels, buttons and boxes (setup_language.h)
};

// Room for a box's text in any of the languages.
constexpr int kLocalisedBoxSize = 256;

}  // namespace orvex::setup
