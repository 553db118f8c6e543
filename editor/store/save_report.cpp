#include "editor/store/save_report.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "editor/store/edit_session.h"
#include "editor/store/message_files.h"

namespace orvex {

bool saveOrReport(EditSession& e, int number, bool header, const char* afterwards) {
  errno = 0;
  if (header ? saveMessageHeader(e, number) : saveMessageText(e, number)) return true;
  const int error = errno;
  char name[kFileNameSize];
  (header ? headerFileName : textFileName)(e, number, name);
  char text[320];
  std::snprintf(text, sizeof text, "Message %d could not be saved in the file %s: %s.\n%s", number,
                name, error != 0 ? std::strerror(error) : "the file could not be written",
                afterwards);
  e.boxes.showBox(text, "File error", platform::BoxButtons::Ok, platform::BoxIcon::Exclamation);
  return false;
}

}  // namespace orvex
