#pragma once
// Playing messages in the editor without sending them: F9 plays the message
// on screen (its header too) in the sign player's window as its preview would
// leave it in the sign, Shift+F9 every active message as Send All would. F9 is none of the
// editor's own keys (F1 is the help, F11, F12 and Pause the hidden
// sequences), and it still reaches the hidden-sequence watcher, so no key
// changes what it did; Shift only chooses between the two.
#include <cstdint>

namespace orvex {

struct EditorScreen;

constexpr std::int32_t kPlayKey = 0x78;  // F9

// Opens the play window below the main window, or plays the new content in
// it when it is open. The message on screen is saved first, as the preview
// and Send All buttons do, and is back on screen afterwards with its caret.
void playMessages(EditorScreen& screen, bool allActive);

}  // namespace orvex
