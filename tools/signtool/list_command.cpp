// signtool list: one line per message of the folder, as the message bar
// would step through them: number, on or off, header and text lengths and
// the first characters of the text.
#include <cstdio>

#include "editor/store/message_files.h"
#include "editor/store/save_report.h"
#include "editor/store/sign_characters.h"
#include "tools/signtool/signtool.h"
#include "tools/signtool/terminal_text.h"

namespace signtool {
namespace {

constexpr int kShownCharacters = 40;

// The first characters, breaks as "|" and animations as "*", so that each
// message stays on one line.
std::string beginning(const orvex::MessageStore& s) {
  std::string text;
  for (int p = 0; p < s.length && p < kShownCharacters; ++p) {
    const std::uint8_t c = s.text[p];
    const std::string shown = orvex::signCharacter(c);
    text += orvex::isBreak(c)                   ? "|"
            : c == orvex::kAnimationPlaceholder ? "*"
            : shown.empty()                     ? "?"
                                                : shown;
  }
  if (s.length > kShownCharacters) text += "...";
  return terminalTextFromUtf8(text);
}

}  // namespace

int listCommand(SignTool& tool) {
  if (const int status = checkArguments(tool, 0); status != kOk) return status;
  if (!loadConfiguration(tool)) return kConfigurationError;
  orvex::Editor& e = tool.editor;
  const int last = orvex::countMessages(e.edit.profile);
  for (int n = 0; n <= last; ++n) {
    orvex::clearBuffers(e.edit, true);
    if (!orvex::loadOrReport(e.edit, n, false, "The list stops here.")) return kFileError;
    const int header = orvex::readHeaderLength(e.edit.profile, n);
    std::printf("%3d  %-3s  header %3d  length %4d  %s\n", shownNumber(n),
                orvex::messageIsOn(e.edit.store) ? "on" : "off", header, e.edit.store.length,
                beginning(e.edit.store).c_str());
  }
  std::printf("%s\n", countOf(last + 1, "message").c_str());
  return kOk;
}

}  // namespace signtool
