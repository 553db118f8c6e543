#pragma once
// The sign's pages of the text (or the header) in the buffers, by the
// sign's rule (sign_pages.h): for every line the page it is shown on and the
// dot row it begins at. The preview draws its panels and lines from them,
// and the status line tells the caret's page.
#include <cstdint>
#include <vector>

#include "editor/render/sign_pages.h"

namespace orvex {

struct EditSession;

struct LinePlace {
  std::int32_t page = 0;
  std::int32_t lineOnPage = 0;
  // The dot row where the line begins, from the first row its page offers
  // (below the header's rows when the text is shown).
  std::int32_t row = 0;
};

struct MessagePages {
  PageRoom room;
  std::vector<LinePlace> lines;  // one a line: 1 + the breaks of the text
};

// The room a page offers what is being edited: the sign's rows below the
// header for the text, the header's share of them for the header.
PageRoom editedRoom(const EditSession& session);

// Lays the lines of the buffers out on the sign's pages, into `pages`.
void layOutPages(const EditSession& session, MessagePages& pages);

// The dot rows that the page panels show the header in above the text's
// lines (the sign's rows its header takes); 0 while the header is edited,
// when the message has none the sign shows, when the panels show the text
// alone, and on the eight-line signs.
std::int32_t headerRowsAboveText(const EditSession& session);

}  // namespace orvex
