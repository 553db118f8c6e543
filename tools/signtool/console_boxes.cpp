#include "tools/signtool/console_boxes.h"

#include <cstdio>

#include "tools/signtool/terminal_text.h"

namespace signtool {

platform::BoxAnswer ConsoleBoxes::showBox(const char* text, const char* caption,
                                          platform::BoxButtons buttons, platform::BoxIcon) {
  const std::string shownCaption = terminalText(caption);
  if (buttons == platform::BoxButtons::YesNo) {
    if (!quiet_)
      std::printf("%s%s%s (answered %s)\n", shownCaption.c_str(), caption[0] ? ": " : "",
                  terminalText(text).c_str(), yes_ ? "Yes" : "No");
    return yes_ ? platform::BoxAnswer::Yes : platform::BoxAnswer::No;
  }
  if (caption[0] == '\0') return platform::BoxAnswer::Ok;
  std::fprintf(stderr, "%s: %s\n", shownCaption.c_str(), terminalText(text).c_str());
  ++problems_;
  if (problems_ == 1) firstProblem_ = shownCaption;
  return platform::BoxAnswer::Ok;
}

}  // namespace signtool
