#pragma once
// Line breaking of the message in the buffers: `reflow` breaks the text into
// the lines the sign shows, in the text itself. It inserts and removes soft
// breaks (12), turns a space into a hard break (13) where a word has to move
// on, keeps a space on both sides of every time and date field, gives every
// animation a page of its own on two-line signs, cuts a header that grows too
// long, and records where each line starts horizontally (`lineStartX` of the
// view). Widths are layout units, 6 per dot column of the sign.
#include <cstdint>

namespace orvex {

struct EditSession;
struct LayoutMetrics;
struct MessageStore;

constexpr std::int32_t kLineStartCount = 256;  // lines with a recorded start
constexpr std::int32_t kLineStartUnits = 12;   // x at which every line begins

// The whole pass. Runs after every change of the buffers, after a message is
// shown and when the zoom changes.
void reflow(EditSession& session);

// Right edge of a line in layout units: a character fits while x + its
// advance stays at or below it.
std::int32_t lineLimit(const LayoutMetrics& metrics);

// Start of a line in layout units: at kLineStartUnits when it is left
// justified, else centred, from the x its characters reach (from
// kLineStartUnits on, the break that ends it left out).
std::int32_t lineStartAfter(const EditSession& session, std::int32_t endX, bool leftJustified);

// Advance of the character at position p in layout units: 6 per dot column of
// its glyph in its own font slot and aspect, plus the gap behind it (1 for
// the blank glyph, 12 for the double wide aspects, 6 otherwise).
std::int32_t characterAdvance(EditSession& session, int p);

// The text-shifting primitives of the pass. Inserting refuses (returns false,
// changes nothing) when the buffers already hold the longest text.
//
// insertCharAt shifts slots p..length up, puts code c with field mark 0 at p
// (the other attributes of slot p stay those of the character now behind it)
// and moves the caret and the selection end along; insertBreakAt does the same
// with a 13 and mark m but leaves the caret and the selection where they are.
bool insertCharAt(MessageStore& store, int p, std::uint8_t c);
bool insertBreakAt(MessageStore& store, int p, std::uint8_t mark);
void removeCharAt(MessageStore& store, int p);
void removeCharAtRaw(MessageStore& store, int p);

// Whether position p lies inside a time or date field: p >= 1 and both p and
// p - 1 are marked as part of one.
bool insideField(const MessageStore& store, int p);

// The store side of deleting the selection: refused (false) when either end
// of the selection lies inside a field; otherwise the undo copy is saved, the
// selected characters are removed and the caret and both selection ends go
// to the selection's start. Focus and repaint are the caller's.
bool deleteSelectedText(MessageStore& store);

}  // namespace orvex
