#pragma once
// Deleting and moving messages by renaming their files, so that every other
// message and header keeps its bytes exactly. The numbering is the editor's:
// deleting a message moves the ones behind it down, its header goes with it;
// moving a message takes it out of the list and puts it in at its new place,
// the messages between moving up or down by one, as New message moves them.
//
// Each step copies one message's files over another's, byte for byte and
// each file replaced whole, and the files of the number that falls away go
// last, so the list never has a gap: a step that fails stops the change
// there and says which file and why (the list then holds one message twice,
// or the moving one parked behind the last).
#include <string>

namespace orvex {
struct DisplayProfile;
}

namespace signtool {

// Removes the message at `index` of the `count` messages. Empty when done,
// else what went wrong.
std::string deleteMessageFiles(const orvex::DisplayProfile& profile, int index, int count);

// Moves the message at `from` to `to` (indexes below `count`). Empty when
// done, else what went wrong.
std::string moveMessageFiles(const orvex::DisplayProfile& profile, int from, int to, int count);

}  // namespace signtool
