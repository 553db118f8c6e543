#pragma once
// The two hidden maintenance aids of the main window: F11 F12 (or F11 F12
// F12) shows a dump of the buffers, F11 Pause F12 the About box.
#include <cstdint>
#include <string>

namespace orvex {

class Boxes;
struct MessageStore;

// The buffers as the dump shows them: "0" to "z" as they are, other codes as
// "[%02x]", a line feed after each code 13, "F" behind a flashing character
// and a letter for its field mark (T, D, B, E, M, ? for others). It stops
// after the character during which it grew past 400 characters.
std::string messageDumpText(const MessageStore& store);

// Watches the key-downs for the two sequences and shows what they ask for.
// `lastKey` and `keyBeforeLast` are the two key-downs before `key`; they
// move on by one.
// The About box: a maintenance box with the credits.
void showAboutBox(Boxes& boxes);

void watchHiddenSequences(Boxes& boxes, const MessageStore& store, std::int32_t key,
                          std::int32_t& lastKey, std::int32_t& keyBeforeLast);

}  // namespace orvex
