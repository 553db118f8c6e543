#pragma once
// Reading the files of the working folder (settings, profiles, message and
// font files) safely: only a regular file is opened, and opening never waits,
// so a FIFO, a device or a folder that stands under one of their names is
// refused at once with a reason instead of blocking the program or reading
// as an empty file.
#include <cstddef>
#include <string>

namespace platform {

// The name under which `path` exists. Folders copied from Windows keep the
// letter case they were given there (MSG0, char_7.ASM, DISPLIST.INI), and
// Windows finds a file whatever the case of its name: when nothing stands
// at `path` as spelt, the file's folder is searched for a name that differs
// only in the case of A-Z, and the first such name in byte order is taken.
// `path` itself when it exists as spelt or when nothing matches.
std::string existingName(const char* path);

// The errno a path gets when something other than a regular file or a folder
// stands there (a FIFO, a device, a socket). fileErrorText tells it apart.
constexpr int kNotRegularFile = 19;  // ENODEV
// The errno of a write that its folder refuses (see replaceFile): a value
// no system call gives, so that fileErrorText can say what it means.
constexpr int kFolderNotWritable = -1000;
// The errno of a path that is a symbolic link to nothing: something stands
// under the name, so it is no missing file.
constexpr int kDanglingLink = -1001;

// The descriptor of the regular file at `path` (found as existingName
// finds it), opened for reading, or -1
// with errno: ENOENT when nothing is there, kDanglingLink for a link to
// nothing, EISDIR for a folder,
// kNotRegularFile for anything else that is no regular file, or what the
// system said.
int openRegularFile(const char* path);

// Reads at most `capacity` bytes from the start of the regular file at
// `path` (found as existingName finds it) into `out`. Returns the number read, or -1 with errno as
// above (a read error counts like a file that does not open).
long readRegularFile(const char* path, void* out, std::size_t capacity);

// Whether the file at `path` (found as existingName finds it) is one its
// owner made read-only: it has no write permission for anyone, or none for
// this process. Replacing such a file whole would go past what the
// permissions say, since the folder allows it.
bool isReadOnlyFile(const char* path);

// What went wrong with a file, in words: the system's text for `error`,
// except that kNotRegularFile says that the name is no regular file and
// kFolderNotWritable that the working folder cannot be written.
const char* fileErrorText(int error);

}  // namespace platform
