#include "editor/store/shown_header.h"

#include <algorithm>
#include <cstring>

namespace orvex {

void keepShownHeader(const MessageStore& s, ShownHeader& h) {
  h.length = std::clamp(s.length, 0, kMaxHeaderLength);
  // The slot behind the last character too: it holds the last line's
  // justification and the face of an empty last line.
  const std::size_t kept = static_cast<std::size_t>(h.length) + 1;
  std::memcpy(h.text, s.text, kept);
  std::memcpy(h.colorFlash, s.colorFlash, kept);
  std::memcpy(h.font, s.font, kept);
  std::memcpy(h.aspect, s.aspect, kept);
  std::memcpy(h.lineJustify, s.lineJustify, kept);
  h.text[h.length] = 0;
}

}  // namespace orvex
