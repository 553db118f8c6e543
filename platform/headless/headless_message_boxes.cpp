#include "platform/headless/headless_message_boxes.h"

namespace platform {

BoxAnswer HeadlessMessageBoxes::showBox(const char* text, const char* caption, BoxButtons buttons,
                                        BoxIcon icon) {
  log_.push_back({text ? text : "", caption ? caption : "", buttons, icon});
  BoxAnswer answer = buttons == BoxButtons::YesNo ? BoxAnswer::No : BoxAnswer::Ok;
  if (!script_.empty()) {
    answer = script_.front();
    script_.pop_front();
  }
  return answer;
}

}  // namespace platform
