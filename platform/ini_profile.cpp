#include "platform/ini_profile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/regular_file.h"
#include "platform/replace_file.h"

// A reader reads the file once, in pieces, and keeps the first value of each
// key of the first section of each name. A writer reads the file whole and
// scans it line by line through string_views into that one buffer, so that
// it can put its line back in place. Every scan is bounded by the size of
// what was read, never by a terminator, so NUL bytes and very long lines are
// harmless.
//
// How a line is read (the way the Windows private-profile functions read
// hand-edited files):
//   [ Display ]          a section header; the name runs to the last ']'
//   Number of lines = 4  a key line; key and value split at the first '='
//   ; a remark           a comment; never a key
//   anything else        ignored, including "[Display" without its ']'
// A line ends at LF, CR or CRLF.
namespace platform {
namespace {

// A UTF-8 byte-order mark, which Windows editors put in front of a file.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::size_t byteOrderMarkLength(std::string_view file) {
  return file.substr(0, kByteOrderMark.size()) == kByteOrderMark ? kByteOrderMark.size() : 0;
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }
bool isLineEnd(char c) { return c == '\n' || c == '\r'; }

std::string_view trimBlanks(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Names compare without regard to the case of A-Z, as the names in the files
// are plain ASCII words.
bool sameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
    if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
    if (x != y) return false;
  }
  return true;
}

// One physical line: its text without the line end, and where the next one
// begins (after LF, CR or CRLF; the file's size for a last line without one).
struct Line {
  std::string_view content;
  std::size_t next = 0;
};

Line lineAt(std::string_view file, std::size_t begin) {
  std::size_t end = begin;
  while (end < file.size() && !isLineEnd(file[end])) ++end;
  std::size_t next = end;
  if (next < file.size()) {
    next += (file[next] == '\r' && next + 1 < file.size() && file[next + 1] == '\n') ? 2 : 1;
  }
  return {file.substr(begin, end - begin), next};
}

enum class LineKind { section, key, other };

struct ParsedLine {
  LineKind kind = LineKind::other;
  std::string_view name;   // section or key name, blanks dropped
  std::string_view value;  // key lines: the value, blanks dropped
};

ParsedLine parseLine(std::string_view content) {
  std::string_view text = trimBlanks(content);
  if (text.empty() || text.front() == ';') return {};
  if (text.front() == '[') {
    std::size_t close = text.rfind(']');
    if (close != std::string_view::npos) {
      return {LineKind::section, trimBlanks(text.substr(1, close - 1)), {}};
    }
  }
  std::size_t equals = text.find('=');
  if (equals == std::string_view::npos) return {};
  return {LineKind::key, trimBlanks(text.substr(0, equals)), trimBlanks(text.substr(equals + 1))};
}

// What a search for one key in one section found. Offsets are into the file.
struct KeyPlace {
  bool sectionFound = false;
  bool keyFound = false;
  std::string_view value;      // the key's value, blanks dropped
  std::size_t valueBegin = 0;  // where the old value starts (the line's text end when empty)
  std::size_t contentEnd = 0;  // end of the key line's text, before its line end
  std::size_t insertAt = 0;    // where a new key of the section goes: after its last key line
};

// Only the first section of a name is searched, and in it the first key of a
// name wins. Lines before the first header form a section with the empty name.
KeyPlace findKey(std::string_view file, std::string_view section, std::string_view key) {
  KeyPlace place;
  bool inSection = section.empty();
  place.sectionFound = inSection;
  for (std::size_t begin = byteOrderMarkLength(file); begin < file.size();) {
    Line line = lineAt(file, begin);
    ParsedLine parsed = parseLine(line.content);
    if (parsed.kind == LineKind::section) {
      if (place.sectionFound) break;
      inSection = sameName(parsed.name, section);
      place.sectionFound = inSection;
      if (inSection) place.insertAt = line.next;
    } else if (parsed.kind == LineKind::key && inSection) {
      place.insertAt = line.next;
      if (sameName(parsed.name, key)) {
        place.keyFound = true;
        place.value = parsed.value;
        std::size_t contentBegin = static_cast<std::size_t>(line.content.data() - file.data());
        place.contentEnd = contentBegin + line.content.size();
        place.valueBegin = parsed.value.empty()
                               ? place.contentEnd
                               : static_cast<std::size_t>(parsed.value.data() - file.data());
        break;
      }
    }
    begin = line.next;
  }
  return place;
}

// A value in matching single or double quotes loses them; blanks inside stay.
std::string_view unquote(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front()) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

enum class FileState { read, missing, unreadable };

struct LoadedFile {
  FileState state = FileState::missing;
  mode_t mode = 0;
  std::string bytes;
};

// Only a regular file counts: a folder, a FIFO or a device at the path is
// unreadable (and never waited for), a path that names nothing is missing.
LoadedFile loadFile(const char* path) {
  LoadedFile file;
  int fd = openRegularFile(path);
  if (fd < 0) {
    file.state = (errno == ENOENT) ? FileState::missing : FileState::unreadable;
    return file;
  }
  struct stat info {};
  file.state = FileState::unreadable;
  if (::fstat(fd, &info) == 0) {
    file.mode = info.st_mode & 07777;
    file.bytes.reserve(static_cast<std::size_t>(info.st_size));
    char chunk[8192];
    for (;;) {
      ssize_t got = ::read(fd, chunk, sizeof chunk);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) break;
      if (got == 0) {
        file.state = FileState::read;
        break;
      }
      file.bytes.append(chunk, static_cast<std::size_t>(got));
    }
  }
  ::close(fd);
  if (file.state != FileState::read) file.bytes.clear();
  return file;
}

std::string upperName(std::string_view name) {
  std::string upper(name);
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return upper;
}

// The index of one key: the section and key names in upper case, as names
// compare without regard to case. A line break ends every line, so it
// cannot stand in a name and separates the two.
std::string keyIndex(std::string_view section, std::string_view key) {
  return upperName(trimBlanks(section)) + '\n' + upperName(trimBlanks(key));
}

// The leading decimal integer of a non-empty value. Digits beyond 32 bits
// wrap around, as they do on Windows: the arithmetic is unsigned so that a
// long run of digits is well defined.
int leadingInteger(std::string_view value) {
  bool negative = value.front() == '-';
  if (negative || value.front() == '+') value.remove_prefix(1);
  unsigned int number = 0;
  for (char c : value) {
    if (c < '0' || c > '9') break;
    number = number * 10u + static_cast<unsigned int>(c - '0');
  }
  if (negative) number = 0u - number;
  return static_cast<int>(number);
}

// Copies up to outSize - 1 characters and the terminator. A NUL byte in the
// text ends it, so the count returned is always the length the caller sees.
int copyOut(std::string_view text, char* out, int outSize) {
  std::size_t room = static_cast<std::size_t>(outSize - 1);
  std::size_t count = 0;
  while (count < text.size() && count < room && text[count] != '\0') {
    out[count] = text[count];
    ++count;
  }
  out[count] = '\0';
  return static_cast<int>(count);
}

// The same line end as the file's first line, so a file keeps one style;
// LF for a file that has none yet.
std::string_view lineEndOf(std::string_view file) {
  std::size_t end = file.find_first_of("\r\n");
  if (end == std::string_view::npos) return "\n";
  if (file[end] == '\n') return "\n";
  return (end + 1 < file.size() && file[end + 1] == '\n') ? "\r\n" : "\r";
}

bool hasLineEnd(std::string_view text) {
  return text.find_first_of("\r\n") != std::string_view::npos;
}

}  // namespace

ProfileFile::ProfileFile(const char* path) {
  const int fd = path != nullptr ? openRegularFile(path) : -1;
  if (fd < 0) {
    if (path != nullptr && errno != ENOENT) error_ = errno;
    return;
  }
  std::string line;
  bool first = true;
  char chunk[65536];
  for (;;) {
    const ssize_t got = ::read(fd, chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) error_ = errno;
    if (got <= 0) break;
    std::string_view piece(chunk, static_cast<std::size_t>(got));
    if (first) piece.remove_prefix(byteOrderMarkLength(piece));
    first = false;
    // LF, CR and CR LF end a line; the LF of a CR LF that straddles two
    // pieces only adds an empty line, which means nothing. Of an overlong
    // line the first kKeptValueLength characters are kept.
    for (;;) {
      const std::size_t end = piece.find_first_of("\r\n");
      const std::size_t room = kKeptValueLength - line.size();
      line.append(piece.substr(0, std::min(room, std::min(end, piece.size()))));
      if (end == std::string_view::npos) break;
      addLine(line);
      line.clear();
      piece.remove_prefix(end + 1);
    }
  }
  ::close(fd);
  if (error_ != 0) {
    values_.clear();
    return;
  }
  addLine(line);
}

void ProfileFile::addLine(std::string_view line) {
  const ParsedLine parsed = parseLine(line);
  if (parsed.kind == LineKind::section) {
    section_ = upperName(parsed.name);
    // Only the first section of a name is searched.
    searched_ = sections_.size() < kMostKeys && sections_.insert(section_).second;
    return;
  }
  if (parsed.kind != LineKind::key || !searched_ || values_.size() >= kMostKeys) return;
  // The first key of a name wins.
  values_.try_emplace(section_ + '\n' + upperName(parsed.name), parsed.value);
}

int ProfileFile::readString(const char* section, const char* key, const char* defaultValue,
                            char* out, int outSize) const {
  if (out == nullptr || outSize <= 0) return 0;
  std::string_view value;
  const auto found =
      section != nullptr && key != nullptr ? values_.find(keyIndex(section, key)) : values_.end();
  if (found != values_.end()) {
    value = unquote(found->second);
  } else {
    // Trailing blanks of the default are dropped, as Windows does.
    value = defaultValue != nullptr ? std::string_view(defaultValue) : std::string_view();
    while (!value.empty() && isBlank(value.back())) value.remove_suffix(1);
  }
  return copyOut(value, out, outSize);
}

int ProfileFile::readInt(const char* section, const char* key, int defaultValue) const {
  if (section == nullptr || key == nullptr) return defaultValue;
  const auto found = values_.find(keyIndex(section, key));
  if (found == values_.end()) return defaultValue;
  const std::string_view value = unquote(found->second);
  return value.empty() ? defaultValue : leadingInteger(value);
}

int readProfileString(const char* section, const char* key, const char* defaultValue, char* out,
                      int outSize, const char* path) {
  return ProfileFile(path).readString(section, key, defaultValue, out, outSize);
}

int readProfileInt(const char* section, const char* key, int defaultValue, const char* path) {
  return ProfileFile(path).readInt(section, key, defaultValue);
}

bool writeProfileString(const char* section, const char* key, const char* value, const char* path) {
  if (section == nullptr || key == nullptr || value == nullptr || path == nullptr) return false;
  // A line break would split the written line and let the value become
  // lines of its own (even a section header), so it is refused.
  if (hasLineEnd(section) || hasLineEnd(key) || hasLineEnd(value)) return false;
  LoadedFile file = loadFile(path);
  if (file.state == FileState::unreadable) return false;
  std::string_view sectionName = trimBlanks(section);
  std::string_view keyName = trimBlanks(key);
  std::string_view old = file.bytes;
  KeyPlace place = findKey(old, sectionName, keyName);
  std::string_view lineEnd = lineEndOf(old);

  std::string updated;
  if (place.keyFound) {
    // The key part of the line, with its spelling and blanks, stays.
    updated.append(old.substr(0, place.valueBegin));
    updated.append(value);
    updated.append(old.substr(place.contentEnd));
  } else {
    std::size_t insertAt = place.sectionFound ? place.insertAt : old.size();
    updated.append(old.substr(0, insertAt));
    if (insertAt > 0 && !isLineEnd(old[insertAt - 1])) updated.append(lineEnd);
    if (!place.sectionFound) {
      updated.append("[").append(sectionName).append("]").append(lineEnd);
    }
    updated.append(keyName).append("=").append(value).append(lineEnd);
    updated.append(old.substr(insertAt));
  }
  // A value that is already there is not written again.
  if (file.state == FileState::read && updated == old) return true;
  mode_t mode = file.state == FileState::read ? file.mode : newFileMode();
  return replaceFile(path, updated.data(), updated.size(), mode);
}

}  // namespace platform
