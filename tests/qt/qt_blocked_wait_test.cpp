// What the desktop backend offers a program that blocks (paintWhileBlocked)
// and the tips (a control's screen rectangle, the room a text takes
// outside a paint), on the offscreen platform.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include "platform/qt/qt_canvas.h"
#include "tests/qt/qt_windows_fixture.h"

namespace {

using testing_support::QtWindowsTest;

constexpr platform::ControlTemplate kControls[] = {
    {7, platform::ControlKind::PushButton, "Go", {30, 5, 90, 25}},
};
constexpr platform::DialogTemplate kBar{"BAR", "", 120, 30, kControls};

TEST_F(QtWindowsTest, AControlsScreenRectangleIsWhereItsWidgetStandsOnTheScreen) {
  const platform::WindowId main = make(platform::kStyleCaption, {100, 80, 300, 200});
  const platform::WindowId bar =
      windows.createDialog(kBar, main, platform::DialogPlacement::Child, logger());
  windows.moveWindow(bar, {10, 40, 120, 30});
  windows.showWindow(bar, true);
  QCoreApplication::processEvents();
  platform::Rect r;
  ASSERT_TRUE(windows.controlScreenRect(bar, 7, r));
  const QPoint client = windows.clientWidget(bar)->mapToGlobal(QPoint(0, 0));
  EXPECT_EQ(r, (platform::Rect{client.x() + 30, client.y() + 5, client.x() + 90, client.y() + 25}));
  const platform::Rect untouched{1, 2, 3, 4};
  r = untouched;
  EXPECT_FALSE(windows.controlScreenRect(bar, 8, r));
  EXPECT_EQ(r, untouched);
}

TEST_F(QtWindowsTest, ATextTakesOutsideAPaintTheRoomThePaintDrawsItIn) {
  const platform::WindowId w = make();
  const platform::Font bold = platform::makeFont("Arial", 15, 600);
  const char text[] = "Align gjpqy";
  const int length = static_cast<int>(sizeof text - 1);
  int widthInPaint = -1, ownWidthInPaint = -1;
  also = [&](const platform::Message& m) {
    if (m.kind != platform::MessageKind::Paint || m.canvas == nullptr) return;
    widthInPaint = m.canvas->textWidth(text, length, bold);
    ownWidthInPaint = m.canvas->textWidth(text, length, {});
    m.canvas->fillRect(0, 0, 200, 100, {255, 255, 255});
    m.canvas->drawText(0, 0, text, length, bold, platform::kBlack);
  };
  windows.invalidateAll(w, true);
  windows.updateNow(w);
  ASSERT_GT(widthInPaint, 0);
  const platform::TextExtent extent = windows.textExtent(w, text, length, bold);
  EXPECT_EQ(extent.width, widthInPaint);
  EXPECT_EQ(windows.textExtent(w, text, length, {}).width, ownWidthInPaint);
  // Every letter, descenders included, lies inside the line's height.
  const QImage& picture = windows.record(w)->picture;
  int lowestInk = -1;
  for (int y = 0; y < picture.height() && y < 100; ++y)
    for (int x = 0; x < widthInPaint; ++x)
      if (qGray(picture.pixel(x, y)) < 128) lowestInk = y;
  EXPECT_GT(lowestInk, 10);
  EXPECT_LT(lowestInk, extent.height);
  EXPECT_EQ(windows.textExtent(platform::kNoWindow, "x", 1, {}), platform::TextExtent{});
}

TEST_F(QtWindowsTest, WhileBlockedTheWindowsPaintAndInputAndClosingAreDropped) {
  const platform::WindowId w = make(platform::kStyleCaption);
  QCoreApplication::processEvents();
  takeLog();
  logPaints = true;
  QWidget* client = windows.clientWidget(w);
  // What the user does while the program blocks, and a message it posted.
  QCoreApplication::postEvent(client,
                              new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a"));
  QCoreApplication::postEvent(
      client, new QMouseEvent(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5),
                              Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
  QCoreApplication::postEvent(windows.frameWidget(w), new QCloseEvent);
  windows.startTimer(w, 0);
  ASSERT_TRUE(
      windows.postMessage({.kind = platform::MessageKind::Command, .window = w, .code = 5}));
  windows.invalidateAll(w, true);
  windows.paintWhileBlocked();
  EXPECT_EQ(log, (std::vector<std::string>{"w1 paint"}));
  EXPECT_FALSE(windows.record(w)->destroyed);
  windows.stopTimer(w);

  // Back in its loop the program takes what it posted, and new keys again.
  log.clear();
  logPaints = false;
  runLoop([&] {
    QKeyEvent key(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, "b");
    QCoreApplication::sendEvent(client, &key);
    windows.postQuit(0);
  });
  EXPECT_THAT(
      log, ::testing::UnorderedElementsAre("w1 command 5/0", "w1 key-down 66", "w1 character 98"));
}

}  // namespace
