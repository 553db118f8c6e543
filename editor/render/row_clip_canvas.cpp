#include "editor/render/row_clip_canvas.h"

namespace orvex {

void RowClipCanvas::fillRect(int left, int top, int right, int bottom, platform::Rgb colour) {
  target_.fillRect(left, top, right, bottom, colour);
}

void RowClipCanvas::drawText(int x, int y, const char* text, int length, const platform::Font& font,
                             platform::Rgb colour) {
  target_.drawText(x, y, text, length, font, colour);
}

int RowClipCanvas::textWidth(const char* text, int length, const platform::Font& font) const {
  return target_.textWidth(text, length, font);
}

void RowClipCanvas::drawPicture(const platform::Picture& picture, int left, int top, int width,
                                int height) {
  target_.drawPicture(picture, left, top, width, height);
}

// A dot belongs to the row it begins in.
void RowClipCanvas::fillDotRow(int x, int y, std::uint64_t columns, int pitch, int size,
                               platform::Rgb colour) {
  if (y < top_ || y >= bottom_) return;
  if (dimmed_) colour = {static_cast<std::uint8_t>(colour.red / 2),
                         static_cast<std::uint8_t>(colour.green / 2),
                         static_cast<std::uint8_t>(colour.blue / 2)};
  target_.fillDotRow(x, y, columns, pitch, size, colour);
}

}  // namespace orvex
