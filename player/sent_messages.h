#pragma once
// What the sign would hold after the editor sent it messages, without
// sending anything: the editor's own encoder and packets build what Send All
// (or the preview of one message) would send, a recorder keeps it instead of
// the sign link, and the sign's decoder reads it into a SignState for the
// player. The protocol's state, transmitter and port are as they were
// afterwards, so a later real send encodes as if this had not happened.
namespace orvex {
struct SignSession;
}
namespace virtualsign {
struct SignState;
}

namespace player {

// Send All over the message files: every active message, the clock and the
// run sequence. Leaves the buffers holding the last message loaded, as
// sendActiveMessages does. False when nothing would have been sent (the
// boxes have said why).
bool receiveSendAll(orvex::SignSession& session, virtualsign::SignState& state);

// The preview packet of message `number` from its files. False as above.
bool receivePreview(orvex::SignSession& session, int number, virtualsign::SignState& state);

}  // namespace player
