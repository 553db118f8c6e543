#pragma once
// Positions and rectangles of windows and controls, in pixels, y growing
// downwards.
#include <cstdint>

namespace platform {

// A rectangle; right and bottom excluded.
struct Rect {
  std::int32_t left = 0, top = 0, right = 0, bottom = 0;
  friend bool operator==(const Rect&, const Rect&) = default;
};

struct Point {
  std::int32_t x = 0, y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

// Where a window stands and how large it is, frame included: x and y in
// the parent's client coordinates for a child, on the screen otherwise.
struct Placement {
  std::int32_t x = 0, y = 0, width = 0, height = 0;
  friend bool operator==(const Placement&, const Placement&) = default;
};

}  // namespace platform
