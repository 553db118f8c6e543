#pragma once
// Pieces that the editing operations share: the selection's bounds, text
// shifts made of moveCell, and the way field and animation insertion run
// keys as one undo step.
#include <cstdint>

namespace orvex {

struct EditSession;
struct MessageStore;
struct ViewChanges;

// How a key runs. Field and animation insertion type several characters as
// one change: they save the undo copy once beforehand, and the characters
// that they check as a whole first are not refused one by one (the second
// character of a field always stands inside it).
struct KeyRun {
  bool redraw = true;
  bool keepUndo = false;
  bool checkedAsWhole = false;
};

void runKey(EditSession& session, int code, std::uint8_t fieldMark, KeyRun run);
// insertChar as runKey calls it. Returns whether the character went in.
bool insertCharacter(EditSession& session, int code, std::uint8_t fieldMark, KeyRun run);
// Whether an insertion at the caret that begins with code `first` and ends
// with `last` is refused: inside a field, behind an animation's placeholder
// in the two-line small-font state, in front of an animation that would then
// no longer begin its line, or a caret that stands outside the text.
bool insertionRefused(const EditSession& session, int first, int last);

// An animation keeps its code in the message files only where a line
// begins, and the sign takes its placeholder and the break behind it as one,
// so an edit that would leave an animation placeholder behind anything but a
// hard break, or in front of anything but a break, is refused: typing or
// pasting in front of it (unless what goes in ends with Enter), removing the
// break in front of it or behind it. removalMovesAnimation tells it for the
// removal of [at, end), insertionMovesAnimation for an insertion at p whose
// last code is `last`.
bool removalMovesAnimation(const EditSession& session, int at, int end);
bool insertionMovesAnimation(const MessageStore& store, int p, std::uint8_t last);

// Animation groups: the breaks an animation gets in front of it, its
// placeholder and the breaks behind it (marks "3", "4", "5"). The group that
// holds p begins at animationGroupStart; p is inside a group when it stands
// behind that start.
bool animationGroupMark(std::uint8_t mark);
int animationGroupStart(const MessageStore& store, int p);
bool insideAnimationGroup(const MessageStore& store, int p);

bool hasSelection(const MessageStore& store);
// The selection as [start, end), cut to the text: a selection end that lies
// behind the text (left there by an undo or a line breaking pass) does not
// reach the leftovers behind `length`.
void selectionSpan(const MessageStore& store, int& start, int& end);
// Whether both selection ends lie on the text (0 to `length`).
bool selectionOnText(const MessageStore& store);
// Whether [start, end) of the selection may be removed: both selection ends
// on the text, neither they nor `end` inside a field or an animation group,
// and no animation behind it that would lose its line start.
bool selectionRemovable(const EditSession& session, int start, int end);
// deleteSelection as the other operations use it; false when it was refused.
bool removeSelection(EditSession& session);

// Slots at..length (the terminating 0 with them) move up by n, from the top
// down, leaving a gap of n; the caller fills it and adds n to `length`.
void openGap(MessageStore& store, int at, int n);
// The n characters at `at` go; the slots behind them move down and the
// terminating 0 follows.
void closeGap(MessageStore& store, int at, int n);

// While the header is edited, the toolbar's header button is to show whether
// it now has characters.
void noteHeaderPresence(const MessageStore& store, ViewChanges& changes);

}  // namespace orvex
