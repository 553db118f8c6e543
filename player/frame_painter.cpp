#include "player/frame_painter.h"

namespace player {
namespace {

// The bar between two line strips, in dot pitches.
constexpr int kStripBarPitches = 1;

int barsAbove(int row, const FrameLayout& layout) {
  return layout.stripRows > 0 ? row / layout.stripRows : 0;
}

}  // namespace

int paintedWidth(const DotFrame& frame, const FrameLayout& layout) {
  return frame.width * layout.dotPitch;
}

int paintedHeight(const DotFrame& frame, const FrameLayout& layout) {
  const int bars = frame.height > 0 ? barsAbove(frame.height - 1, layout) : 0;
  return (frame.height + bars * kStripBarPitches) * layout.dotPitch;
}

void paintFrame(const DotFrame& frame, const FrameLayout& layout, platform::Canvas& canvas,
                int left, int top) {
  canvas.fillRect(left, top, left + paintedWidth(frame, layout),
                  top + paintedHeight(frame, layout), platform::kBlack);
  const int pitch = layout.dotPitch, size = layout.dotSize;
  for (int y = 0; y < frame.height; ++y) {
    const int py = top + (y + barsAbove(y, layout) * kStripBarPitches) * pitch;
    // Runs of one colour go to the canvas as rows of dots, 64 at most.
    int x = 0;
    while (x < frame.width) {
      const platform::Rgb lit = frame.at(x, y);
      const platform::Rgb colour = lit == platform::kBlack ? kUnlitDot : lit;
      int end = x + 1;
      while (end < frame.width && end - x < 64) {
        const platform::Rgb next = frame.at(end, y);
        if (!((next == platform::kBlack ? kUnlitDot : next) == colour)) break;
        ++end;
      }
      const std::uint64_t columns = end - x == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << (end - x)) - 1;
      canvas.fillDotRow(left + x * pitch, py, columns, pitch, size, colour);
      x = end;
    }
  }
}

}  // namespace player
