#include "editor/store/save_report.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "editor/store/edit_session.h"
#include "editor/store/message_files.h"
#include "platform/regular_file.h"

namespace orvex {

void reportFileError(EditSession& e, const char* problem, int error, const char* afterwards) {
  char text[400];
  std::snprintf(text, sizeof text, "%s: %s.\n%s", problem,
                error != 0 ? platform::fileErrorText(error) : "the file could not be written",
                afterwards);
  e.boxes.showBox(text, "File error", platform::BoxButtons::Ok, platform::BoxIcon::Exclamation);
}

bool saveOrReport(EditSession& e, int number, bool header, const char* afterwards) {
  errno = 0;
  if (header ? saveMessageHeader(e, number) : saveMessageText(e, number)) return true;
  const int error = errno;
  char name[kFileNameSize];
  (header ? headerFileName : textFileName)(e.profile, number, name);
  reportUnsavedFile(e, number, name, error, afterwards);
  return false;
}

void reportUnsavedFile(EditSession& e, int number, const char* name, int error,
                       const char* afterwards) {
  char problem[80];
  // People count the messages from 1, as the message bar shows them.
  std::snprintf(problem, sizeof problem, "Message %d could not be saved in the file %s", number + 1,
                name);
  reportFileError(e, problem, error, afterwards);
}

bool loadOrReport(EditSession& e, int number, bool header, const char* afterwards) {
  if (header ? loadMessageHeader(e, number) : loadMessage(e, number)) return true;
  reportUnreadFile(e, number, afterwards);
  return false;
}

bool readableOrReport(EditSession& e, int first, int last, const char* afterwards) {
  for (int i = first; i <= last; ++i)
    if (!loadOrReport(e, i, false, afterwards)) return false;
  return true;
}

void reportUnreadFile(EditSession& e, int number, const char* afterwards) {
  const UnreadFile& unread = e.store.unread;
  reportUnreadableFile(e, number, unread.name, unread.error, afterwards);
}

void reportUnreadableFile(EditSession& e, int number, const char* name, int error,
                          const char* afterwards) {
  char problem[80];
  std::snprintf(problem, sizeof problem, "Message %d could not be read from the file %s",
                number + 1, name);
  reportFileError(e, problem, error, afterwards);
}

bool deleteHeaderOrReport(EditSession& e, int number, const char* afterwards) {
  errno = 0;
  if (deleteHeaderFile(e, number)) return true;
  const int error = errno;
  char name[kFileNameSize];
  headerFileName(e.profile, number, name);
  reportUnremovedFile(e, name, error, afterwards);
  return false;
}

void reportUnremovedFile(EditSession& e, const char* name, int error, const char* afterwards) {
  char problem[80];
  std::snprintf(problem, sizeof problem, "The file %s could not be removed", name);
  reportFileError(e, problem, error, afterwards);
}

}  // namespace orvex
