#pragma once
// Replacing a file whole, safely: the new contents go to a temporary file
// beside the old one (its name is the file's name, ".saving-", the writer's
// process number, "-" and six random characters), reach the disk, and then take the old one's name
// in one rename. A crash or a full disk leaves either the old file or the new one, never half of
// one.
#include <sys/types.h>

#include <cstddef>
#include <string>

namespace platform {

// A file that exists under another letter case of its name (see
// existingName) is replaced under that name. Returns false, leaving the old
// file as it was and no temporary file behind, when any step fails; errno
// is then kFolderNotWritable when the folder takes no new file (read-only,
// or no permission to change it), else the system's reason.
bool replaceFile(const char* path, const void* bytes, std::size_t size, mode_t mode);

// The same for the file at `path` as spelt, whatever else stands beside it.
bool replaceFileAsSpelt(const std::string& path, const void* bytes, std::size_t size, mode_t mode);

// The permissions any new file of this process gets (0666 less the umask).
mode_t newFileMode();

// Whether `name` is what replaceFile leaves behind when it is interrupted
// before its rename, by a writer that has ended since: then `target` is the
// name of the file it was replacing. A file of a writer that is still
// running is no leftover. Names without a process number come from earlier
// versions of the programs and count as left behind.
bool isAbandonedReplacement(const std::string& name, std::string& target);

}  // namespace platform
