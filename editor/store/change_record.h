#pragma once
// What the buffers held when their message file was last read or written,
// and how that file stood on the disk then. signtool (a shop's cron job) may
// change a message file while the editor is open on the folder; with this
// record the editor writes a message only when the user changed it, and
// never writes the user's version silently over one that another program
// wrote meanwhile.
#include <sys/types.h>

#include <cstddef>
#include <cstdint>

namespace orvex {

struct EditSession;

// A file as it stood: a replaced file has a new inode, a rewritten one a new
// time or size.
struct FileStamp {
  bool exists = false;
  bool regular = false;  // a regular file, as message files are
  ino_t inode = 0;
  std::int64_t size = 0;
  std::int64_t modified = 0;  // nanoseconds
  bool operator==(const FileStamp&) const = default;
};

struct LoadedVersion {
  char name[16] = {};             // the file the buffers came from; "" when none
  std::uint64_t fingerprint = 0;  // of everything in the buffers a user can change
  FileStamp stamp;
};

// The buffers now hold what the file `name` holds (just read or written).
void noteFileVersion(EditSession& session, const char* name);
// The buffers no longer stand for any file.
void forgetFileVersion(EditSession& session);

enum class SaveCheck {
  write,          // the user changed the buffers, or the file is yet to be made
  unchanged,      // nothing to write: the file holds them (or a newer version)
  changedOnDisk,  // both the user and another program changed the message
};
// What a save of the buffers to the file `name` must do.
SaveCheck checkBeforeSave(const EditSession& session, const char* name);

// Whether the file the unchanged buffers came from was changed on the disk
// by another program: then the buffers should be loaded again.
bool changedOnDiskOnly(const EditSession& session);

// The fingerprint of the buffers: `hash` (kFingerprintStart at first) with
// `size` bytes at `data` mixed in. It lives only as long as the program.
constexpr std::uint64_t kFingerprintStart = 14695981039346656037ull;
std::uint64_t mixFingerprint(std::uint64_t hash, const void* data, std::size_t size);

// The stamp of the file `name` (found whatever its letter case) now.
FileStamp stampOf(const char* name);

}  // namespace orvex

namespace orvex {

// Both the user and another program changed message `number` (its text, or
// its header when `header`): the user's version is saved as a new message
// behind the last one (with a copy of the message's text beside a header)
// and a box says which number holds which. False, after a box, when the
// list is full or the save fails; the user's version stays in the buffers.
bool saveBesideChangedFile(EditSession& session, int number, bool header);

}  // namespace orvex
