#include "editor/app/unattended_boxes.h"

#include <syslog.h>

#include <cstdio>
#include <string>

namespace orvex {
namespace {

// The box as one line: the system log keeps a message a line.
std::string oneLine(const char* caption, const char* text) {
  std::string line = std::string(caption) + ": " + text;
  for (char& c : line)
    if (c == '\n' || c == '\r') c = ' ';
  return line;
}

}  // namespace

platform::BoxAnswer UnattendedBoxes::showBox(const char* text, const char* caption,
                                             platform::BoxButtons buttons, platform::BoxIcon icon) {
  if (!unattended_) return desktop_.showBox(text, caption, buttons, icon);
  const std::string line = oneLine(caption, text);
  std::fprintf(stderr, "editor: %s\n", line.c_str());
  syslog(LOG_USER | LOG_ERR, "orvex editor: %s", line.c_str());
  return buttons == platform::BoxButtons::YesNo ? platform::BoxAnswer::No : platform::BoxAnswer::Ok;
}

}  // namespace orvex
