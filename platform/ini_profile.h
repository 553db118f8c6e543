#pragma once
// INI ("private profile") files as a person edits them by hand: section
// headers in brackets, key = value lines, ';' comments. Section and key names
// match without regard to case; the first of two equal keys wins and only the
// first section of a name is searched.

namespace platform {

// Copies the value of `key` in `section` of the file at `path` into `out`
// (at most outSize - 1 characters, always zero-terminated) and returns the
// number of characters copied. A missing file, section or key gives
// `defaultValue`, cut the same way. Blanks around the value are dropped and a
// value in matching quotes loses them.
int readProfileString(const char* section, const char* key,
                      const char* defaultValue, char* out, int outSize,
                      const char* path);

// The leading decimal integer of the value (an optional sign, then digits;
// 0 when the value does not start with one). A missing key or an empty value
// gives `defaultValue`.
int readProfileInt(const char* section, const char* key, int defaultValue,
                   const char* path);

// Sets `key` in `section` to `value`, creating the file, the section or the
// key as needed and keeping every other line of the file as it was. Returns
// false when the file cannot be written.
bool writeProfileString(const char* section, const char* key, const char* value,
                        const char* path);

}  // namespace platform
