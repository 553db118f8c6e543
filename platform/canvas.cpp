#include "platform/canvas.h"

#include <bit>
#include <cstdio>

namespace platform {

Font makeFont(const char* face, std::int32_t height, std::int32_t weight) {
  Font font;
  std::snprintf(font.face, sizeof font.face, "%s", face != nullptr ? face : "");
  font.height = height;
  font.weight = weight;
  return font;
}

void Canvas::fillDotRow(int x, int y, std::uint64_t columns, int pitch, int size, Rgb colour) {
  while (columns != 0) {
    const int k = std::countr_zero(columns);
    columns &= columns - 1;
    const int left = x + k * pitch;
    fillRect(left, y, left + size, y + size, colour);
  }
}

}  // namespace platform
