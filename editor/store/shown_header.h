#pragma once
// The header of the current message as the preview shows it above the text
// lines while the text is edited. Only the text is in the buffers then, so
// loading a message keeps this copy of the header it reads first: its
// characters with what the LED renderer draws them in, and each line's
// justification at the break (or the end) that closes the line.
#include <cstdint>

#include "editor/store/message_store.h"

namespace orvex {

struct ShownHeader {
  std::int32_t length = 0;  // characters; 0: the message has no header
  std::uint8_t text[kMaxHeaderLength + 1] = {};
  std::uint8_t colorFlash[kMaxHeaderLength + 1] = {};
  std::uint8_t font[kMaxHeaderLength + 1] = {};
  std::uint8_t aspect[kMaxHeaderLength + 1] = {};
  std::uint8_t lineJustify[kMaxHeaderLength + 1] = {};
};

// Keeps the header that the buffers hold now.
void keepShownHeader(const MessageStore& store, ShownHeader& header);

}  // namespace orvex
