#include "editor/protocol/message_reports.h"

#include <string>

#include "editor/config/boxes.h"

namespace orvex {
namespace {

constexpr char kEnDash = '\x96';  // Windows-1252

// "1–86, 90": the numbers of the set bits, runs joined by a dash.
std::string messageNumbers(const std::bitset<kMaxMessages>& messages) {
  std::string text;
  bool first = true;
  for (int n = 0; n < kMaxMessages; ++n) {
    if (!messages[n]) continue;
    int last = n;
    while (last + 1 < kMaxMessages && messages[last + 1]) ++last;
    if (!first) text += ", ";
    text += std::to_string(n);
    if (last > n) text += std::string(1, kEnDash) + std::to_string(last);
    first = false;
    n = last;
  }
  return text;
}

}  // namespace

void MessageReports::gather() {
  gathering_ = true;
  tooLarge_.reset();
  bufferFull_.reset();
  firstTooLarge_ = -1;
  firstBufferSize_ = 0;
}

void MessageReports::fileTooLarge(Boxes& boxes, int n) {
  if (!gathering_ || n < 0 || n >= kMaxMessages) {
    boxes.showCommErrorNumber(kTooManyCharactersError, nullptr, n);
    return;
  }
  if (tooLarge_.none()) firstTooLarge_ = n;
  tooLarge_.set(static_cast<std::size_t>(n));
}

void MessageReports::workingBufferFull(Boxes& boxes, int size) {
  if (!gathering_ || encoding < 0 || encoding >= kMaxMessages) {
    boxes.showCommErrorNumber(kTooManyCharactersError, "Working buffer", size);
    return;
  }
  if (bufferFull_.none()) firstBufferSize_ = size;
  bufferFull_.set(static_cast<std::size_t>(encoding));
}

void MessageReports::tellGathered(Boxes& boxes) {
  gathering_ = false;
  // A single message keeps the box it has always had.
  if (bufferFull_.count() == 1) {
    boxes.showCommErrorNumber(kTooManyCharactersError, "Working buffer", firstBufferSize_);
  } else if (bufferFull_.any()) {
    const std::string detail = "Working buffer, messages " + messageNumbers(bufferFull_);
    boxes.showCommError(kTooManyCharactersError, detail.c_str());
  }
  if (tooLarge_.count() == 1) {
    boxes.showCommErrorNumber(kTooManyCharactersError, nullptr, firstTooLarge_);
  } else if (tooLarge_.any()) {
    const std::string detail = "Messages " + messageNumbers(tooLarge_);
    boxes.showCommError(kTooManyCharactersError, detail.c_str());
  }
  tooLarge_.reset();
  bufferFull_.reset();
}

}  // namespace orvex
