#include "editor/store/change_record.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "editor/store/edit_session.h"
#include "editor/store/message_files.h"
#include "editor/store/save_report.h"
#include "platform/regular_file.h"
#include "platform/replace_file.h"

namespace orvex {
namespace {

static_assert(sizeof(LoadedVersion::name) == sizeof(UnreadFile::name));

// Over what the user can change: the characters and their
// attributes, the line values, the length and the on/off flag. The line
// records are left out: a save makes them from the line values.
std::uint64_t userPartsFingerprint(const MessageStore& s) {
  std::uint64_t hash = mixFingerprint(kFingerprintStart, &s.chars, sizeof s.chars);
  hash = mixFingerprint(hash, &s.length, sizeof s.length);
  return mixFingerprint(hash, &s.lineJustifyRecord[kOnOffSlot], 1);
}

// Makes `to` a copy of the file `from`, byte for byte.
bool copyFile(const char* from, const char* to) {
  static unsigned char bytes[2 * 8531 + 1];  // a text file at its longest
  const long size = platform::readRegularFile(from, bytes, sizeof bytes);
  return size >= 0 &&
         platform::replaceFile(to, bytes, static_cast<std::size_t>(size), platform::newFileMode());
}

bool sameName(const LoadedVersion& v, const char* name) {
  return v.name[0] != 0 && std::strcmp(v.name, name) == 0;
}

}  // namespace

// One step: xor, an odd multiplier and the high half folded into the low.
// Each is one-to-one, so for a given hash two different words never give
// the same result, and the fold carries the high bits, which a multiplier
// only moves upwards, into the later steps.
std::uint64_t mixWord(std::uint64_t hash, std::uint64_t word) {
  hash = (hash ^ word) * 0x9E3779B97F4A7C15ull;
  return hash ^ (hash >> 32);
}

// Eight bytes a step: a send-all fingerprints every message it loads, a
// dozen kilobytes each time.
std::uint64_t mixFingerprint(std::uint64_t hash, const void* data, std::size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  std::size_t i = 0;
  for (; i + sizeof(std::uint64_t) <= size; i += sizeof(std::uint64_t)) {
    std::uint64_t word;
    std::memcpy(&word, bytes + i, sizeof word);
    hash = mixWord(hash, word);
  }
  for (; i < size; ++i) hash = mixWord(hash, bytes[i]);
  return hash;
}

FileStamp stampOf(const char* name) {
  const std::string existing = platform::existingName(name);
  struct stat info {};
  FileStamp stamp;
  if (::lstat(existing.c_str(), &info) != 0) return stamp;
  stamp.exists = true;
  stamp.regular = S_ISREG(info.st_mode);
  stamp.inode = info.st_ino;
  stamp.size = info.st_size;
  stamp.modified =
      static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
  return stamp;
}

void noteFileVersion(EditSession& e, const char* name) {
  LoadedVersion& v = e.store.loaded;
  std::snprintf(v.name, sizeof v.name, "%s", name);
  v.fingerprint = userPartsFingerprint(e.store);
  v.stamp = stampOf(name);
}

void forgetFileVersion(EditSession& e) { e.store.loaded = LoadedVersion{}; }

SaveCheck checkBeforeSave(const EditSession& e, const char* name) {
  const LoadedVersion& v = e.store.loaded;
  if (!sameName(v, name)) return SaveCheck::write;
  const FileStamp now = stampOf(name);
  if (userPartsFingerprint(e.store) == v.fingerprint)
    // Unchanged: the file holds the buffers, or another program's newer
    // version; a message that has no file yet is made.
    return v.stamp.exists || now.exists ? SaveCheck::unchanged : SaveCheck::write;
  // Changed here: only a message file that another program wrote meanwhile
  // would be lost under the save (one it removed loses nothing, and a save
  // over anything else fails and says so).
  return !now.regular || now == v.stamp ? SaveCheck::write : SaveCheck::changedOnDisk;
}

bool changedOnDiskOnly(const EditSession& e) {
  const LoadedVersion& v = e.store.loaded;
  return v.name[0] != 0 && userPartsFingerprint(e.store) == v.fingerprint &&
         stampOf(v.name) != v.stamp;
}

bool saveBesideChangedFile(EditSession& e, int number, bool header) {
  const int last = countMessages(e.profile);
  const int free = (last > number ? last : number) + 1;
  char box[400];
  if (free >= kMaxMessages) {
    std::snprintf(box, sizeof box,
                  "Message %d was changed by another program while you edited it here, and the "
                  "list is full: your version was not saved. It stays in the editor; make room "
                  "for it, or copy it before you leave the message.",
                  number);
    e.boxes.showBox(box, "Message changed elsewhere", platform::BoxButtons::Ok,
                    platform::BoxIcon::Exclamation);
    errno = ENOSPC;
    return false;
  }
  char text[kFileNameSize], copy[kFileNameSize];
  textFileName(e.profile, number, text);
  textFileName(e.profile, free, copy);
  // A header needs a text beside it: the message's own, copied first, so
  // that no header file ever stands without its text.
  // The buffers are saved as a message of their own now.
  forgetFileVersion(e);
  errno = 0;
  if (header ? !copyFile(text, copy) || !saveMessageHeader(e, free) : !saveMessageText(e, free))
    return false;
  std::snprintf(box, sizeof box,
                "Message %d was changed by another program while you edited it here. Both "
                "versions are kept: message %d holds the other program's version, and yours "
                "is saved as message %d.",
                number, number, free);
  e.boxes.showBox(box, "Message changed elsewhere", platform::BoxButtons::Ok,
                  platform::BoxIcon::Information);
  return true;
}

}  // namespace orvex
