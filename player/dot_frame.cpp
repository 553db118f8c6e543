#include "player/dot_frame.h"

#include <algorithm>

#include "platform/pictures.h"

namespace player {
namespace {

// A picture's pixel this dark or darker is the black around its drawing.
constexpr int kDarkPixel = 48;

}  // namespace

void DotFrame::resize(int w, int h) {
  width = w;
  height = h;
  dots.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), platform::kBlack);
  flashing.assign(dots.size(), 0);
}

void DotFrame::clear() {
  std::fill(dots.begin(), dots.end(), platform::kBlack);
  std::fill(flashing.begin(), flashing.end(), 0);
}

void DotCanvas::set(int x, int y, platform::Rgb colour) {
  if (x < 0 || y < 0 || x >= frame_.width || y >= frame_.height) return;
  const std::size_t i = frame_.index(x, y);
  frame_.dots[i] = colour;
  frame_.flashing[i] = flashing_ && !(colour == platform::kBlack);
}

void DotCanvas::fillRect(int left, int top, int right, int bottom, platform::Rgb colour) {
  for (int y = std::max(top, 0); y < std::min(bottom, frame_.height); ++y)
    for (int x = std::max(left, 0); x < std::min(right, frame_.width); ++x) set(x, y, colour);
}

void DotCanvas::drawPicture(const platform::Picture& picture, int left, int top, int width,
                            int height) {
  if (picture.width <= 0 || picture.height <= 0 || width <= 0 || height <= 0) return;
  for (int y = 0; y < height; ++y) {
    // Each dot takes the pixel at its centre.
    const int py = static_cast<int>((2LL * y + 1) * picture.height / (2LL * height));
    for (int x = 0; x < width; ++x) {
      const int px = static_cast<int>((2LL * x + 1) * picture.width / (2LL * width));
      const platform::Rgb p = picture.at(px, py);
      if (std::max({p.red, p.green, p.blue}) > kDarkPixel) set(left + x, top + y, p);
    }
  }
}

void DotCanvas::fillDotRow(int x, int y, std::uint64_t columns, int pitch, int size,
                           platform::Rgb colour) {
  for (int k = 0; columns != 0; ++k, columns >>= 1)
    if (columns & 1) fillRect(x + k * pitch, y, x + k * pitch + size, y + size, colour);
}

}  // namespace player
