#pragma once
// One picture of the sign's dot matrix: a colour for every dot (black for an
// unlit one) and which lit dots belong to flashing characters. DotCanvas lets
// the editor's LED renderer draw into it: with a dot pitch and size of 1 every
// pixel it fills is one dot.
#include <cstdint>
#include <vector>

#include "platform/canvas.h"

namespace player {

struct DotFrame {
  int width = 0, height = 0;
  std::vector<platform::Rgb> dots;     // row by row, width x height
  std::vector<std::uint8_t> flashing;  // 1 where a dot belongs to a flashing character

  void resize(int w, int h);
  void clear();
  bool lit(int x, int y) const { return !(dots[index(x, y)] == platform::kBlack); }
  platform::Rgb at(int x, int y) const { return dots[index(x, y)]; }
  std::size_t index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
           static_cast<std::size_t>(x);
  }
  friend bool operator==(const DotFrame&, const DotFrame&) = default;
};

class DotCanvas final : public platform::Canvas {
 public:
  explicit DotCanvas(DotFrame& frame) : frame_(frame) {}

  // Dots drawn from now on belong to a flashing character, or not.
  void setFlashing(bool flashing) { flashing_ = flashing; }

  void fillRect(int left, int top, int right, int bottom, platform::Rgb colour) override;
  void drawText(int, int, const char*, int, const platform::Font&, platform::Rgb) override {}
  int textWidth(const char*, int, const platform::Font&) const override { return 0; }
  // A picture's dark pixels leave their dots unlit; every other pixel lights
  // the dot it falls on in its own colour.
  void drawPicture(const platform::Picture& picture, int left, int top, int width,
                   int height) override;
  void fillDotRow(int x, int y, std::uint64_t columns, int pitch, int size,
                  platform::Rgb colour) override;

 private:
  void set(int x, int y, platform::Rgb colour);
  DotFrame& frame_;
  bool flashing_ = false;
};

}  // namespace player
