// The desktop canvas paints what the headless one paints, pixel for pixel,
// for everything but text (whose letters come from another rasteriser);
// at a device pixel ratio of 2 every canvas pixel is a crisp 2 x 2 square.
#include "platform/qt/qt_canvas.h"

#include <gtest/gtest.h>

#include <QImage>

#include "platform/headless/headless_canvas.h"
#include "platform/pictures.h"
#include "tests/qt/qt_application.h"

namespace platform {
namespace {

constexpr int kWidth = 64, kHeight = 48;
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kAmber{255, 165, 0};
constexpr Rgb kGrey{68, 68, 68};
// Text is drawn in this band only, which the comparison leaves out.
constexpr int kTextTop = 38, kTextBottom = 48;
// Where the scene shrinks a picture: at a ratio of 2 it is sampled at the
// finer device pixels, so it shows more of the picture than the headless
// canvas can.
constexpr int kShrunkLeft = 56, kShrunkRight = 58, kShrunkTop = 2, kShrunkBottom = 3;

Picture checkerboard() {
  Picture p;
  p.width = 3;
  p.height = 2;
  p.rgb = {255, 0, 0, 0, 255, 0, 0, 0, 255, 9, 9, 9, 200, 100, 50, 255, 255, 255};
  return p;
}

bool isPictureColour(QRgb device) {
  const Picture p = checkerboard();
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x)
      if (device == qRgb(p.at(x, y).red, p.at(x, y).green, p.at(x, y).blue)) return true;
  return false;
}

// A scene of every primitive the programs paint with, edges and clipping
// included. The text comes first, as the header label does, so that what
// is written straight into the image after the text painter began lands
// too.
void paintScene(Canvas& canvas) {
  canvas.drawText(2, kTextTop, "HEADER", 6, makeFont("", 0, 400), kWhite);
  canvas.fillRect(2, 2, 20, 12, kGrey);
  canvas.fillRect(-5, 30, 4, 60, kWhite);   // off the left and bottom
  canvas.fillRect(10, 10, 5, 20, kRed);     // inverted: nothing
  canvas.drawLine(0, 0, 63, 0, kWhite);     // across, end left out
  canvas.drawLine(30, 2, 40, 9, kAmber);    // shallow
  canvas.drawLine(41, 2, 44, 20, kAmber);   // steep
  canvas.drawLine(60, 30, 45, 25, kWhite);  // backwards
  // LED dots at the three zoom levels, and a row running off the right.
  canvas.fillDotRow(3, 14, 0b1011011, 3, 2, kRed);
  canvas.fillDotRow(3, 18, 0b1110001, 4, 3, kAmber);
  canvas.fillDotRow(3, 23, 0b0101101, 6, 4, kRed);
  canvas.fillDotRow(50, 14, 0b1111, 6, 4, kWhite);
  const Picture picture = checkerboard();
  canvas.drawPicture(picture, 46, 2, 9, 4);  // stretched
  canvas.drawPicture(picture, kShrunkLeft, kShrunkTop, kShrunkRight - kShrunkLeft,
                     kShrunkBottom - kShrunkTop);
  canvas.drawPicture(picture, 60, 8, 12, 6);  // off the right
  canvas.drawPicture(picture, 30, 28, 3, 2);  // as it is
}

TEST(QtCanvas, PaintsWhatTheHeadlessCanvasPaintsAtRatioOneAndTwo) {
  testing_support::qtApplication();
  HeadlessCanvas headless(kWidth, kHeight);
  paintScene(headless);
  for (const int ratio : {1, 2}) {
    SCOPED_TRACE(ratio);
    QImage image(kWidth * ratio, kHeight * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::black);
    {
      QtCanvas canvas(image, QFont());
      paintScene(canvas);
    }
    int mismatches = 0;
    bool textPainted = false;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        const QRgb device = image.pixel(x, y);
        const int canvasX = x / ratio, canvasY = y / ratio;
        if (canvasY >= kTextTop && canvasY < kTextBottom) {
          textPainted = textPainted || device != qRgb(0, 0, 0);
          continue;
        }
        if (ratio > 1 && canvasX >= kShrunkLeft && canvasX < kShrunkRight &&
            canvasY >= kShrunkTop && canvasY < kShrunkBottom) {
          EXPECT_TRUE(isPictureColour(device)) << x << "," << y;
          continue;
        }
        // Every device pixel of a canvas pixel has that pixel's colour:
        // no blending at the edges of dots, lines or pictures.
        const Rgb expected = headless.pixel(canvasX, canvasY);
        if (device != qRgb(expected.red, expected.green, expected.blue) && ++mismatches <= 5)
          ADD_FAILURE() << "device pixel " << x << "," << y << " is " << std::hex << device;
      }
    }
    EXPECT_EQ(mismatches, 0);
    EXPECT_TRUE(textPainted);
  }
}

TEST(QtCanvas, TextWidthGrowsWithTheTextAndTheFont) {
  testing_support::qtApplication();
  QImage image(10, 10, QImage::Format_RGB32);
  const QtCanvas canvas(image, QFont());
  const Font small = makeFont("Sans", 12, 400);
  const Font large = makeFont("Sans", 30, 700);
  EXPECT_GT(canvas.textWidth("HEADER", 6, small), canvas.textWidth("HEAD", 4, small));
  EXPECT_GT(canvas.textWidth("HEADER", 6, large), canvas.textWidth("HEADER", 6, small));
  EXPECT_EQ(canvas.textWidth("HEADER", 0, small), 0);
  // An empty face or no height is the window's own font.
  QFont windowFont("Sans");
  windowFont.setPixelSize(17);
  EXPECT_EQ(qtFontOf(makeFont("", 30, 700), windowFont), windowFont);
  EXPECT_EQ(qtFontOf(makeFont("Sans", 0, 700), windowFont), windowFont);
  EXPECT_EQ(qtFontOf(large, windowFont).pixelSize(), 30);
  EXPECT_EQ(qtFontOf(large, windowFont).weight(), QFont::Bold);
}

}  // namespace
}  // namespace platform
