#pragma once
// Where the user is: the status line at the bottom of the main window
// ("Page 1  - Message  3/ 12", or "Ln 2 - Pg 1  - Message  3/ 12" on the
// eight-line signs) after the hint "Press F1 for Help", and the counter
// "Msg :  3" (or "Hdr :") on the message bar. Both draw with the status font,
// transparently in black: the window's paint has drawn the background.
#include <cstdint>

#include "platform/canvas.h"

namespace orvex {

struct EditSession;
struct MessageStore;

// The longest status text (the line-and-page variant) and the counter.
constexpr int kStatusTextCapacity = 30;
constexpr int kCounterTextCapacity = 9;

struct StatusLine {
  platform::Font font;  // Arial, 15 pixels, weight 600
  // The height of its line as the desktop draws it (0: not measured). The
  // desktop's stand-in for Arial may be taller than the layout's 18 pixels
  // for the status line and 20 for the message bar; the texts then stand
  // higher, so that their descenders stay inside.
  std::int32_t lineHeight = 0;
};

// Makes the status font. Every backend makes some font of that face (a
// sans-serif face of the platform when Arial is absent), so this always
// succeeds: 1.
int createStatusFont(StatusLine& status);

// The status text for `currentMessage` (0-based) into `out`, zero-terminated;
// returns its length (25 or 30). `highestMessage` is what countMessages says:
// the highest number that has a file, -1 for none.
int statusText(const EditSession& session, int currentMessage, int highestMessage,
               char (&out)[kStatusTextCapacity + 1]);
// The message bar's counter for `currentMessage`; returns its length (9).
int messageCounterText(const MessageStore& store, int currentMessage,
                       char (&out)[kCounterTextCapacity + 1]);

// Draws the hint (when the client area is wider than 320) and the status
// text at the bottom of a main window of that client size.
void drawStatusLine(platform::Canvas& canvas, const StatusLine& status, EditSession& session,
                    int currentMessage, std::int32_t clientWidth, std::int32_t clientHeight);
// Draws the counter at 95, 2 of the message bar.
void drawMessageCounter(platform::Canvas& canvas, const StatusLine& status,
                        const MessageStore& store, int currentMessage);

}  // namespace orvex
