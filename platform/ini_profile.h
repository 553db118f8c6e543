#pragma once
// INI ("private profile") files as a person edits them by hand: section
// headers in brackets, key = value lines, ';' comments. Section and key names
// match without regard to case and blanks around them; the first of two equal
// keys wins and only the first section of a name is searched. Lines may end in
// LF, CRLF or CR, and a UTF-8 byte-order mark in front of the first line is
// no part of it. A missing or unreadable file reads like an empty one.
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace platform {

// A file read once and kept as its keys, for a reader of many of them (the
// settings read about 140 keys of Editor.ini). Looking a key up costs the
// same however large the file is. The file is read in pieces, so neither its
// size nor a very long line decides the memory taken: a value keeps its first
// kKeptValueLength characters, and keys behind the first kMostKeys distinct
// ones (in sections behind the first kMostKeys) are not seen.
class ProfileFile {
 public:
  static constexpr std::size_t kKeptValueLength = 4096;
  static constexpr std::size_t kMostKeys = 65536;

  explicit ProfileFile(const char* path);

  // 0 when the file was read or does not exist; otherwise why it exists but
  // could not be read (an errno value, see fileErrorText).
  int error() const { return error_; }

  // As readProfileString and readProfileInt below, from this file.
  int readString(const char* section, const char* key, const char* defaultValue, char* out,
                 int outSize) const;
  int readInt(const char* section, const char* key, int defaultValue) const;

 private:
  void addLine(std::string_view line);

  // "SECTION\nKEY" in upper case, to the value with its blanks dropped.
  std::unordered_map<std::string, std::string> values_;
  // Upper case names of the sections met; lines before the first header
  // form the section with the empty name.
  std::unordered_set<std::string> sections_{""};
  std::string section_;
  bool searched_ = true;  // the current section is the first of its name
  int error_ = 0;
};

// Copies the value of `key` in `section` of the file at `path` into `out`
// (at most outSize - 1 characters, always zero-terminated) and returns the
// number of characters copied. A missing file, section or key gives
// `defaultValue` without its trailing blanks, cut the same way. Blanks around
// the value are dropped and a value in matching quotes loses them; an empty
// value reads as an empty text. A NUL byte in the value ends it. Each call
// reads the file; a reader of many keys takes a ProfileFile.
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
// a temporary file and a rename; a file that already holds the value is not
// written. Returns false, leaving the file as it was,
// when it cannot be read or written or when a name or the value holds a line
// break.
bool writeProfileString(const char* section, const char* key, const char* value, const char* path);

}  // namespace platform
