// On a screen of device pixel ratio 2 a window paints at device pixels: an
// LED dot 6 pixels wide is a crisp square of 12 x 12 device pixels on the
// screen, not a blurred upscale of a 6 x 6 picture, and text has the detail
// of the device pixels.
#include <gtest/gtest.h>

#include <QImage>
#include <QToolButton>
#include <QWidget>
#include <cstdlib>

#include "tests/qt/qt_windows_fixture.h"
#include "tests/support/test_folder.h"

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

// An icon drawn at 16 x 16 in red and at 32 x 32 as a checkerboard of
// single device pixels, red and blue: the button at ratio 2 shows the
// checkerboard itself, not the red picture enlarged.
TEST_F(HighDpiTest, APictureButtonShowsTheDoubleSizePictureAtItsDevicePixels) {
  testing_support::qtApplication();
  testing_support::TestFolder folder;
  QImage normal(16, 16, QImage::Format_RGB32);
  normal.fill(Qt::red);
  ASSERT_TRUE(normal.save("icon_137.png"));
  QImage twice(32, 32, QImage::Format_RGB32);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) twice.setPixelColor(x, y, (x + y) % 2 ? Qt::blue : Qt::red);
  ASSERT_TRUE(twice.save("icon_137@2x.png"));

  QtWindows windows(folder.path().string());
  windows.registerKind({"Plain", kBlack, "", {}});
  const WindowId main = windows.createWindow("Plain", "", 0, {0, 0, 100, 60}, kNoWindow);
  constexpr ControlTemplate kButton[] = {{1072, ControlKind::PictureButton, "|<", {0, 0, 30, 24}}};
  const WindowId bar =
      windows.createDialog({"BAR", "", 30, 24, kButton}, main, DialogPlacement::Child, {});
  windows.setControlPicture(bar, 1072, PictureKind::Icon, 137);
  windows.showWindow(main, true);
  auto* button = static_cast<QToolButton*>(windows.controlWidget(bar, 1072));
  ASSERT_EQ(button->devicePixelRatioF(), 2.0);
  const QImage shown = button->grab().toImage();
  int alternations = 0;  // a blue device pixel beside a red one
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x + 1 < shown.width(); ++x)
      if (shown.pixelColor(x, y) == QColor(Qt::blue) &&
          shown.pixelColor(x + 1, y) == QColor(Qt::red))
        ++alternations;
  // 16 a row on all 32 rows, but for the rows and columns the frame may hide.
  EXPECT_GE(alternations, 16 * 24);
}

}  // namespace
}  // namespace platform
