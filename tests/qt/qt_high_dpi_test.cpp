// On a screen of device pixel ratio 2 a window paints at device pixels: an
// LED dot 6 pixels wide is a crisp square of 12 x 12 device pixels on the
// screen, not a blurred upscale of a 6 x 6 picture, and text has the detail
// of the device pixels.
#include <gtest/gtest.h>

#include <QWidget>
#include <cstdlib>

#include "tests/qt/qt_windows_fixture.h"

namespace platform {
namespace {

constexpr Rgb kLit{255, 40, 0};

struct HighDpiTest : ::testing::Test {
  static void SetUpTestSuite() { setenv("QT_SCALE_FACTOR", "2", 1); }
};

TEST_F(HighDpiTest, LedDotsAreCrispSquaresOfDevicePixels) {
  testing_support::qtApplication();
  QtWindows windows(resourceFolder());
  windows.registerKind({"Dots", kBlack, "", [](const Message& m) {
                          if (m.kind != MessageKind::Paint) return;
                          m.canvas->fillDotRow(2, 3, 0b101, 8, 6, kLit);
                          m.canvas->drawText(2, 12, "Wg", 2, makeFont("", 0, 400), kLit);
                        }});
  const WindowId window = windows.createWindow("Dots", "", 0, {0, 0, 40, 40}, kNoWindow);
  windows.showWindow(window, true);
  QWidget* client = windows.clientWidget(window);
  ASSERT_EQ(client->devicePixelRatioF(), 2.0);
  const QImage screen = client->grab().toImage();
  ASSERT_EQ(screen.width(), 80);
  EXPECT_EQ(windows.record(window)->picture.width(), 80);
  // Dots at canvas x 2 and 18, y 3, 6 wide: device 4..16 and 36..48, 6..18.
  for (int y = 0; y < 24; ++y) {
    for (int x = 0; x < screen.width(); ++x) {
      const bool inDot = y >= 6 && y < 18 && ((x >= 4 && x < 16) || (x >= 36 && x < 48));
      EXPECT_EQ(screen.pixelColor(x, y), inDot ? QColor(255, 40, 0) : QColor(0, 0, 0))
          << x << "," << y;
    }
  }
  // A picture painted at half the size and scaled up would have only
  // uniform 2 x 2 blocks.
  bool finerThanCanvasPixels = false;
  for (int y = 24; y + 1 < screen.height(); y += 2)
    for (int x = 0; x + 1 < screen.width(); x += 2) {
      const QRgb corner = screen.pixel(x, y);
      finerThanCanvasPixels = finerThanCanvasPixels || screen.pixel(x + 1, y) != corner ||
                              screen.pixel(x, y + 1) != corner ||
                              screen.pixel(x + 1, y + 1) != corner;
    }
  EXPECT_TRUE(finerThanCanvasPixels);
}

}  // namespace
}  // namespace platform
