#include "editor/app/message_dump.h"

#include <cstdio>

#include "editor/config/boxes.h"
#include "editor/store/message_store.h"

namespace orvex {
namespace {

constexpr std::int32_t kF11 = 0x7A, kF12 = 0x7B, kPause = 0x13;
constexpr std::size_t kDumpLimit = 400;
constexpr char kCredits[] = "Orvex Messaging Software\nby the Orvex developers";

char markLetter(std::uint8_t mark) {
  switch (mark) {
    case kPlainCharacter:
      return 0;
    case kTimeFieldMark:
      return 'T';
    case kDateFieldMark:
      return 'D';
    case kBreakBeforeAnimation:
      return 'B';
    case kBreakAfterAnimation:
      return 'E';
    case kAnimationMark:
      return 'M';
    default:
      return '?';
  }
}

}  // namespace

std::string messageDumpText(const MessageStore& s) {
  std::string dump;
  for (int i = 0; i < kSlots && s.text[i] != 0 && dump.size() <= kDumpLimit; ++i) {
    const std::uint8_t c = s.text[i];
    if (c >= '0' && c <= 'z') {
      dump += static_cast<char>(c);
    } else {
      char code[8];
      std::snprintf(code, sizeof code, "[%02x]", c);
      dump += code;
    }
    if (c == kHardBreak) dump += '\n';
    if (s.colorFlash[i] & kFlashBit) dump += 'F';
    if (const char letter = markLetter(s.fieldMark[i])) dump += letter;
  }
  return dump;
}

void showAboutBox(Boxes& boxes) { boxes.showMaintenance(kCredits); }

void watchHiddenSequences(Boxes& boxes, const MessageStore& store, std::int32_t key,
                          std::int32_t& lastKey, std::int32_t& keyBeforeLast) {
  const bool dump = (lastKey == kF11 && key == kF12) ||
                    (keyBeforeLast == kF11 && lastKey == kF12 && key == kF12);
  if (dump) boxes.showMaintenanceNumber(messageDumpText(store).c_str(), store.length);
  if (keyBeforeLast == kF11 && lastKey == kPause && key == kF12) showAboutBox(boxes);
  keyBeforeLast = lastKey;
  lastKey = key;
}

}  // namespace orvex
