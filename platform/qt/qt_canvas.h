#pragma once
// Painting on the desktop: a canvas over the image that holds a window's
// client area in device pixels (the pixels of the screen's backing store).
// Canvas coordinates are the window's own pixels; at a device pixel ratio
// of 2 each of them is 2 x 2 device pixels. Fills, lines, dot rows and
// pictures are written straight into the image, so an LED dot is a crisp
// square of whole device pixels and a repaint of tens of thousands of dots
// stays fast; text goes through a QPainter at the device's resolution, so
// it is sharp at any ratio.
#include <QFont>
#include <QImage>
#include <cstdint>
#include <memory>

#include "platform/canvas.h"

class QPainter;

namespace platform {

// The QFont of a font record; an empty face or a height of 0 gives
// `windowFont`.
QFont qtFontOf(const Font& font, const QFont& windowFont);

class QtCanvas final : public Canvas {
 public:
  // Paints into `image` (QImage::Format_RGB32), whose device pixel ratio
  // says how many device pixels a canvas pixel is wide.
  QtCanvas(QImage& image, QFont windowFont);
  ~QtCanvas() override;

  void fillRect(int left, int top, int right, int bottom, Rgb colour) override;
  void drawText(int x, int y, const char* text, int length, const Font& font, Rgb colour) override;
  int textWidth(const char* text, int length, const Font& font) const override;
  void drawPicture(const Picture& picture, int left, int top, int width, int height) override;
  void fillDotRow(int x, int y, std::uint64_t columns, int pitch, int size, Rgb colour) override;

 private:
  // The device pixel where a canvas pixel edge falls.
  int device(int v) const;
  // Fills device pixels left <= x < right, top <= y < bottom, clipped to
  // the image.
  void fillDevice(int left, int top, int right, int bottom, std::uint32_t colour);
  QPainter& painter();

  QImage& image_;
  QFont windowFont_;
  std::uint32_t* pixels_;
  int stride_;  // pixels from one row to the next
  int width_, height_;
  qreal ratio_;
  bool wholeRatio_;
  int wholeFactor_;
  std::unique_ptr<QPainter> painter_;  // made for the first text
};

}  // namespace platform
