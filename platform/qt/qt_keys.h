#pragma once
// Qt's key events as the programs read keys everywhere: Windows virtual-key
// codes for the keys, Windows-1252 codes for the characters they type.
#include <cstdint>

class QKeyEvent;

namespace platform {

// The virtual-key code of the event's key: letters and digits as their
// upper-case ASCII codes, Shift 16, Control 17, Page Up 33 to Delete 46,
// F1 112 to F24 135, Pause 19 and the other keys a program may watch; 0 for
// a key that has none.
std::int32_t virtualKeyOf(const QKeyEvent& event);

// The character a key press types, as the desktop reports it: Backspace 8,
// Tab 9, Enter 13 and Escape 27, Control with a letter 1 to 26, otherwise
// the Windows-1252 code of the typed text; -1 when the press types nothing
// or a character that Windows-1252 cannot hold.
std::int32_t characterOf(const QKeyEvent& event);

// The Qt key of a virtual-key code, the other way round; 0 for none.
int qtKeyOf(std::int32_t virtualKey);

}  // namespace platform
