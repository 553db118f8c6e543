#pragma once
// The text encoder: turns the message in the store's buffers (characters
// with their colour, flash, font, aspect, field marks and the page and line
// values) into the byte stream that the sign shows, in encodedText.
//
//   "HI", Hold, colour 0, font 1, speed 3, protocol kind 1, short font table:
//   1B 30 62 1C 31 07 30 1A 33 17 48 49
//   ESC '0' 'b'  colour 0  flash off  font 1  speed 3  "HI"
#include <cstdint>

#include "editor/protocol/sign_protocol.h"

namespace orvex {

struct SignSession;

// The buffers hold a message's header: empties encodedText and writes the
// header's encoding, or for an empty header only chooses positionChar.
void encodeHeader(SignSession& session);

// The buffers hold a message's text: appends its encoding to encodedText,
// behind the header part if there is one.
void encodeBody(SignSession& session);

// Loads and encodes message `number` from its files into encodedText: the
// header (when its file holds characters) and then the text. The buffers are
// left holding the text. The caller empties encodedText first.
void encodeMessage(SignSession& session, int number);

// resetEncoder, encodeMessage of message `number`, and the text-file block
// STX "A" label encodedText ETX of the result into `block`.
void encodeTextFileBlock(SignSession& session, int number, std::uint8_t label, TextFileBlock& block);

// Encodes the store's current message from its files and appends its
// text-file block and checksum to packetBuffer. Returns the block's length
// without the checksum. A label index outside the 86 labels names no file:
// nothing is built and 0 is returned.
int buildTextFileBlock(SignSession& session, int labelIndex);

}  // namespace orvex
