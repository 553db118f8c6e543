#pragma once
// The message boxes that every part of the editor reports through, in the
// language chosen at start-up.
#include "editor/config/character_codes.h"
#include "editor/config/texts.h"
#include "platform/message_box.h"
#include "platform/process.h"

namespace orvex {

// The numbered boxes the rest of the editor raises: the number is the index
// of the box's text, and the caption shows it ("Info # 9", "Error # 4").
//
// Information texts.
constexpr int kSendAllOthersQuestion = 1;  // asked after a preview was sent
constexpr int kAllSentNotice = 4;          // after a send-all, with the next line
constexpr int kActiveOnlyNotice = 5;
constexpr int kNoPortInfo = 9;  // no COM port is configured
// Communication error texts.
constexpr int kGeneralError = 0;  // a detail of the program's own limits
constexpr int kNotConnectedError = 1;
constexpr int kWrongDisplayError = 2;
constexpr int kTooManyMessagesError = 3;
constexpr int kPortError = 4;
constexpr int kTooManyCharactersError = 5;
constexpr int kTooMuchDataError = 6;
// Maintenance reports of internal inconsistencies: the text that stands in
// front of the number (or numbers) reported.
inline constexpr char kInternalMessageReport[] = "Internal message";
inline constexpr char kAttributeReport[] = "Attribute";
inline constexpr char kErrorFontReport[] = "Error font";
inline constexpr char kZeroDivideReport[] = "Zero Divide";
inline constexpr char kLengthReport[] = "len, nbcar";

class Boxes {
 public:
  Boxes(platform::MessageBoxService& service, platform::ProcessControl& process)
      : service_(service), process_(process) {}

  void setLanguage(char letter) { language_ = letter; }
  char language() const { return language_; }

  const char* infoText(int index) const;
  const char* commErrorText(int index) const;

  // Shows the fatal box and ends the program with status 0. With a backend
  // that does not end the process, it returns and fatalErrorShown() is true;
  // the caller must then stop.
  void showFatalError(int code, const char* detail);
  bool fatalErrorShown() const { return fatalShown_; }

  void showCommError(int code, const char* detail);
  void showCommErrorNumber(int code, const char* detail, int number);
  // Returns true only when `ask` is set and the user answered Yes.
  bool showInfo(int code, const char* detail, bool ask);

  void showMaintenance(const char* text);
  void showMaintenanceNumber(const char* text, int number);
  void showMaintenanceNumbers(const char* text, int first, int second);

  // Any other box (for example "Cannot open font file" / "File error").
  platform::BoxAnswer showBox(const char* text, const char* caption, platform::BoxButtons buttons,
                              platform::BoxIcon icon) {
    return service_.showBox(text, caption, buttons, icon);
  }

 private:
  platform::MessageBoxService& service_;
  platform::ProcessControl& process_;
  char language_ = kEnglish;
  bool fatalShown_ = false;
};

// glyphOf a character code as the line breaking measures it: codes below 32
// other than 0 and the two breaks are reported through the maintenance box.
int glyphIndex(Boxes& boxes, int code);

}  // namespace orvex
