#include "editor/store/message_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "editor/store/change_record.h"
#include "editor/store/edit_session.h"
#include "platform/regular_file.h"
#include "platform/replace_file.h"

namespace orvex {
namespace {

// The logical layout of a message file, before the text-mode translation.
// A text file keeps 256 record slots and 1500 character slots; a header file
// 8 and 255.
//
//   offset  size      content
//   0       4         version tag "1.a1" (read and ignored)
//   4       R         lineAnimRecord
//   4+R     R         lineModeRecord
//   4+2R    R         lineSpeedRecord
//   4+3R    R         lineJustifyRecord (slot 255 of a text file: on/off)
//   4+4R    3         number of characters, three zero-padded digits
//   7+4R    5 x C     text, colorFlash, font, aspect, fieldMark
struct FileLayout {
  int recordSlots;     // R
  int characterSlots;  // C
  const char* textPrefix;
  const char* dmPrefix;  // the prefix used with protocol 2

  static constexpr int kVersionTagSize = 4;
  static constexpr int kRecordCount = 4;
  static constexpr int kCountDigits = 3;
  static constexpr int kArrayCount = 5;

  // Record `r` (0 to 3) and character array `a` (0 to 4), in the order of
  // the table above.
  constexpr int recordOffset(int r) const { return kVersionTagSize + r * recordSlots; }
  constexpr int countOffset() const { return recordOffset(kRecordCount); }
  constexpr int arraysOffset() const { return countOffset() + kCountDigits; }
  constexpr int arrayOffset(int a) const { return arraysOffset() + a * characterSlots; }
  constexpr int size() const { return arrayOffset(kArrayCount); }
};

constexpr FileLayout kTextLayout{kRecordSlots, kSlots, "msg", "dms"};
constexpr FileLayout kHeaderLayout{kHeaderRecordSlots, kMaxHeaderLength, "msh", "dmh"};
static_assert(kTextLayout.size() == kTextFileSize);
static_assert(kHeaderLayout.size() == 1314);
static_assert(kTextLayout.countOffset() == 1028 && kHeaderLayout.countOffset() == 36);

constexpr char kVersionTag[] = "1.a1";
static_assert(sizeof kVersionTag - 1 == FileLayout::kVersionTagSize);

// The records and the arrays of the buffers, in the order the file holds them.
std::array<std::uint8_t*, FileLayout::kRecordCount> recordsInFileOrder(MessageStore& s) {
  return {s.lineAnimRecord, s.lineModeRecord, s.lineSpeedRecord, s.lineJustifyRecord};
}
std::array<std::uint8_t*, FileLayout::kArrayCount> arraysInFileOrder(MessageStore& s) {
  return {s.text, s.colorFlash, s.font, s.aspect, s.fieldMark};
}

constexpr int kLargestCount = 999;  // the three digits hold no more

// Bytes of the text-mode translation.
constexpr unsigned char kLineFeed = 10;
constexpr unsigned char kCarriageReturn = 13;
constexpr unsigned char kEndOfFile = 26;

void fileName(const DisplayProfile& profile, const FileLayout& layout, int number,
              char (&name)[kFileNameSize]) {
  std::snprintf(name, sizeof name, "%s%d",
                profile.protocol == 2 ? layout.dmPrefix : layout.textPrefix, number);
}

// What readLogical returns instead of a size.
constexpr int kMissingFile = -1;
constexpr int kUnreadableFile = -2;  // errno says why

// Reads a message file and undoes the text-mode translation: 13 10 becomes
// 10 and byte 26 ends the file. Returns the number of logical bytes (at most
// `capacity`), kMissingFile when there is no such file, or kUnreadableFile
// when it exists but cannot be read (no permission, a folder in its place, a
// read error, a FIFO or a device, which is never waited for): a file that
// could not be read is never taken for an empty one.
int readLogical(const char* name, unsigned char* out, int capacity) {
  // Every logical byte takes at most two bytes on disk.
  unsigned char disk[2 * kTextLayout.size() + 1];
  const std::size_t wanted = 2 * static_cast<std::size_t>(capacity) + 1;
  const long got =
      platform::readRegularFile(name, disk, wanted < sizeof disk ? wanted : sizeof disk);
  if (got < 0) return errno == ENOENT ? kMissingFile : kUnreadableFile;
  const std::size_t read = static_cast<std::size_t>(got);
  const void* endMark = std::memchr(disk, kEndOfFile, read);
  const std::size_t end =
      endMark ? static_cast<std::size_t>(static_cast<const unsigned char*>(endMark) - disk) : read;
  // Runs of bytes up to each 13 are copied whole; a file is mostly such runs.
  std::size_t n = 0, i = 0;
  const auto room = static_cast<std::size_t>(capacity);
  while (i < end && n < room) {
    const void* mark = std::memchr(disk + i, kCarriageReturn, end - i);
    const std::size_t stop =
        mark ? static_cast<std::size_t>(static_cast<const unsigned char*>(mark) - disk) : end;
    const std::size_t run = std::min(stop - i, room - n);
    std::memcpy(out + n, disk + i, run);
    n += run;
    i += run;
    if (i != stop || i == end || n == room) continue;
    if (i + 1 < read && disk[i + 1] == kLineFeed) ++i;  // 13 10 is one 10
    out[n++] = disk[i++];
  }
  return static_cast<int>(n);
}

// Writes the logical bytes with the text-mode translation (10 as 13 10),
// replacing the file whole so a reader sees the old file or the new one. A
// file that already holds these bytes is left alone: leaving a message that
// was not changed writes nothing, so a folder that cannot be written can
// still be read through.
bool writeLogical(const char* name, const unsigned char* data, int size) {
  unsigned char disk[2 * kTextLayout.size()];
  int n = 0;
  for (int i = 0; i < size; ++i) {
    if (data[i] == kLineFeed) disk[n++] = kCarriageReturn;
    disk[n++] = data[i];
  }
  unsigned char old[sizeof disk + 1];
  if (platform::readRegularFile(name, old, static_cast<std::size_t>(n) + 1) == n &&
      std::memcmp(old, disk, static_cast<std::size_t>(n)) == 0)
    return true;
  return platform::replaceFile(name, disk, static_cast<std::size_t>(n), platform::newFileMode());
}

// The fingerprint of the parts of the buffers that a save writes: the five
// stored arrays, the four line records and the length.
std::uint64_t savedPartsFingerprint(const MessageStore& s) {
  std::uint64_t hash = kFingerprintStart;
  for (const std::uint8_t* a : {s.text, s.colorFlash, s.font, s.aspect, s.fieldMark})
    hash = mixFingerprint(hash, a, kSlots);
  for (const std::uint8_t* r :
       {s.lineAnimRecord, s.lineModeRecord, s.lineSpeedRecord, s.lineJustifyRecord})
    hash = mixFingerprint(hash, r, kRecordSlots);
  return mixFingerprint(hash, &s.length, sizeof s.length);
}

static_assert(sizeof(UnreadFile::name) == kFileNameSize);

// Notes that the file of `layout` for message `number` exists but could not
// be read (errno says why). The buffers, as they are now, are its stand-in.
void noteUnreadFile(EditSession& e, const FileLayout& layout, int number) {
  UnreadFile& unread = e.store.unread;
  unread.error = errno;
  fileName(e.profile, layout, number, unread.name);
  unread.inBuffers = true;
  unread.fingerprint = savedPartsFingerprint(e.store);
}

// Whether `name` is the file that the unchanged buffers stand in for: then
// writing them would put an empty message over one that was never read.
bool keepsUnreadFile(const MessageStore& s, const char* name) {
  return holdsUnreadStandIn(s) && std::strcmp(name, s.unread.name) == 0;
}

// Removes a file, under whatever letter case it was found; one that is not
// there is no failure.
bool removeFile(const char* name) {
  return std::remove(platform::existingName(name).c_str()) == 0 || errno == ENOENT;
}

bool isLineStart(const MessageStore& s, int p) { return p == 0 || isBreak(s.text[p]); }

// Fills the record slots from the per-character values at each line start.
void compactRecords(MessageStore& s, int recordSlots) {
  const int limit = recordSlots < kOnOffSlot ? recordSlots : kOnOffSlot;
  int k = 0;
  for (int p = 0; p < s.length && k < limit; ++p) {
    if (!isLineStart(s, p)) continue;
    const int after = p + 1;
    s.lineAnimRecord[k] = s.animCode[p == 0 ? 0 : after];
    s.lineModeRecord[k] = s.pageMode[after];
    s.lineSpeedRecord[k] = s.pageSpeed[after];
    s.lineJustifyRecord[k] = s.lineJustify[after];
    ++k;
  }
}

// Writes `value` into the slots of one page: [start + 1, end], and slot 0
// when the page starts the text.
void writePage(std::uint8_t (&slots)[kSlots], int start, int end, std::uint8_t value) {
  if (start == 0) slots[0] = value;
  for (int i = start + 1; i <= end && i < kSlots; ++i) slots[i] = value;
}

// Spreads the record slots back over the lines of the text in the buffers,
// in one walk over the text: loading a message costs its length, not its
// lines times its length. The result is that of setting, at each line start
// in turn, its animation, then its page mode, page speed and justification
// through the pen (setPageMode, setPageSpeed, setLineJustify): a page takes
// the mode and speed of its last recorded line, a line its justification.
// Line starts behind slot 254 have no record and keep what they hold.
void spreadRecords(EditSession& e) {
  MessageStore& s = e.store;
  const int perPage = linesPerPage(e.profile, e.metrics);
  // Where each break stands, for the page ranges.
  int breakAt[kSlots];
  int breaks = 0;
  for (int i = 0; i < s.length; ++i)
    if (isBreak(s.text[i])) breakAt[breaks++] = i;
  const auto lineStart = [&](int line) {
    return line == 0 ? 0 : line <= breaks ? breakAt[line - 1] : s.length;
  };
  // A break at position 0 shares record 0 with the text's start but counts
  // as a line of its own: record k describes line k + first.
  const int first = s.length > 0 && isBreak(s.text[0]) ? 1 : 0;
  const int recorded =
      std::min(s.length > 0 ? 1 + breaks - first : 0, static_cast<int>(kOnOffSlot));
  if (recorded == 0) return;
  if (perPage == 0) {
    // No page size: the page setters report it, once for each line start.
    // They take their rotate modes without a selection: one left over from
    // the message shown before would turn this message's breaks into blanks.
    const std::int32_t selEnd = s.selEnd;
    s.selEnd = s.selAnchor;
    for (int k = 0; k < recorded; ++k) {
      const int p = k == 0 ? 0 : breakAt[k - 1 + first];
      s.penMode = s.lineModeRecord[k];
      setPageMode(e, p + 1);
      s.penSpeed = s.lineSpeedRecord[k];
      setPageSpeed(e, p + 1);
    }
    s.selEnd = selEnd;
  }
  for (int k = 0; k < recorded; ++k) {
    const int p = k == 0 ? 0 : breakAt[k - 1 + first];
    s.animCode[p == 0 ? 0 : p + 1] = s.lineAnimRecord[k];
    // The last recorded line of each page decides the page.
    const int page = perPage > 0 ? (k + first) / perPage : 0;
    const bool lastOfPage = k + 1 == recorded || (k + 1 + first) / perPage != page;
    if (perPage > 0 && lastOfPage) {
      const int start = lineStart(page * perPage), end = lineStart(page * perPage + perPage);
      writePage(s.pageMode, start, end, s.lineModeRecord[k]);
      writePage(s.pageSpeed, start, end, s.lineSpeedRecord[k]);
    }
  }
  // Line k + first runs from behind its break (or from the start) up to and
  // including the break that ends it.
  int line = 0;
  for (int i = 0; i < s.length && i + 1 < kSlots; ++i) {
    if (isBreak(s.text[i])) ++line;
    const int k = line - first;
    if (k < 0 || k >= recorded) continue;
    s.lineJustify[i + 1] = s.lineJustifyRecord[k];
    if (i == 0) s.lineJustify[0] = s.lineJustifyRecord[k];
  }
  s.penMode = s.lineModeRecord[recorded - 1];
  s.penSpeed = s.lineSpeedRecord[recorded - 1];
  s.penJustify = s.lineJustifyRecord[recorded - 1];
}

// The three count digits as a number; anything that is not a digit ends it.
int parseCount(const unsigned char* digits) {
  int value = 0;
  for (int i = 0; i < FileLayout::kCountDigits && digits[i] >= '0' && digits[i] <= '9'; ++i)
    value = value * 10 + (digits[i] - '0');
  return value;
}

bool saveMessage(EditSession& e, const FileLayout& layout, int number) {
  MessageStore& s = e.store;
  unsigned char content[kTextLayout.size()];
  const int size = layout.size();
  const int R = layout.recordSlots;
  const int C = layout.characterSlots;

  compactRecords(s, R);
  std::memcpy(content, kVersionTag, FileLayout::kVersionTagSize);
  for (int r = 0; r < FileLayout::kRecordCount; ++r)
    std::memcpy(content + layout.recordOffset(r), recordsInFileOrder(s)[r], R);
  const int count = s.length < kLargestCount ? s.length : kLargestCount;
  char digits[12];
  std::snprintf(digits, sizeof digits, "%03d", count < 0 ? 0 : count);
  std::memcpy(content + layout.countOffset(), digits, FileLayout::kCountDigits);
  for (int a = 0; a < FileLayout::kArrayCount; ++a)
    std::memcpy(content + layout.arrayOffset(a), arraysInFileOrder(s)[a], C);

  char name[kFileNameSize];
  fileName(e.profile, layout, number, name);
  if (keepsUnreadFile(s, name)) return true;
  switch (checkBeforeSave(e, name)) {
    case SaveCheck::unchanged:
      return true;
    case SaveCheck::changedOnDisk:
      return saveBesideChangedFile(e, number, &layout == &kHeaderLayout);
    case SaveCheck::write:
      break;
  }
  if (!writeLogical(name, content, size)) return false;
  noteFileVersion(e, name);
  return true;
}

// Copies block [offset, offset + n) of the `size` logical bytes of a file,
// cut where the file ends.
void copyBlock(std::uint8_t* target, const unsigned char* content, int size, int offset, int n) {
  const int available = size - offset;
  if (available > 0) std::memcpy(target, content + offset, available < n ? available : n);
}

void copyRecords(MessageStore& s, const FileLayout& layout, const unsigned char* content,
                 int size) {
  for (int r = 0; r < FileLayout::kRecordCount; ++r)
    copyBlock(recordsInFileOrder(s)[r], content, size, layout.recordOffset(r), layout.recordSlots);
}

// Reads a message file into the buffers, as far as the file goes. Returns
// the count field (0 when the file ends before the count), or what
// readLogical said when the file could not be read.
int readMessage(EditSession& e, const FileLayout& layout, int number) {
  MessageStore& s = e.store;
  unsigned char content[kTextLayout.size()];
  char name[kFileNameSize];
  fileName(e.profile, layout, number, name);
  const int size = readLogical(name, content, layout.size());
  if (size < 0) return size;
  copyRecords(s, layout, content, size);
  for (int a = 0; a < FileLayout::kArrayCount; ++a)
    copyBlock(arraysInFileOrder(s)[a], content, size, layout.arrayOffset(a),
              layout.characterSlots);
  if (size < layout.arraysOffset()) return 0;
  return parseCount(content + layout.countOffset());
}

// The position of the first 0 in the text, which ends it.
int terminatorPosition(const MessageStore& s, int limit) {
  const void* zero = std::memchr(s.text, 0, limit);
  return zero ? static_cast<int>(static_cast<const std::uint8_t*>(zero) - s.text) : limit;
}

// The page grouping of the records: the lines of one page share the mode
// and speed of its first line.
void groupRecordsByPage(EditSession& e) {
  MessageStore& s = e.store;
  const int perPage = e.metrics.signLineCount - s.headerLineCount;
  if (perPage < 1) return;
  for (int i = 0; i <= 252; i += perPage)
    for (int j = i + 1; j < i + perPage && j < kOnOffSlot; ++j) {
      s.lineModeRecord[j] = s.lineModeRecord[i];
      s.lineSpeedRecord[j] = s.lineSpeedRecord[i];
    }
}

// The files the editor replaces whole: message files and INI files, with
// their names in any letter case (folders from Windows keep MSG0, EDITOR.INI).
bool isOwnFileName(std::string name) {
  for (char& c : name)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  if (name.size() > 4 && name.compare(name.size() - 4, 4, ".ini") == 0) return true;
  if (name.size() < 4 || name.size() > 6) return false;
  const std::string prefix = name.substr(0, 3);
  if (prefix != "msg" && prefix != "msh" && prefix != "dms" && prefix != "dmh") return false;
  return name.find_first_not_of("0123456789", 3) == std::string::npos;
}

}  // namespace

void textFileName(const DisplayProfile& profile, int number, char (&name)[kFileNameSize]) {
  fileName(profile, kTextLayout, number, name);
}

void headerFileName(const DisplayProfile& profile, int number, char (&name)[kFileNameSize]) {
  fileName(profile, kHeaderLayout, number, name);
}

bool saveMessageText(EditSession& e, int number) { return saveMessage(e, kTextLayout, number); }

bool saveMessageHeader(EditSession& e, int number) {
  if (e.store.length != 0) return saveMessage(e, kHeaderLayout, number);
  // No header wanted; one that another program made meanwhile stays unless
  // the user emptied the header.
  char name[kFileNameSize];
  headerFileName(e.profile, number, name);
  if (checkBeforeSave(e, name) == SaveCheck::unchanged) return true;
  if (!deleteHeaderFile(e, number)) return false;
  noteFileVersion(e, name);
  return true;
}

bool loadMessageHeader(EditSession& e, int number) {
  MessageStore& s = e.store;
  s.length = 0;
  s.unread = UnreadFile{};
  const int count = readMessage(e, kHeaderLayout, number);
  char name[kFileNameSize];
  headerFileName(e.profile, number, name);
  if (count == kUnreadableFile) {
    s.text[0] = 0;
    noteUnreadFile(e, kHeaderLayout, number);
    forgetFileVersion(e);
    return false;
  }
  if (count >= 0) {
    // A header holds at most 255 characters whatever its count says.
    s.length = count < kMaxHeaderLength ? count : kMaxHeaderLength;
    s.text[s.length] = 0;
    spreadRecords(e);
  }
  noteFileVersion(e, name);
  return true;
}

bool loadMessage(EditSession& e, int number) {
  MessageStore& s = e.store;
  const bool headerRead = loadMessageHeader(e, number);
  s.headerLineCount = lineCount(s);
  keepShownHeader(s, e.view.header);

  s.length = 0;
  const int count = readMessage(e, kTextLayout, number);
  const int error = errno;
  if (count < 0) {
    s.text[0] = 0;
  } else if (count == kLargestCount) {
    // 999 also stands for any longer text: its terminating 0 tells the length.
    // A text with no 0 in its first 1499 slots ends at the last one.
    s.length = terminatorPosition(s, kMaxTextLength);
    s.text[s.length] = 0;
  } else {
    s.length = count;
  }
  groupRecordsByPage(e);
  spreadRecords(e);
  // The text is what the buffers hold now; an unreadable header stays named
  // for the report, but nothing in the buffers stands in for it any more.
  s.unread.inBuffers = false;
  char name[kFileNameSize];
  textFileName(e.profile, number, name);
  if (count != kUnreadableFile) {
    noteFileVersion(e, name);
    return headerRead;
  }
  forgetFileVersion(e);
  errno = error;
  noteUnreadFile(e, kTextLayout, number);
  return false;
}

void readStoredLineRecords(EditSession& e, int number, bool header) {
  const FileLayout& layout = header ? kHeaderLayout : kTextLayout;
  unsigned char content[kTextLayout.countOffset()];
  char name[kFileNameSize];
  fileName(e.profile, layout, number, name);
  const int size = readLogical(name, content, layout.countOffset());
  if (size > 0) copyRecords(e.store, layout, content, size);
}

int readHeaderLength(const DisplayProfile& profile, int number) {
  char name[kFileNameSize];
  headerFileName(profile, number, name);
  unsigned char content[kHeaderLayout.arraysOffset()];
  const int size = readLogical(name, content, kHeaderLayout.arraysOffset());
  if (size < kHeaderLayout.arraysOffset()) return 0;
  const int count = parseCount(content + kHeaderLayout.countOffset());
  return count < kMaxHeaderLength ? count : kMaxHeaderLength;
}

bool deleteHeaderFile(const EditSession& e, int number) {
  char name[kFileNameSize];
  headerFileName(e.profile, number, name);
  return keepsUnreadFile(e.store, name) || removeFile(name);
}

int countMessages(const DisplayProfile& profile) {
  int last = -1;
  for (int n = 0; n < kMaxMessages; ++n) {
    char name[kFileNameSize];
    textFileName(profile, n, name);
    // Whatever stands under the name is a message: a file that cannot be
    // read (no permission, a folder, a FIFO, a link to nothing) is reported
    // when it is loaded instead of ending the list before it, where the
    // messages behind it would be missing from a send or an export, and a
    // new message at the end would be written over it. The name is only
    // looked at: opening a FIFO would wait.
    struct stat info {};
    const std::string existing = platform::existingName(name);
    if (lstat(existing.c_str(), &info) != 0) break;
    last = n;
  }
  return last;
}

bool holdsUnreadStandIn(const MessageStore& s) {
  return s.unread.inBuffers && savedPartsFingerprint(s) == s.unread.fingerprint;
}

void removeInterruptedSaves() {
  for (const std::string& name : platform::currentFolderNames()) {
    std::string target;
    if (platform::isAbandonedReplacement(name.c_str(), target) && isOwnFileName(target))
      unlink(name.c_str());
  }
}

}  // namespace orvex
