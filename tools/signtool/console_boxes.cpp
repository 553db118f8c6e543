#include "tools/signtool/console_boxes.h"

#include <cstdio>

#include "platform/windows1252.h"

namespace signtool {

platform::BoxAnswer ConsoleBoxes::showBox(const char* text, const char* caption,
                                          platform::BoxButtons buttons, platform::BoxIcon icon) {
  lastCaption_ = platform::windows1252ToUtf8(caption);
  lastText_ = platform::windows1252ToUtf8(text);
  if (icon == platform::BoxIcon::Stop) {
    // A fatal box is what the command has to say: its caption, then its text.
    std::printf("%s\n%s\n", lastCaption_.c_str(), lastText_.c_str());
    return platform::BoxAnswer::Ok;
  }
  std::fprintf(stderr, "%s: %s\n", lastCaption_.c_str(), lastText_.c_str());
  if (buttons == platform::BoxButtons::YesNo) {
    std::fprintf(stderr, "  (answered %s)\n", yes_ ? "Yes" : "No");
    return yes_ ? platform::BoxAnswer::Yes : platform::BoxAnswer::No;
  }
  return platform::BoxAnswer::Ok;
}

}  // namespace signtool
