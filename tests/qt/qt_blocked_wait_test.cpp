// What the desktop backend offers a program that blocks (paintWhileBlocked)
// and the tips (a control's screen rectangle, a text's width outside a
// paint), on the offscreen platform.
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

TEST_F(QtWindowsTest, ATextIsAsWideOutsideAPaintAsThePaintDrawsIt) {
  const platform::WindowId w = make();
  const platform::Font bold = platform::makeFont("Arial", 15, 600);
  int inPaint = -1, ownInPaint = -1;
  also = [&](const platform::Message& m) {
    if (m.kind != platform::MessageKind::Paint || m.canvas == nullptr) return;
    inPaint = m.canvas->textWidth("Send all messages", 17, bold);
    ownInPaint = m.canvas->textWidth("Send all messages", 17, {});
  };
  windows.invalidateAll(w, true);
  windows.updateNow(w);
  ASSERT_GT(inPaint, 0);
  EXPECT_EQ(windows.textWidth(w, "Send all messages", 17, bold), inPaint);
  EXPECT_EQ(windows.textWidth(w, "Send all messages", 17, {}), ownInPaint);
  EXPECT_EQ(windows.textWidth(platform::kNoWindow, "x", 1, {}), 0);
}

TEST_F(QtWindowsTest, WhileBlockedTheWindowsPaintAndInputAndClosingAreDropped) {
  const platform::WindowId w = make(platform::kStyleCaption);
  QCoreApplication::processEvents();
  takeLog();
  logPaints = true;
  QWidget* client = windows.clientWidget(w);
  // What the user does while the program blocks, and a message it posted.
  QCoreApplication::postEvent(client, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a"));
  QCoreApplication::postEvent(client, new QMouseEvent(QEvent::MouseButtonPress, QPointF(5, 5),
                                                      QPointF(5, 5), Qt::LeftButton,
                                                      Qt::LeftButton, Qt::NoModifier));
  QCoreApplication::postEvent(windows.frameWidget(w), new QCloseEvent);
  windows.startTimer(w, 0);
  ASSERT_TRUE(windows.postMessage({.kind = platform::MessageKind::Command, .window = w, .code = 5}));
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
  EXPECT_THAT(log, ::testing::UnorderedElementsAre("w1 command 5/0", "w1 key-down 66",
                                                   "w1 character 98"));
}

}  // namespace
