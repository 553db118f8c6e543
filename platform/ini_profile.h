#pragma once
// INI ("private profile") files as a person edits them by hand: section
// headers in brackets, key = value lines, ';' comments. Section and key names
// match without regard to case and blanks around them; the first of two equal
// keys wins and only the first section of a name is searched. Lines may end in
// LF, CRLF or CR. A missing or unreadable file reads like an empty one.

namespace platform {

// Copies the value of `key` in `section` of the file at `path` into `out`
// (at most outSize - 1 characters, always zero-terminated) and returns the
// number of characters copied. A missing file, section or key gives
// `defaultValue` without its trailing blanks, cut the same way. Blanks around
// the value are dropped and a value in matching quotes loses them; an empty
// value reads as an empty text. A NUL byte in the value ends it.
int readProfileString(const char* section, const char* key, const char* defaultValue, char* out,
                      int outSize, const char* path);

// The leading decimal integer of the value (an optional sign, then digits;
// 0 when the value does not start with one; "0x10" is 0). Digits beyond
// 32 bits wrap around. A missing key or an empty value gives `defaultValue`.
int readProfileInt(const char* section, const char* key, int defaultValue, const char* path);

// Sets `key` in `section` to `value`, creating the file, the section or the
// key as needed and keeping every other line of the file as it was: a new
// key goes after the last key of its section, a new section at the end of the
// file, both with the file's own line end. The file is replaced whole through
// a temporary file and a rename. Returns false, leaving the file as it was,
// when it cannot be read or written or when a name or the value holds a line
// break.
bool writeProfileString(const char* section, const char* key, const char* value, const char* path);

}  // namespace platform
