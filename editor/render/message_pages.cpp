#include "editor/render/message_pages.h"

#include <algorithm>

#include "editor/store/edit_session.h"

namespace orvex {
namespace {

// One line of the buffers as the sign sees it.
struct LineShape {
  std::int32_t rows = 0;
  bool ownPage = false;  // begins a page whatever room the one before has left
};

// The lines of the buffers: their rows (the tallest face; an empty line the
// face of its break) and where the text opens a new segment on the sign. In
// the text a change of mode at a break sends a new mode, and an animation
// is shown by itself, so each begins a page; the header keeps one mode.
void shapeLines(const EditSession& e, std::vector<LineShape>& lines) {
  const MessageStore& s = e.store;
  const bool text = !s.editingHeader;
  int mode = s.pageMode[1];
  bool afterAnimation = false;
  LineShape line;
  std::int32_t tallest = 0;
  for (int i = 0; !atTextEnd(s, i); ++i) {
    if (!isBreak(s.text[i])) {
      tallest = std::max<std::int32_t>(tallest, cellRows(s.font[i]));
      if (text && s.text[i] == kAnimationPlaceholder) line.ownPage = afterAnimation = true;
      continue;
    }
    line.rows = tallest > 0 ? tallest : cellRows(s.font[i]);
    lines.push_back(line);
    line = LineShape{};
    tallest = 0;
    if (text && (s.pageMode[i + 1] != mode || afterAnimation)) line.ownPage = true;
    if (text) mode = s.pageMode[i + 1];
    afterAnimation = false;
  }
  line.rows = tallest > 0 ? tallest : cellRows(s.penFont);
  lines.push_back(line);
}

}  // namespace

PageRoom editedRoom(const EditSession& e) {
  if (e.store.editingHeader) return headerEditingRoom(e.profile);
  return textRoom(e.profile, e.store.headerLineCount);
}

std::int32_t headerRowsAboveText(const EditSession& e) {
  constexpr std::int32_t kEightLineProtocol = 2;
  if (!e.metrics.headerInPanels || e.store.editingHeader || e.profile.protocol >= kEightLineProtocol)
    return 0;
  return textRoom(e.profile, e.store.headerLineCount).top;
}

void layOutPages(const EditSession& e, MessagePages& pages) {
  std::vector<LineShape> shapes;
  shapeLines(e, shapes);
  pages.room = editedRoom(e);
  pages.lines.assign(shapes.size(), LinePlace{});
  PageFiller filler(pages.room);
  for (std::size_t k = 0; k < shapes.size(); ++k) {
    pages.lines[k].page = filler.place(shapes[k].rows, shapes[k].ownPage);
    pages.lines[k].lineOnPage = filler.lineOnPage();
  }
  // The rows of a page's lines follow from how many the page holds.
  for (std::size_t first = 0; first < shapes.size();) {
    std::size_t end = first;
    while (end < shapes.size() && pages.lines[end].page == pages.lines[first].page) ++end;
    const int count = static_cast<int>(end - first);
    for (std::size_t k = first; k < end; ++k)
      pages.lines[k].row = lineTopRow(pages.room, pages.lines[k].lineOnPage, count, shapes[k].rows) -
                           pages.room.top;
    first = end;
  }
}

}  // namespace orvex
