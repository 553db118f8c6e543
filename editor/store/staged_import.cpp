#include "editor/store/staged_import.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/regular_file.h"
#include "platform/replace_file.h"
#include "platform/writer_identity.h"

namespace orvex {
namespace {

constexpr char kStagingPrefix[] = ".import-";
constexpr char kJournal[] = "journal";
// The two kinds of step, one a line: "replace NAME TARGET", "remove TARGET".
constexpr char kReplace[] = "replace";
constexpr char kRemove[] = "remove";

std::string journalOf(const std::string& folder) { return folder + "/" + kJournal; }

// Makes what was renamed or removed in `folder` reach the disk.
void syncFolder(const char* folder) {
  const int fd = ::open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Takes one step of a journal. A staged file that is no longer there has
// taken its place already, a file to remove that is not there is gone
// already: a step taken twice does no harm.
bool takeStep(const std::string& folder, const std::string& line) {
  std::istringstream words(line);
  std::string kind, first, second;
  words >> kind >> first >> second;
  if (kind == kReplace) {
    const std::string staged = folder + "/" + first;
    return ::rename(staged.c_str(), second.c_str()) == 0 || errno == ENOENT;
  }
  if (kind == kRemove) return ::unlink(first.c_str()) == 0 || errno == ENOENT;
  return true;
}

// Removes the staging folder with whatever is left in it, the journal first:
// once it is gone, the folder is only staged files that nothing needs.
void removeStagingFolder(const std::string& folder) {
  ::unlink(journalOf(folder).c_str());
  if (DIR* listing = ::opendir(folder.c_str())) {
    while (const dirent* entry = ::readdir(listing))
      if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
        ::unlink((folder + "/" + entry->d_name).c_str());
    ::closedir(listing);
  }
  ::rmdir(folder.c_str());
}

// The steps of a whole journal; false when there is none.
bool readJournal(const std::string& folder, std::vector<std::string>& steps) {
  std::ifstream journal(journalOf(folder));
  if (!journal) return false;
  for (std::string line; std::getline(journal, line);)
    if (!line.empty()) steps.push_back(line);
  return true;
}

// Takes the steps of the staging folder's journal, if it has one, and
// removes the folder; a step that still fails keeps both for a later start.
void finishStagingFolder(const std::string& folder) {
  std::vector<std::string> steps;
  bool finished = true;
  if (readJournal(folder, steps)) {
    for (const std::string& step : steps) finished = takeStep(folder, step) && finished;
    syncFolder(".");
  }
  if (finished) removeStagingFolder(folder);
}

}  // namespace

bool StagedImport::begin() {
  folder_ = kStagingPrefix + platform::writerTag();
  // One under this number is left by an earlier process that had it.
  finishStagingFolder(folder_);
  return ::mkdir(folder_.c_str(), 0700) == 0;
}

bool StagedImport::holds(const char* name) const {
  struct stat info {};
  return ::lstat((folder_ + "/" + name).c_str(), &info) == 0;
}

void StagedImport::replace(const char* name) {
  steps_.push_back(std::string(kReplace) + " " + name + " " + platform::existingName(name));
}

void StagedImport::remove(const char* name) {
  steps_.push_back(std::string(kRemove) + " " + platform::existingName(name));
}

std::string StagedImport::blockedStep() const {
  for (const std::string& step : steps_) {
    std::istringstream words(step);
    std::string kind, first, second;
    words >> kind >> first >> second;
    const std::string& target = kind == kReplace ? second : first;
    struct stat info {};
    if (::lstat(target.c_str(), &info) == 0 && S_ISDIR(info.st_mode))
      return std::string("cannot ") + kind + " " + target + ": " + std::strerror(EISDIR);
  }
  return "";
}

bool StagedImport::commit(std::string& failedStep) {
  std::string journal;
  for (const std::string& step : steps_) journal += step + "\n";
  if (!platform::replaceFileAsSpelt(journalOf(folder_), journal.data(), journal.size(), 0600)) {
    const int error = errno;
    abandon();
    errno = error;
    return false;
  }
  syncFolder(folder_.c_str());
  for (const std::string& step : steps_)
    if (!takeStep(folder_, step)) {
      failedStep = step;
      return false;
    }
  syncFolder(".");
  removeStagingFolder(folder_);
  return true;
}

void StagedImport::abandon() { removeStagingFolder(folder_); }

void finishInterruptedImports() {
  DIR* listing = ::opendir(".");
  if (listing == nullptr) return;
  std::vector<std::string> left;
  while (const dirent* entry = ::readdir(listing)) {
    const std::string name = entry->d_name;
    if (name.rfind(kStagingPrefix, 0) != 0) continue;
    if (platform::writerIsGone(name.substr(sizeof kStagingPrefix - 1))) left.push_back(name);
  }
  ::closedir(listing);
  for (const std::string& folder : left) finishStagingFolder(folder);
}

}  // namespace orvex
