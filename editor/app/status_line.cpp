#include "editor/app/status_line.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "editor/render/message_pages.h"
#include "editor/store/edit_session.h"
#include "editor/store/message_files.h"

namespace orvex {
namespace {

constexpr char kPageTemplate[] = "Page 1  - Message    /   ";
constexpr char kHeaderTemplate[] = "Header  - Message    /   ";
constexpr char kLineTemplate[] = "Ln 1 - Pg 1  - Message    /   ";
constexpr char kMessageCounter[] = "Msg :    ";
constexpr char kHeaderCounter[] = "Hdr :    ";

constexpr int kHintIndex = 2;  // "Press F1 for Help"
constexpr int kHintMinimumWidth = 321;
constexpr int kTextAboveBottom = 18;
constexpr int kHintX = 8;
constexpr int kPageTextFromRight = 186;
constexpr int kLineTextFromRight = 208;
constexpr int kCounterX = 95, kCounterY = 2;
constexpr int kMessageBarHeight = 20;
constexpr int kSmallestStatusFont = 9;

// Writes the first three digits of `number` into the field at `at`; a digit
// position the number does not reach keeps the template's character.
template <int N>
void fillDigits(char (&text)[N], int at, int number) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%d", number);
  for (int k = 0; k < 3 && digits[k] != 0; ++k)
    if (digits[k] > '/') text[at + k] = digits[k];
}

template <int N, int M>
int copyTemplate(char (&out)[N], const char (&from)[M]) {
  static_assert(M <= N, "the template must fit");
  std::memcpy(out, from, M);
  return M - 1;
}

}  // namespace

int createStatusFont(StatusLine& status) {
  status.font = platform::makeFont("Arial", 15, 600);
  return 1;
}

int statusText(const EditSession& e, int currentMessage, int highestMessage,
               char (&out)[kStatusTextCapacity + 1]) {
  const MessageStore& s = e.store;
  const int shown = currentMessage + 1;
  const int count = shown > highestMessage + 1 ? shown : highestMessage + 1;
  // The caret's line and page as the sign shows them.
  MessagePages pages;
  layOutPages(e, pages);
  const int line = lineOf(s, s.cursor);
  const LinePlace& place = pages.lines[std::min<std::size_t>(line, pages.lines.size() - 1)];
  if (e.profile.protocol >= 2) {
    const int length = copyTemplate(out, kLineTemplate);
    fillDigits(out, 3, place.lineOnPage + 1);
    fillDigits(out, 10, place.page + 1);
    fillDigits(out, 23, shown);
    fillDigits(out, 27, count);
    return length;
  }
  const int length = copyTemplate(out, s.editingHeader ? kHeaderTemplate : kPageTemplate);
  if (!s.editingHeader) fillDigits(out, 5, place.page + 1);
  fillDigits(out, 18, shown);
  fillDigits(out, 22, count);
  return length;
}

int messageCounterText(const MessageStore& s, int currentMessage,
                       char (&out)[kCounterTextCapacity + 1]) {
  const int length = copyTemplate(out, s.editingHeader ? kHeaderCounter : kMessageCounter);
  fillDigits(out, 6, currentMessage + 1);
  return length;
}

void drawStatusLine(platform::Canvas& canvas, const StatusLine& status, EditSession& e,
                    int currentMessage, std::int32_t clientWidth, std::int32_t clientHeight) {
  const std::int32_t y = clientHeight - std::max(kTextAboveBottom, status.lineHeight + 1);
  if (clientWidth >= kHintMinimumWidth) {
    const char* hint = e.boxes.infoText(kHintIndex);
    canvas.drawText(kHintX, y, hint, static_cast<int>(std::strlen(hint)), status.font,
                    platform::kBlack);
  }
  char text[kStatusTextCapacity + 1];
  const int length = statusText(e, currentMessage, countMessages(e.profile), text);
  // The text's x would wrap round to far right of the window below these
  // widths: it is simply not drawn.
  const std::int32_t room = e.profile.protocol >= 2 ? kLineTextFromRight : kPageTextFromRight;
  if (clientWidth - room < 0) return;
  // Where Arial is missing, a wider face would run past the window's edge
  // (and past the corner that a status change repaints): it is made smaller
  // until the text fits its room.
  platform::Font font = status.font;
  while (font.height > kSmallestStatusFont && canvas.textWidth(text, length, font) > room - 2)
    --font.height;
  canvas.drawText(clientWidth - room, y, text, length, font, platform::kBlack);
}

void drawMessageCounter(platform::Canvas& canvas, const StatusLine& status,
                        const MessageStore& store, int currentMessage) {
  char text[kCounterTextCapacity + 1];
  const int length = messageCounterText(store, currentMessage, text);
  const int y = std::max(0, std::min(kCounterY, kMessageBarHeight - status.lineHeight));
  canvas.drawText(kCounterX, y, text, length, status.font, platform::kBlack);
}

}  // namespace orvex
