#pragma once
// The headless painting backend: an RGB framebuffer of width x height x 3
// bytes, rows top to bottom. Tests read its pixels; signtool writes it as a
// PNG (png_file.h). Text is drawn with a small built-in 5 x 7 letter set,
// scaled by the font's height, so that text is legible and every run paints
// the same pixels.
#include <cstdint>
#include <vector>

#include "platform/canvas.h"

namespace platform {

class HeadlessCanvas final : public Canvas {
 public:
  HeadlessCanvas(int width, int height, Rgb background = kBlack);

  int width() const { return width_; }
  int height() const { return height_; }
  const std::uint8_t* pixels() const { return pixels_.data(); }
  // The pixel at (x, y); black outside the framebuffer.
  Rgb pixel(int x, int y) const;
  void clear(Rgb colour);

  void fillRect(int left, int top, int right, int bottom, Rgb colour) override;
  void drawText(int x, int y, const char* text, int length, const Font& font, Rgb colour) override;
  int textWidth(const char* text, int length, const Font& font) const override;
  // The height of the cell a line of text in `font` fills.
  int lineHeight(const Font& font) const;
  void drawPicture(const Picture& picture, int left, int top, int width, int height) override;
  void fillDotRow(int x, int y, std::uint64_t columns, int pitch, int size, Rgb colour) override;

 private:
  // Writes `count` pixels of one colour from (x, y) rightwards; the span
  // must already lie inside the framebuffer.
  void fillSpan(int x, int y, int count, Rgb colour);

  int width_;
  int height_;
  std::vector<std::uint8_t> pixels_;
};

}  // namespace platform
