// Detect on page 2: asks the sign on the chosen port for its signature and
// compares it with the chosen display type's, or proposes the display type
// that DispList.ini gives for it.
#include <strings.h>

#include <cstdio>
#include <cstring>

#include "editor/config/display_list_file.h"
#include "platform/ini_profile.h"
#include "setup/setup_language.h"
#include "setup/setup_templates.h"
#include "setup/setup_texts.h"
#include "setup/wizard_pages.h"

namespace orvex::setup {

namespace {

// Room for the answer: at most 211 characters are read.
constexpr int kAnswerRoom = 210;

}  // namespace

void Wizard::detect() {
  const int port = comChoice();
  if (port == 0) return;

  // A profile without a signature matches no sign: an empty one would match
  // every sign.
  char profilePath[kDisplayTextSize + 8];
  std::snprintf(profilePath, sizeof profilePath, "./%s.ini", currentDisplay_);
  char expected[kDisplayTextSize];
  platform::readProfileString("Display", "Signature", kUnknownSignature, expected, sizeof expected,
                              profilePath);
  if (expected[0] == '\0') std::snprintf(expected, sizeof expected, "%s", kUnknownSignature);

  // The devices may have changed on page 1 since the last detection.
  readPortDevices(platform::ProfileFile(kSettingsPath), settings_);
  link_.connect(services_.serial, settings_);
  std::uint8_t answer[kAnswerRoom + 2];
  const int length = link_.querySign(port, answer, kAnswerRoom);
  if (length < 2) {
    tell(kNoSignFound, platform::BoxIcon::Information);
    return;
  }

  // NUL bytes in the answer stand for "0" (a short signature is padded so).
  for (int i = 0; i < length; ++i)
    if (answer[i] == 0) answer[i] = '0';
  char received[kSignatureLength + 1];
  // An answer that ends at its "E" carries no signature at all, which would
  // match every line of the display list.
  if (extractSignature(answer, length, received) == 0 || received[0] == '\0') {
    tell(kBadAnswer, platform::BoxIcon::Exclamation);
    return;
  }
  const std::size_t expectedLength = std::strlen(expected);
  if (expectedLength < std::strlen(received)) received[expectedLength] = '\0';
  if (strcasecmp(received, expected) == 0) {
    tell(kCorrectlyConnected, platform::BoxIcon::Information);
    return;
  }

  char displayType[kDisplayTypeCapacity];
  const DisplayListAnswer listed = lookUpDisplayType(kDisplayListPath, received, displayType);
  if (listed != DisplayListAnswer::Found) {
    if (listed == DisplayListAnswer::NoFile) tell(kNoDisplayList, platform::BoxIcon::None);
    char text[kLocalisedBoxSize];
    std::snprintf(text, sizeof text, localised(kWrongDisplayFormat, language_).c_str(), received);
    tell(text, platform::BoxIcon::Exclamation);
    return;
  }
  char question[kLocalisedBoxSize];
  std::snprintf(question, sizeof question, localised(kProposalFormat, language_).c_str(),
                displayType);
  if (!ask(question)) return;
  // An empty name would select whichever entry comes first.
  const int entry = displayType[0] != '\0' ? findDisplayEntry(displayType) : -1;
  if (entry < 0) {
    tell(kNoConfigurationFile, platform::BoxIcon::None);
    return;
  }
  windows_.selectComboItem(displayPage_, kDisplayList, entry);
  displayChosen();
}

}  // namespace orvex::setup
