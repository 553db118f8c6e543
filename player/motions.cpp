#include "player/motions.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iterator>

namespace player {
namespace {

enum Mode : int {
  kAutomode = 0, kFlash, kHold, kInterlock, kRotateS, kRotateC, kRollUp, kRollDown, kRollLeft,
  kRollRight, kRollIn, kRollOut, kScroll, kSlide, kSnow, kSparkle, kSpray, kStarburst, kSwitch,
  kTwinkle, kWipeUp, kWipeDown, kWipeLeft, kWipeRight, kWipeIn, kWipeOut,
};

constexpr int kMoveSteps = 16;    // rolls, wipes, interlock, switch, starburst
constexpr int kScatterSteps = 20;  // sparkle, twinkle, spray
constexpr int kFallSteps = 24;     // snow
constexpr int kSlideSteps = 40;    // slide: the cells one after the other
constexpr int kSlideTravelSteps = 8;
constexpr int kScrollSteps = 32;   // out to blank, then in
constexpr int kCellColumns = 6;    // a character cell, for slide and switch
constexpr int kSprayBand = 8;      // columns the spray runs ahead of its front

constexpr int kAutomodeModes[] = {kRollUp,  kRollLeft,  kWipeRight, kInterlock, kSparkle,
                                  kRollDown, kWipeIn,   kSnow,      kSwitch,    kTwinkle,
                                  kRollOut, kStarburst, kSpray,     kSlide,     kWipeDown};

// A fixed scatter in [0, 1024) for a dot (and a step, for twinkle).
int noise(int x, int y, int salt) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 73856093u ^
                    static_cast<std::uint32_t>(y) * 19349663u ^
                    static_cast<std::uint32_t>(salt) * 83492791u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  return static_cast<int>(h & 1023u);
}

platform::Rgb dotOf(const DotFrame& f, int x, int y) {
  if (x < 0 || y < 0 || x >= f.width || y >= f.height) return platform::kBlack;
  return f.dots[f.index(x, y)];
}

struct Entry {
  const DotFrame& before;
  const DotFrame& after;
  DotFrame& out;
  int top, width, rows;  // rows: the moving rows below top
  int step, steps;

  // Remaining distance of a move over `length` dots.
  int remaining(int length) const { return length - length * step / steps; }
  void put(int x, int y, platform::Rgb c) { out.dots[out.index(x, y)] = c; }
  platform::Rgb oldAt(int x, int yRow) const { return dotOf(before, x, top + yRow); }
  platform::Rgb newAt(int x, int yRow) const { return dotOf(after, x, top + yRow); }

  // Every moving dot from the old or the new screen, as `takeNew` decides.
  template <typename TakeNew>
  void switchDots(TakeNew takeNew) {
    for (int y = 0; y < rows; ++y)
      for (int x = 0; x < width; ++x) put(x, top + y, takeNew(x, y) ? newAt(x, y) : oldAt(x, y));
  }

  // The new screen pushes the old one out: dx, dy are where the new one
  // stands (0, 0 when in place), the old one stands a screen behind it.
  void push(int x, int y, int dx, int dy, int oldDx, int oldDy, bool inNew) {
    put(x, top + y, inNew ? newAt(x - dx, y - dy) : oldAt(x - oldDx, y - oldDy));
  }
};

void rollHorizontal(Entry& e, int left, int right, bool fromRight) {
  const int w = right - left;
  const int d = e.remaining(w);
  for (int y = 0; y < e.rows; ++y)
    for (int x = left; x < right; ++x) {
      if (fromRight)
        e.push(x, y, d, 0, d - w, 0, x - left >= d);
      else
        e.push(x, y, -d, 0, w - d, 0, x - left < w - d);
    }
}

void rollVertical(Entry& e, bool fromBelow, const DotFrame* oldScreen, const DotFrame* newScreen) {
  const int h = e.rows;
  const int d = e.remaining(h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < e.width; ++x) {
      const bool inNew = fromBelow ? y >= d : y < h - d;
      const int from = fromBelow ? (inNew ? y - d : y + h - d) : (inNew ? y + d : y - (h - d));
      const DotFrame* f = inNew ? newScreen : oldScreen;
      e.put(x, e.top + y, f ? dotOf(*f, x, e.top + from) : platform::kBlack);
    }
}

void interlock(Entry& e) {
  const int d = e.remaining(e.width);
  for (int y = 0; y < e.rows; ++y)
    for (int x = 0; x < e.width; ++x) {
      if (y % 2 == 0)
        e.push(x, y, -d, 0, e.width - d, 0, x < e.width - d);
      else
        e.push(x, y, d, 0, d - e.width, 0, x >= d);
    }
}

// Each character cell of the new screen slides in from the right edge in
// turn, over a cleared sign; a cell takes kSlideTravelSteps to arrive.
void slide(Entry& e) {
  const int cells = (e.width + kCellColumns - 1) / kCellColumns;
  for (int y = 0; y < e.rows; ++y)
    for (int x = 0; x < e.width; ++x) e.put(x, e.top + y, platform::kBlack);
  const int spread = std::max(1, cells - 1);
  for (int c = 0; c < cells; ++c) {
    const int begin = (e.steps - kSlideTravelSteps) * c / spread;
    if (e.step <= begin) break;
    const int home = c * kCellColumns;
    const int travel = e.width - home;
    const int moved = std::min(e.step - begin, kSlideTravelSteps);
    const int offset = travel - travel * moved / kSlideTravelSteps;
    for (int y = 0; y < e.rows; ++y)
      for (int k = 0; k < kCellColumns && home + k < e.width; ++k) {
        const int x = home + k + offset;
        if (x < e.width) e.put(x, e.top + y, e.newAt(home + k, y));
      }
  }
}

// Each column of the new screen falls in from the top at its own moment.
void snow(Entry& e) {
  for (int x = 0; x < e.width; ++x) {
    const int start = e.steps * noise(x, 0, 7) / 2048;  // within the first half
    const int fall = e.steps - start;
    const int q = std::clamp(e.step - start, 0, fall);
    const int d = e.rows - e.rows * q / fall;
    for (int y = 0; y < e.rows; ++y) {
      const platform::Rgb c = e.step <= start ? e.oldAt(x, y)
                              : y < e.rows - d ? e.newAt(x, y + d)
                                               : platform::kBlack;
      e.put(x, e.top + y, c);
    }
  }
}

// Cells of six columns: the even ones roll down into place, the odd ones up.
void switchCells(Entry& e) {
  const int h = e.rows;
  const int d = e.remaining(h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < e.width; ++x) {
      const bool down = (x / kCellColumns) % 2 == 0;
      const bool inNew = down ? y < h - d : y >= d;
      const int from = down ? (inNew ? y + d : y - (h - d)) : (inNew ? y - d : y + h - d);
      e.put(x, e.top + y, inNew ? e.newAt(x, from) : e.oldAt(x, from));
    }
}

// Scaled to 1024 for the progress comparisons of the scattering modes.
int progress1024(const Entry& e) { return 1024 * e.step / e.steps; }

void starburst(Entry& e) {
  const int p = progress1024(e);
  const int cx = e.width / 2, cy = e.rows / 2;
  const std::int64_t rx = std::max(1, cx), ry = std::max(1, cy);
  e.switchDots([&](int x, int y) {
    const std::int64_t dx = x - cx, dy = y - cy;
    // The distance from the centre, 1024 at the edge, with ragged rays.
    const std::int64_t d2 = (dx * dx * 1024 * 1024) / (rx * rx) + (dy * dy * 1024 * 1024) / (ry * ry);
    const int reach = p * 3 / 2 - noise(x / 3, y / 3, 11) / 5;
    return reach > 0 && d2 < static_cast<std::int64_t>(reach) * reach;
  });
}

}  // namespace

int entrySteps(int mode) {
  switch (mode) {
    case kFlash:
    case kHold:
    case kRotateS:
    case kRotateC:
      return 0;
    case kSparkle:
    case kTwinkle:
    case kSpray:
      return kScatterSteps;
    case kSnow:
      return kFallSteps;
    case kSlide:
      return kSlideSteps;
    case kScroll:
      return kScrollSteps;
    default:
      return kMoveSteps;
  }
}

int automodeChoice(int ordinal) {
  constexpr int count = static_cast<int>(std::size(kAutomodeModes));
  return kAutomodeModes[((ordinal % count) + count) % count];
}

void composeEntry(int mode, const DotFrame& before, const DotFrame& after, int step, int top,
                  DotFrame& out) {
  if (out.width != after.width || out.height != after.height) out.resize(after.width, after.height);
  const int steps = entrySteps(mode);
  out.dots = after.dots;
  out.flashing = after.flashing;
  if (steps == 0 || step >= steps) return;
  Entry e{before, after, out, top, after.width, after.height - top, std::max(step, 0), steps};
  if (e.rows <= 0) return;
  // During a motion no dot flashes: flashing starts once the screen stands.
  std::fill(out.flashing.begin(), out.flashing.end(), 0);
  const int p = progress1024(e);
  switch (mode) {
    case kInterlock: interlock(e); break;
    case kRollUp: rollVertical(e, true, &before, &after); break;
    case kRollDown: rollVertical(e, false, &before, &after); break;
    case kRollLeft: rollHorizontal(e, 0, e.width, true); break;
    case kRollRight: rollHorizontal(e, 0, e.width, false); break;
    case kRollIn:
      rollHorizontal(e, 0, e.width / 2, false);
      rollHorizontal(e, e.width / 2, e.width, true);
      break;
    case kRollOut:
      rollHorizontal(e, 0, e.width / 2, true);
      rollHorizontal(e, e.width / 2, e.width, false);
      break;
    case kScroll: {
      // The old screen scrolls up and away, then the new one scrolls up in.
      const int half = steps / 2;
      Entry part = e;
      part.steps = half;
      if (step < half) {
        rollVertical(part, true, &before, nullptr);
      } else {
        part.step = step - half;
        rollVertical(part, true, nullptr, &after);
      }
      break;
    }
    case kSlide: slide(e); break;
    case kSnow: snow(e); break;
    case kSparkle: e.switchDots([&](int x, int y) { return noise(x, y, 3) < p; }); break;
    case kTwinkle: e.switchDots([&](int x, int y) { return noise(x, y, step) < p; }); break;
    case kSpray: {
      const int front = (e.width + kSprayBand) * e.step / e.steps - kSprayBand;
      e.switchDots([&](int x, int y) { return x < front + noise(x, y, 5) * kSprayBand / 1024; });
      break;
    }
    case kStarburst: starburst(e); break;
    case kSwitch: switchCells(e); break;
    case kWipeUp: e.switchDots([&](int, int y) { return y >= e.remaining(e.rows); }); break;
    case kWipeDown: e.switchDots([&](int, int y) { return y < e.rows - e.remaining(e.rows); }); break;
    case kWipeLeft: e.switchDots([&](int x, int) { return x >= e.remaining(e.width); }); break;
    case kWipeRight: e.switchDots([&](int x, int) { return x < e.width - e.remaining(e.width); }); break;
    case kWipeIn:
      e.switchDots([&](int x, int) {
        return 2 * std::min(x, e.width - 1 - x) < e.width - e.remaining(e.width);
      });
      break;
    case kWipeOut:
      e.switchDots([&](int x, int) {
        return std::abs(2 * x + 1 - e.width) < e.width - e.remaining(e.width);
      });
      break;
    default:
      break;
  }
}

int rotationColumnsPerStep(int mode) { return mode == kRotateC ? 2 : 1; }

int rotationSteps(int mode, int lineWidth, int signWidth) {
  const int perStep = rotationColumnsPerStep(mode);
  return (lineWidth + signWidth + perStep - 1) / perStep;
}

void composeRotation(const DotFrame& line, int offset, int top, DotFrame& out) {
  // out keeps the sign's size; the line frame may be wider.
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x) {
      const int from = y < top ? x : x + offset - out.width;
      const std::size_t i = out.index(x, y);
      out.dots[i] = dotOf(line, from, y);
      out.flashing[i] = from >= 0 && from < line.width && y < line.height
                            ? line.flashing[line.index(from, y)]
                            : 0;
    }
}

}  // namespace player
