#pragma once
// The current message in memory: its characters with a full set of
// attributes each, the per-line records of its files, caret, selection, pen,
// a one-step undo copy and the internal clipboard.
#include <cstdint>

#include "editor/config/character_codes.h"
#include "editor/store/change_record.h"

namespace orvex {

struct DisplayProfile;
struct EditSession;
struct LayoutMetrics;

constexpr int kSlots = 1500;           // slots of every per-character array
constexpr int kMaxTextLength = 1499;   // one slot stays for the terminating 0
constexpr int kMaxHeaderLength = 255;  // header characters kept in its file
constexpr int kRecordSlots = 256;      // per-line records; lines 0..254
constexpr int kOnOffSlot = 255;        // slot of lineJustifyRecord holding on/off
constexpr int kHeaderRecordSlots = 8;  // record slots kept in a header file
constexpr int kMaxMessages = 255;      // message numbers 0..254
constexpr int kClipboardSize = 256;

constexpr std::uint8_t kAnimationPlaceholder = 254;
// A colorFlash byte: the colour index in the low seven bits, the flash bit above.
constexpr std::uint8_t kColorBits = 0x7F;
constexpr std::uint8_t kFlashBit = 128;
constexpr std::uint8_t kMessageOn = 0;     // on/off flag value of a message that is on
constexpr std::uint8_t kMessageOff = 128;  // the value the editor writes for off

// fieldMark values
constexpr std::uint8_t kPlainCharacter = 0;
constexpr std::uint8_t kTimeFieldMark = '1';
constexpr std::uint8_t kDateFieldMark = '2';
constexpr std::uint8_t kBreakBeforeAnimation = '3';
constexpr std::uint8_t kAnimationMark = '4';
constexpr std::uint8_t kBreakAfterAnimation = '5';

constexpr std::uint8_t kDefaultSpeed = 3;

// The page modes "Rotate s." and "Rotate c." show one line at a time.
constexpr int kRotateSMode = 4;
constexpr int kRotateCMode = 5;
constexpr bool isRotateMode(int mode) { return mode == kRotateSMode || mode == kRotateCMode; }

// The nine per-character arrays, kept together so that a shift of text, the
// undo copy and the swap treat them as one.
struct CharacterArrays {
  std::uint8_t text[kSlots];
  std::uint8_t colorFlash[kSlots];
  std::uint8_t font[kSlots];
  std::uint8_t aspect[kSlots];
  std::uint8_t fieldMark[kSlots];
  std::uint8_t animCode[kSlots];
  std::uint8_t pageMode[kSlots];
  std::uint8_t pageSpeed[kSlots];
  std::uint8_t lineJustify[kSlots];
};

struct ClipboardEntry {
  std::uint8_t text, colorFlash, font, aspect, animCode;
};

// A message file that exists but could not be read, as the last load met
// it. The load leaves an empty message in the buffers in its place; as long
// as they still hold exactly that (their fingerprint is unchanged), no save
// writes over the file and no deletion removes it, so an unreadable message
// is never replaced by an empty one unless the user edits it.
struct UnreadFile {
  char name[16] = {};             // "" when the last load read every file it found
  std::int32_t error = 0;         // the system's reason (an errno value)
  bool inBuffers = false;         // the buffers hold the empty stand-in for it
  std::uint64_t fingerprint = 0;  // of the buffers' saved parts just after that load
};

struct MessageStore {
  CharacterArrays chars{};
  // Convenience references into chars, named as the rest of the program knows them.
  std::uint8_t (&text)[kSlots] = chars.text;
  std::uint8_t (&colorFlash)[kSlots] = chars.colorFlash;
  std::uint8_t (&font)[kSlots] = chars.font;
  std::uint8_t (&aspect)[kSlots] = chars.aspect;
  std::uint8_t (&fieldMark)[kSlots] = chars.fieldMark;
  std::uint8_t (&animCode)[kSlots] = chars.animCode;
  std::uint8_t (&pageMode)[kSlots] = chars.pageMode;
  std::uint8_t (&pageSpeed)[kSlots] = chars.pageSpeed;
  std::uint8_t (&lineJustify)[kSlots] = chars.lineJustify;

  std::uint8_t lineAnimRecord[kRecordSlots]{};
  std::uint8_t lineModeRecord[kRecordSlots]{};
  std::uint8_t lineSpeedRecord[kRecordSlots]{};
  std::uint8_t lineJustifyRecord[kRecordSlots]{};

  std::int32_t length = 0;
  std::int32_t cursor = 0;
  std::int32_t selAnchor = 0;
  std::int32_t selEnd = 0;
  std::int32_t shiftHeld = 0;
  std::int32_t currentMessage = 0;
  std::int32_t editingHeader = 0;
  std::int32_t headerLineCount = 0;

  // The pen: attributes that typed and inserted characters receive.
  std::int32_t penColor = 0;
  std::int32_t penFlash = 0;
  std::int32_t penFont = 1;
  std::int32_t penSize = 1;  // position in the toolbar's size list
  std::int32_t penAspect = 0;
  std::int32_t penJustify = 0;
  std::int32_t penMode = 0;
  std::int32_t penSpeed = kDefaultSpeed;

  // The font slot, aspect and size in force when header editing began; the
  // text takes them back when it ends.
  std::int32_t savedFont = 1;
  std::int32_t savedAspect = 0;
  std::int32_t savedSize = 1;

  std::int32_t undoCursor = 0;
  std::int32_t undoLength = 0;
  CharacterArrays undo{};

  UnreadFile unread;
  LoadedVersion loaded;  // the file the buffers came from (change_record.h)

  std::int32_t clipCount = 0;
  ClipboardEntry clipboard[kClipboardSize]{};

  MessageStore() = default;
  MessageStore(const MessageStore&) = delete;
  MessageStore& operator=(const MessageStore&) = delete;
};

// Lines shown per page: 8 for protocol 2, otherwise the sign's line count.
std::int32_t linesPerPage(const DisplayProfile& profile, const LayoutMetrics& metrics);

void clearBuffers(EditSession& session, bool resetPen);
void moveCell(MessageStore& store, int to, int from);
int lineOf(const MessageStore& store, int p);
// Lines of the text in the buffers: 0 when it is empty, else 1 + its breaks.
int lineCount(const MessageStore& store);
void GetPageNumber(EditSession& session, int p, int& firstLine, int& endLine);
void pageRange(EditSession& session, int p, int& start, int& end);
void setPageMode(EditSession& session, int p);
void setPageSpeed(EditSession& session, int p);
void setLineJustify(MessageStore& store, int p);
inline std::uint8_t pageModeAt(const MessageStore& s, int p) { return s.pageMode[p]; }
inline std::uint8_t pageSpeedAt(const MessageStore& s, int p) { return s.pageSpeed[p]; }
inline std::uint8_t lineJustifyAt(const MessageStore& s, int p) { return s.lineJustify[p]; }
bool twoLineSmallFont(const MessageStore& store, const LayoutMetrics& metrics);
void saveUndo(MessageStore& store);
void swapUndo(MessageStore& store);

// Whether the text ends at position i: at its terminating 0, or at the last
// slot, which a text never fills.
inline bool atTextEnd(const MessageStore& s, int i) {
  return i >= kMaxTextLength || s.text[i] == 0;
}

// Whether slot p holds an animation placeholder; false for a p outside the slots.
inline bool placeholderAt(const MessageStore& s, int p) {
  return p >= 0 && p < kSlots && s.text[p] == kAnimationPlaceholder;
}

// Whether the message in the buffers is switched on (sent by Send All): its
// flag is 0. Any other value, not only the 128 the editor writes, is off.
inline bool messageIsOn(const MessageStore& s) {
  return s.lineJustifyRecord[kOnOffSlot] == kMessageOn;
}

}  // namespace orvex
