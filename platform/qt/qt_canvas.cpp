#include "platform/qt/qt_canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <bit>
#include <cmath>

#include "platform/pictures.h"
#include "platform/qt/qt_text.h"

namespace platform {

namespace {

std::uint32_t argbOf(Rgb colour) { return qRgb(colour.red, colour.green, colour.blue); }

}  // namespace

QFont qtFontOf(const Font& font, const QFont& windowFont) {
  if (font.face[0] == 0 || font.height <= 0) return windowFont;
  QFont f(toQString(font.face));
  f.setPixelSize(font.height);
  f.setWeight(static_cast<QFont::Weight>(std::clamp(static_cast<int>(font.weight), 1, 1000)));
  return f;
}

QtCanvas::QtCanvas(QImage& image, QFont windowFont)
    : image_(image),
      windowFont_(std::move(windowFont)),
      pixels_(reinterpret_cast<std::uint32_t*>(image.bits())),
      stride_(static_cast<int>(image.bytesPerLine() / 4)),
      width_(image.width()),
      height_(image.height()),
      ratio_(image.devicePixelRatio()),
      wholeRatio_(ratio_ == std::floor(ratio_)),
      wholeFactor_(static_cast<int>(ratio_)) {}

QtCanvas::~QtCanvas() = default;

int QtCanvas::device(int v) const {
  if (wholeRatio_) return v * wholeFactor_;
  return static_cast<int>(std::lround(v * ratio_));
}

void QtCanvas::fillDevice(int left, int top, int right, int bottom, std::uint32_t colour) {
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, width_);
  bottom = std::min(bottom, height_);
  if (left >= right) return;
  for (int y = top; y < bottom; ++y)
    std::fill_n(pixels_ + y * stride_ + left, right - left, colour);
}

void QtCanvas::fillRect(int left, int top, int right, int bottom, Rgb colour) {
  fillDevice(device(left), device(top), device(right), device(bottom), argbOf(colour));
}

void QtCanvas::fillDotRow(int x, int y, std::uint64_t columns, int pitch, int size, Rgb colour) {
  if (size <= 0) return;
  const std::uint32_t argb = argbOf(colour);
  const int top = device(y), bottom = device(y + size);
  // The hot loop of a repaint: one short run of pixels per dot and row,
  // with the edges of every dot on whole device pixels.
  while (columns != 0) {
    const int left = x + std::countr_zero(columns) * pitch;
    columns &= columns - 1;
    fillDevice(device(left), top, device(left + size), bottom, argb);
  }
}

void QtCanvas::drawPicture(const Picture& picture, int left, int top, int width, int height) {
  if (width <= 0 || height <= 0 || picture.width <= 0 || picture.height <= 0) return;
  // Nearest pixel, counted in device pixels: each shows the picture pixel
  // it falls on, so a picture shown at its size and a ratio of 2 is every
  // pixel doubled, never blurred.
  const int deviceLeft = device(left), deviceTop = device(top);
  const int deviceWidth = device(left + width) - deviceLeft;
  const int deviceHeight = device(top + height) - deviceTop;
  const int firstY = std::max(deviceTop, 0), endY = std::min(deviceTop + deviceHeight, height_);
  const int firstX = std::max(deviceLeft, 0), endX = std::min(deviceLeft + deviceWidth, width_);
  for (int y = firstY; y < endY; ++y) {
    const int sourceY =
        static_cast<int>(static_cast<long long>(y - deviceTop) * picture.height / deviceHeight);
    std::uint32_t* row = pixels_ + y * stride_;
    for (int x = firstX; x < endX; ++x) {
      const int sourceX =
          static_cast<int>(static_cast<long long>(x - deviceLeft) * picture.width / deviceWidth);
      row[x] = argbOf(picture.at(sourceX, sourceY));
    }
  }
}

QPainter& QtCanvas::painter() {
  if (!painter_) {
    painter_ = std::make_unique<QPainter>(&image_);
    painter_->setRenderHint(QPainter::TextAntialiasing);
  }
  return *painter_;
}

void QtCanvas::drawText(int x, int y, const char* text, int length, const Font& font, Rgb colour) {
  if (length <= 0) return;
  QPainter& p = painter();
  const QFont f = qtFontOf(font, windowFont_);
  p.setFont(f);
  p.setPen(QColor(colour.red, colour.green, colour.blue));
  p.drawText(QPointF(x, y + QFontMetricsF(f, &image_).ascent()), toQString(text, length));
}

int QtCanvas::textWidth(const char* text, int length, const Font& font) const {
  if (length <= 0) return 0;
  return QFontMetrics(qtFontOf(font, windowFont_), &image_)
      .horizontalAdvance(toQString(text, length));
}

}  // namespace platform
