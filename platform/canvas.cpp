#include "platform/canvas.h"

#include <bit>
#include <cstdio>
#include <cstdlib>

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

void Canvas::drawLine(int x1, int y1, int x2, int y2, Rgb colour) {
  // Bresenham's walk; the end point itself is left out, as a line that
  // continues from it would draw it.
  const int dx = std::abs(x2 - x1);
  const int dy = -std::abs(y2 - y1);
  const int stepX = x1 < x2 ? 1 : -1;
  const int stepY = y1 < y2 ? 1 : -1;
  int error = dx + dy;
  int x = x1;
  int y = y1;
  while (x != x2 || y != y2) {
    fillRect(x, y, x + 1, y + 1, colour);
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      x += stepX;
    }
    if (twice <= dx) {
      error += dx;
      y += stepY;
    }
  }
}

}  // namespace platform
