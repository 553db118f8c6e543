#pragma once
// The three packets the editor sends to show messages, and the send-all
// sequence that fills the largest of them.
//
//   start-up time format   01 01 01 01 01  01 "Z00"  02 "E'" "M"|"S"  04
//   preview of a message   01 01 01 01 01  01 "Z00"  02 "E$" "?" entry 03
//                          02 "A" "?" encodedText 03  02 "E.TU" "?"  04
//   send all               01 "Z00"  memory block, time block,
//                          02 "E'" "M"|"S" 03, date block, one text-file block per
//                          active message, run block (each followed by its
//                          checksum)  04
//
// No answer is read to any of them. Every packet goes to the protocol's
// transmitter; the sign link adds the five NUL bytes in front.

namespace orvex {

struct SignSession;

// setClock, then packetBuffer = SOH "Z00", the memory block, the time block,
// the send-all time format and the date block, each with its checksum.
void startSendAll(SignSession& session);

// Appends the run block, its checksum and EOT, and sends the packet. Without
// a configured port it shows information 9 and sends nothing; a packet above
// 65535 bytes raises error 6 with its length and is not sent. True only when
// the transmitter took the whole packet.
bool finishSendAll(SignSession& session);

// Builds and sends the preview packet of the store's current message (sent
// whether the message is on or off). Without a configured port it shows
// information 9, sends nothing and returns false; otherwise it returns true
// once the packet has been handed on, and the send command asks whether to
// send all other messages.
bool sendPreview(SignSession& session);

// Builds and sends the start-up time-format packet: "M" for the 24-hour
// clock, else "S". With no usable port the sign link reports it.
void sendTimeFormat(SignSession& session);

// The send-all sequence over the message files: every message from 0 to
// countMessages() is loaded in turn; the active ones (on/off flag 0) get a
// memory entry, a text-file block and a run label, A, B, C, ... in ascending
// message number. With none active one empty text goes out under label A.
// Leaves the last loaded message in the buffers and currentMessage changed;
// the send command restores the message on screen. True only when the
// packet went out whole (as finishSendAll).
bool sendActiveMessages(SignSession& session);

}  // namespace orvex
