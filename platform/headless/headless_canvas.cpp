#include "platform/headless/headless_canvas.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "platform/headless/headless_text.h"
#include "platform/pictures.h"

namespace platform {

namespace {

// The height the window's own font has on this backend.
constexpr int kDefaultFontHeight = 16;
constexpr int kBoldWeight = 600;
// Pixels of colour prepared for copying dots (the largest dot size).
constexpr int kDotRunPixels = 4;

// Letters are the 5 x 7 cells scaled by a whole factor that grows with the
// font's height; each takes one blank column after it.
struct TextScale {
  int factor;
  int top;  // rows above the letters inside the font's height
  bool bold;
};

TextScale textScale(const Font& font) {
  const int height = font.height > 0 ? font.height : kDefaultFontHeight;
  const int factor = std::max(1, height / 14);
  return {factor, std::max(0, (height - kTextGlyphRows * factor) / 2), font.weight >= kBoldWeight};
}

int letterAdvance(const TextScale& scale) { return (kTextGlyphColumns + 1) * scale.factor; }

}  // namespace

HeadlessCanvas::HeadlessCanvas(int width, int height, Rgb background)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      pixels_(static_cast<std::size_t>(width_) * height_ * 3) {
  clear(background);
}

Rgb HeadlessCanvas::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return kBlack;
  const std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 3];
  return {p[0], p[1], p[2]};
}

void HeadlessCanvas::clear(Rgb colour) {
  for (int y = 0; y < height_; ++y) fillSpan(0, y, width_, colour);
}

void HeadlessCanvas::fillSpan(int x, int y, int count, Rgb colour) {
  // A canvas without pixels has no first pixel to point at.
  if (count <= 0) return;
  std::uint8_t* p = pixels_.data() + (static_cast<std::size_t>(y) * width_ + x) * 3;
  for (int i = 0; i < count; ++i) {
    *p++ = colour.red;
    *p++ = colour.green;
    *p++ = colour.blue;
  }
}

void HeadlessCanvas::fillRect(int left, int top, int right, int bottom, Rgb colour) {
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, width_);
  bottom = std::min(bottom, height_);
  for (int y = top; y < bottom; ++y) {
    if (left < right) fillSpan(left, y, right - left, colour);
  }
}

void HeadlessCanvas::fillDotRow(int x, int y, std::uint64_t columns, int pitch, int size,
                                Rgb colour) {
  const int top = std::max(y, 0);
  const int bottom = std::min(y + size, height_);
  if (top >= bottom || size <= 0) return;
  // The hot loop of a repaint: each dot is copied straight into the
  // framebuffer from a run of its colour, a fixed-size copy for the dot
  // sizes of the three zoom levels.
  std::uint8_t run[kDotRunPixels * 3];
  for (int i = 0; i < kDotRunPixels; ++i) {
    run[3 * i] = colour.red;
    run[3 * i + 1] = colour.green;
    run[3 * i + 2] = colour.blue;
  }
  const std::size_t stride = static_cast<std::size_t>(width_) * 3;
  while (columns != 0) {
    const int left = x + std::countr_zero(columns) * pitch;
    columns &= columns - 1;
    const int first = std::max(left, 0);
    const int count = std::min(left + size, width_) - first;
    if (count <= 0) continue;
    std::uint8_t* p = &pixels_[static_cast<std::size_t>(top) * stride + 3 * first];
    for (int row = top; row < bottom; ++row, p += stride) {
      switch (count) {
        case 2:
          std::memcpy(p, run, 6);
          break;
        case 3:
          std::memcpy(p, run, 9);
          break;
        case 4:
          std::memcpy(p, run, 12);
          break;
        default:
          fillSpan(first, row, count, colour);
          break;
      }
    }
  }
}

void HeadlessCanvas::drawText(int x, int y, const char* text, int length, const Font& font,
                              Rgb colour) {
  const TextScale scale = textScale(font);
  const int f = scale.factor;
  for (int i = 0; i < length; ++i) {
    const int letterX = x + i * letterAdvance(scale);
    for (int r = 0; r < kTextGlyphRows; ++r) {
      const std::uint8_t bits = textGlyphRow(static_cast<unsigned char>(text[i]), r);
      for (int c = 0; c < kTextGlyphColumns; ++c) {
        if (((bits >> c) & 1u) == 0) continue;
        const int left = letterX + c * f;
        const int top = y + scale.top + r * f;
        fillRect(left, top, left + f + (scale.bold ? 1 : 0), top + f, colour);
      }
    }
  }
}

int HeadlessCanvas::textWidth(const char* /*text*/, int length, const Font& font) const {
  return std::max(0, length) * letterAdvance(textScale(font));
}

int HeadlessCanvas::lineHeight(const Font& font) const {
  return font.height > 0 ? font.height : kDefaultFontHeight;
}

void HeadlessCanvas::drawPicture(const Picture& picture, int left, int top, int width, int height) {
  if (width <= 0 || height <= 0 || picture.width <= 0 || picture.height <= 0) return;
  // Nearest pixel: each target pixel shows the source pixel it falls on.
  const int firstY = std::max(top, 0);
  const int endY = std::min(top + height, height_);
  const int firstX = std::max(left, 0);
  const int endX = std::min(left + width, width_);
  for (int y = firstY; y < endY; ++y) {
    const int sourceY = static_cast<int>(static_cast<long long>(y - top) * picture.height / height);
    for (int x = firstX; x < endX; ++x) {
      const int sourceX =
          static_cast<int>(static_cast<long long>(x - left) * picture.width / width);
      fillSpan(x, y, 1, picture.at(sourceX, sourceY));
    }
  }
}

}  // namespace platform
