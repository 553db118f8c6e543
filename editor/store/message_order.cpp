#include "editor/store/message_order.h"

#include <cstdio>
#include <cstring>

#include "editor/store/edit_session.h"
#include "editor/store/message_files.h"
#include "editor/store/message_list.h"

namespace orvex {
namespace {

constexpr char kNotDeleted[] = "The message was not deleted.";
constexpr char kNotMoved[] = "The messages keep their numbers.";
constexpr char kNotPutBack[] = "It was not put back; the messages keep their numbers.";

constexpr std::uint8_t (CharacterArrays::*kCharacterArrays[])[kSlots] = {
    &CharacterArrays::text,     &CharacterArrays::colorFlash, &CharacterArrays::font,
    &CharacterArrays::aspect,   &CharacterArrays::fieldMark,  &CharacterArrays::animCode,
    &CharacterArrays::pageMode, &CharacterArrays::pageSpeed,  &CharacterArrays::lineJustify};

// What the user can change of the message in the buffers: its characters
// with their attributes, its length and its on/off flag.
std::uint64_t shownFingerprint(const MessageStore& s) {
  const auto n = static_cast<std::size_t>(s.length);
  std::uint64_t hash = kFingerprintStart;
  for (const auto array : kCharacterArrays) hash = mixFingerprint(hash, s.chars.*array, n);
  hash = mixFingerprint(hash, &s.length, sizeof s.length);
  return mixFingerprint(hash, &s.lineJustifyRecord[kOnOffSlot], 1);
}

// Whether the text's own undo would give back something other than what
// the buffers hold: something was typed or edited since the message was
// shown.
bool textUndoPending(const MessageStore& s) {
  if (s.undoLength != s.length) return true;
  const auto n = static_cast<std::size_t>(s.length);
  for (const auto array : kCharacterArrays)
    if (std::memcmp(s.chars.*array, s.undo.*array, n) != 0) return true;
  return false;
}

// The change is made and its message shown: it is kept for undo.
void remember(EditSession& e, MessageChangeKind kind, int number, int movedTo) {
  MessageChange& c = e.lastMessageChange;
  c.kind = kind;
  c.number = number;
  c.movedTo = movedTo;
  c.shown = e.store.currentMessage;
  c.shownFingerprint = shownFingerprint(e.store);
}

// The list full, a deleted message cannot come back: one box says so.
void reportFullList(EditSession& e, int number) {
  char text[200];
  std::snprintf(text, sizeof text,
                "Message %d could not be put back: the list holds 255 messages, as many as it "
                "can.\nDelete one, then put it back by hand.",
                number + 1);
  e.boxes.showBox(text, "List full", platform::BoxButtons::Ok, platform::BoxIcon::Exclamation);
}

bool undoDeletion(EditSession& e, const MessageChange& c) {
  const int last = countMessages(e.profile);
  if (last >= kMaxMessages - 1) {
    reportFullList(e, c.number);
    return false;
  }
  // Put back behind the last one when the list has grown shorter meanwhile.
  const int number = c.number <= last + 1 ? c.number : last + 1;
  if (!renumberMessages(e, last + 1, number, &c.kept, kNotPutBack)) return false;
  goToMessage(e, number);
  return true;
}

bool undoMove(EditSession& e, const MessageChange& c) {
  const int last = countMessages(e.profile);
  if (c.number > last || c.movedTo > last) return false;
  if (!renumberMessages(e, c.movedTo, c.number, nullptr, kNotPutBack)) return false;
  goToMessage(e, c.number);
  return true;
}

}  // namespace

bool moveMessageTo(EditSession& e, int from, int to) {
  const int current = e.store.currentMessage;
  if (!leaveMessage(e)) return false;
  const int last = countMessages(e.profile);
  const bool inList = from >= 0 && to >= 0 && from <= last && to <= last;
  if (!inList || !renumberMessages(e, from, to, nullptr, kNotMoved)) {
    goToMessage(e, current, true);
    return false;
  }
  goToMessage(e, to);
  if (from != to) remember(e, MessageChangeKind::move, from, to);
  return true;
}

bool deleteMessageNumber(EditSession& e, int number) {
  return leaveMessage(e) && deleteKeptMessage(e, number);
}

bool deleteKeptMessage(EditSession& e, int number) {
  const int current = e.store.currentMessage;
  const int last = countMessages(e.profile);
  if (number < 0 || (number > last && number != current)) return false;
  if (number > last) {
    // The current message has no file yet: there is nothing to remove, and
    // the last message is shown (an empty message 0 when there is none).
    goToMessage(e, last > 0 ? last : 0);
    return true;
  }
  // Its files are read into the record of the last change: that record no
  // longer holds the change before.
  forgetMessageChange(e);
  MessageChange& c = e.lastMessageChange;
  // It goes to the end of the list, the messages behind it move down, and
  // the last number goes, as one step.
  if (!keepMessage(e, number, c.kept, kNotDeleted) ||
      !renumberMessages(e, number, last, &kNoFiles, kNotDeleted)) {
    goToMessage(e, current, true);
    return false;
  }
  goToMessage(e, number == last && number > 0 ? number - 1 : number);
  remember(e, MessageChangeKind::deletion, number, number);
  return true;
}

bool canUndoMessageChange(const EditSession& e) {
  const MessageChange& c = e.lastMessageChange;
  const MessageStore& s = e.store;
  return c.kind != MessageChangeKind::none && s.editingHeader == 0 &&
         s.currentMessage == c.shown && shownFingerprint(s) == c.shownFingerprint &&
         !textUndoPending(s);
}

bool undoMessageChange(EditSession& e) {
  // Nothing to save first: the message shown is as the change left it, the
  // version its files hold (or none, after the only message went).
  if (!canUndoMessageChange(e)) return false;
  const MessageChange& c = e.lastMessageChange;
  if (!(c.kind == MessageChangeKind::deletion ? undoDeletion(e, c) : undoMove(e, c))) return false;
  forgetMessageChange(e);
  return true;
}

void forgetMessageChange(EditSession& e) { e.lastMessageChange.kind = MessageChangeKind::none; }

}  // namespace orvex
