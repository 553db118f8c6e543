#include "editor/store/renumbering.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string>

#include "editor/store/edit_session.h"
#include "editor/store/save_report.h"
#include "editor/store/staged_import.h"
#include "platform/regular_file.h"
#include "platform/replace_file.h"

namespace orvex {

const KeptMessage kNoFiles{};

namespace {

using FileNameOf = void (*)(const DisplayProfile&, int, char (&)[kFileNameSize]);

bool keepFile(EditSession& e, FileNameOf nameOf, int number, KeptFile& file, bool required,
              const char* afterwards) {
  char name[kFileNameSize];
  nameOf(e.profile, number, name);
  file.size = platform::readRegularFile(name, file.bytes, sizeof file.bytes);
  if (file.size >= 0) return true;
  const int error = errno;
  if (error == ENOENT && !required) return true;
  reportUnreadableFile(e, number, name, error, afterwards);
  return false;
}

// A folder where a file is to be replaced or removed would stop the change
// half-way: it is found before anything changes.
bool folderInTheWay(EditSession& e, const char* name, const char* afterwards) {
  const std::string existing = platform::existingName(name);
  struct stat info {};
  if (::lstat(existing.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return false;
  char problem[80];
  std::snprintf(problem, sizeof problem, "The file %s could not be replaced", existing.c_str());
  reportFileError(e, problem, EISDIR, afterwards);
  return true;
}

// Writes `file` into the staging folder as `name`, the file of message
// `number`, to take that name; a file that was not there is a file that
// goes.
bool stageFile(EditSession& e, StagedImport& staging, const KeptFile& file, int number,
               const char* name, const char* afterwards) {
  if (folderInTheWay(e, name, afterwards)) return false;
  if (file.size < 0) {
    staging.remove(name);
    return true;
  }
  if (!platform::replaceFileAsSpelt(staging.folder() + "/" + name, file.bytes,
                                    static_cast<std::size_t>(file.size), platform::newFileMode())) {
    reportUnsavedFile(e, number, name, errno, afterwards);
    return false;
  }
  staging.replace(name);
  return true;
}

bool stageMessage(EditSession& e, StagedImport& staging, const KeptMessage& message, int number,
                  const char* afterwards) {
  char header[kFileNameSize], text[kFileNameSize];
  headerFileName(e.profile, number, header);
  textFileName(e.profile, number, text);
  return stageFile(e, staging, message.header, number, header, afterwards) &&
         stageFile(e, staging, message.text, number, text, afterwards);
}

bool commitOrReport(EditSession& e, StagedImport& staging, const char* afterwards) {
  std::string failedStep;
  if (staging.commit(failedStep)) return true;
  const int error = errno;
  if (failedStep.empty()) {
    reportFileError(e, "The messages could not be given their new numbers", error, afterwards);
    return false;
  }
  // The journal lists the steps still to take; the next start takes them.
  reportFileError(e, "The messages could not all be given their new numbers yet", error,
                  "The next start of the editor finishes the change.");
  return false;
}

}  // namespace

bool keepMessage(EditSession& e, int number, KeptMessage& kept, const char* afterwards) {
  return keepFile(e, headerFileName, number, kept.header, false, afterwards) &&
         keepFile(e, textFileName, number, kept.text, true, afterwards);
}

bool renumberMessages(EditSession& e, int from, int to, const KeptMessage* filesOfFrom,
                      const char* afterwards) {
  if (from == to && filesOfFrom == nullptr) return true;
  StagedImport staging;
  if (!staging.begin()) {
    char problem[80];
    std::snprintf(problem, sizeof problem, "The folder %s for the renumbered files could not be made",
                  staging.folder().c_str());
    reportFileError(e, problem, errno, afterwards);
    return false;
  }
  // Number p takes the files of its neighbour on the side of `from`; `to`
  // takes those of `from`. Each message is read as its copy is staged, one
  // at a time.
  const int step = from < to ? 1 : -1;
  KeptMessage source;
  for (int p = std::min(from, to); p <= std::max(from, to); ++p) {
    const int q = p == to ? from : p + step;
    const bool standIn = q == from && filesOfFrom != nullptr;
    if ((!standIn && !keepMessage(e, q, source, afterwards)) ||
        !stageMessage(e, staging, standIn ? *filesOfFrom : source, p, afterwards)) {
      staging.abandon();
      return false;
    }
  }
  return commitOrReport(e, staging, afterwards);
}

}  // namespace orvex
