// The desktop window system behaves as the headless one where both apply:
// the loop and the quit, posting and sending, the accelerator table for the
// focus window, focus, timer 0, geometry, paints and destroy; and what only
// the desktop has: a wheel turned by less than a notch, the scroll bar, the
// drawn caret. What both backends must do alike for the user's acts (keys,
// mouse, wheel, close box) and for calls on windows that do not exist is the
// seam's contract, tests/seam/window_seam_test.cpp.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <QWidget>

#include "tests/qt/qt_windows_fixture.h"

namespace platform {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing_support::kLoopStuck;
using QtWindowsTest = testing_support::QtWindowsTest;

constexpr std::int32_t kF1 = 0x70;
constexpr std::int32_t kHelpCommand = 40002;

QColor pixelOf(QWidget* widget, int x, int y) { return widget->grab().toImage().pixelColor(x, y); }

TEST_F(QtWindowsTest, TheLoopDeliversInOrderAndEndsWithTheQuitCode) {
  const WindowId a = make();
  const WindowId b = make();
  takeLog();
  windows.postMessage({.kind = MessageKind::Character, .window = b, .code = 'x'});
  windows.postMessage({.kind = MessageKind::Timer, .window = a});
  windows.postQuit(3);
  windows.postMessage({.kind = MessageKind::Timer, .window = b});
  EXPECT_EQ(runLoop({}), 3);
  EXPECT_THAT(takeLog(), ElementsAre("w2 character 120", "w1 timer"));
  // What came after the quit waits for the next loop.
  windows.postQuit(4);
  EXPECT_EQ(runLoop({}), 4);
  EXPECT_THAT(takeLog(), ElementsAre("w2 timer"));
}

TEST_F(QtWindowsTest, SendingDeliversAtOnceWhilePostingWaitsForTheLoop) {
  const WindowId a = make();
  takeLog();
  windows.postMessage({.kind = MessageKind::KeyDown, .window = a, .code = 65});
  windows.sendMessage({.kind = MessageKind::KeyUp, .window = a, .code = 66});
  EXPECT_THAT(takeLog(), ElementsAre("w1 key-up 66"));  // the queue waits for a loop
  EXPECT_EQ(runLoop([&] { windows.postQuit(0); }), 0);
  EXPECT_THAT(takeLog(), ElementsAre("w1 key-down 65"));
}

TEST_F(QtWindowsTest, TheAcceleratorTurnsTheKeyIntoACommandForTheFocusWindow) {
  const Accelerator table[] = {{kF1, kHelpCommand}};
  const WindowId main = make();
  const WindowId other = make();
  const std::string command = "command 40002/" + std::to_string(int(Notification::Accelerator));
  struct Row {
    const char* name;
    WindowId focus;
    int key;
    const char* text;
    bool posted;  // a key-down posted by the program instead of typed
    std::vector<std::string> expected;
  };
  const Row rows[] = {
      {"KeyOfTheTableBecomesTheCommand",
       main,
       Qt::Key_F1,
       "",
       false,
       {"w1 " + command, "w1 key-up 112"}},
      {"CommandGoesToTheFocusWindowNotTheMain",
       other,
       Qt::Key_F1,
       "",
       false,
       {"w2 " + command, "w2 key-up 112"}},
      {"OtherKeysStayKeys",
       main,
       Qt::Key_A,
       "a",
       false,
       {"w1 key-down 65", "w1 character 97", "w1 key-up 65"}},
      {"PostedKeyDownIsTranslatedToo", other, Qt::Key_F1, "", true, {"w2 " + command}},
  };
  for (const Row& row : rows) {
    windows.setFocus(row.focus);
    takeLog();
    const int result = runLoop(
        [&] {
          if (row.posted) {
            windows.postMessage({.kind = MessageKind::KeyDown, .window = row.focus, .code = kF1});
          } else {
            QWidget* client = windows.clientWidget(row.focus);
            QKeyEvent press(QEvent::KeyPress, row.key, Qt::NoModifier, row.text);
            QKeyEvent release(QEvent::KeyRelease, row.key, Qt::NoModifier, row.text);
            QCoreApplication::sendEvent(client, &press);
            QCoreApplication::sendEvent(client, &release);
          }
          windows.postQuit(0);
        },
        table);
    EXPECT_EQ(result, 0) << row.name;
    EXPECT_EQ(takeLog(), row.expected) << row.name;
  }
  // Outside the program's loop the table is not in force.
  QKeyEvent press(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
  QCoreApplication::sendEvent(windows.clientWidget(main), &press);
  EXPECT_THAT(takeLog(), ElementsAre("w1 key-down 112"));
}

TEST_F(QtWindowsTest, FocusMovesWithKillFocusToTheOldAndSetFocusToTheNew) {
  const WindowId a = make();
  const WindowId b = make();
  takeLog();
  windows.setFocus(a);
  windows.setFocus(a);  // already there: nothing
  windows.setFocus(b);
  EXPECT_THAT(takeLog(), ElementsAre("w1 set-focus", "w1 kill-focus", "w2 set-focus"));
  EXPECT_EQ(windows.focus(), b);
}

TEST_F(QtWindowsTest, TimerZeroTicksWhileItRunsAndARestartTakesTheNewPeriod) {
  const WindowId a = make();
  windows.startTimer(a, 1200);
  windows.startTimer(a, 800);
  EXPECT_EQ(windows.record(a)->timer->interval(), 800);
  int ticks = 0;
  also = [&](const Message& m) {
    if (m.kind != MessageKind::Timer) return;
    // Stopped at the third tick: no tick comes after it.
    if (++ticks == 3) {
      windows.stopTimer(a);
      QTimer::singleShot(60, [&] { windows.postQuit(7); });
    }
  };
  takeLog();
  windows.startTimer(a, 5);
  EXPECT_EQ(runLoop({}), 7);
  EXPECT_EQ(ticks, 3);
}

TEST_F(QtWindowsTest, FramesAndParentsMakeTheOuterAndClientRectangles) {
  const std::uint32_t framed = kStyleCaption | kStyleSystemMenu | kStyleSizingBorder;
  const WindowId top = make(framed, {100, 16, 534, 400});
  const WindowId child = make(kStyleChild | kStyleBorder, {4, 4, 517, 220}, top);
  // The outer rectangle is the frame the desktop reports: the client is
  // what the frame leaves of the size given.
  const QRect outer = windows.frameWidget(top)->frameGeometry();
  const QRect inner = windows.frameWidget(top)->geometry();
  const std::int32_t side = inner.left() - outer.left(), above = inner.top() - outer.top();
  EXPECT_EQ(windows.windowRect(top), (Rect{100, 16, 634, 416}));
  EXPECT_EQ(windows.clientRect(top), (Rect{0, 0, 534 - outer.width() + inner.width(),
                                           400 - outer.height() + inner.height()}));
  EXPECT_EQ(windows.windowRect(child),
            (Rect{100 + side + 4, 16 + above + 4, 100 + side + 521, 16 + above + 224}));
  EXPECT_EQ(windows.clientRect(child), (Rect{0, 0, 515, 218}));
  // The drawn border is the child's own: its client widget sits inside it.
  EXPECT_EQ(windows.clientWidget(child)->geometry(), QRect(1, 1, 515, 218));
  EXPECT_EQ(windows.frameWidget(top)->windowTitle(), "title");
  // A vertical scroll bar takes its room from the client area.
  const WindowId scrolled =
      make(kStyleChild | kStyleBorder | kStyleVerticalScrollBar, {0, 0, 102, 50}, top);
  EXPECT_LT(windows.clientRect(scrolled).right, 100);
  EXPECT_EQ(windows.clientRect(scrolled).bottom, 48);
}

TEST_F(QtWindowsTest, MovingReportsOnlyWhatChanged) {
  const WindowId a = make();
  const WindowId child = make(kStyleChild, {5, 5, 50, 40}, a);
  takeLog();
  windows.moveWindow(a, {30, 40, 200, 100});
  windows.moveWindow(a, {30, 40, 250, 90});
  windows.moveWindow(a, {30, 40, 250, 90});
  windows.moveWindow(child, {6, 5, 50, 40});
  EXPECT_THAT(takeLog(), ElementsAre("w1 move 30,40", "w1 size 250x90", "w2 move 6,5"));
  windows.sendSizeNotice(child);
  EXPECT_THAT(takeLog(), ElementsAre("w2 size 50x40"));
}

TEST_F(QtWindowsTest, APaintErasesWhatWasAskedAndTheScreenShowsThePicture) {
  const WindowId a = make(0, {0, 0, 4, 3});
  bool mark = true;
  also = [&](const Message& m) {
    if (m.kind == MessageKind::Paint && mark) m.canvas->fillRect(1, 1, 2, 2, kBlack);
  };
  windows.updateNow(a);
  const QtWindow& w = *windows.record(a);
  EXPECT_EQ(w.picture.pixelColor(0, 0), QColor(255, 0, 0));  // the kind's background
  EXPECT_EQ(w.picture.pixelColor(1, 1), QColor(0, 0, 0));
  EXPECT_EQ(pixelOf(windows.clientWidget(a), 1, 1), QColor(0, 0, 0));

  // Erasing a rectangle repaints only it with the background; a request
  // without erasing keeps what was painted.
  mark = false;
  windows.invalidate(a, {1, 1, 2, 2}, true);
  windows.updateNow(a);
  EXPECT_EQ(w.picture.pixelColor(1, 1), QColor(255, 0, 0));
  mark = true;
  windows.updateNow(a);  // nothing asked: no paint
  EXPECT_EQ(w.paints, 2);
  windows.invalidate(a, {0, 0, 1, 1}, false);
  windows.updateNow(a);
  EXPECT_EQ(w.paints, 3);
  EXPECT_EQ(w.picture.pixelColor(1, 1), QColor(0, 0, 0));
}

TEST_F(QtWindowsTest, ScrollingMovesThePictureAndAsksForWhatCameIntoView) {
  const WindowId a = make(0, {0, 0, 3, 4});
  int paintedRow = 3;
  also = [&](const Message& m) {
    if (m.kind == MessageKind::Paint) m.canvas->fillRect(0, paintedRow, 3, paintedRow + 1, kBlack);
  };
  windows.updateNow(a);
  paintedRow = -1;  // the next paint draws nothing of its own
  windows.scrollContents(a, -2);
  const QtWindow& w = *windows.record(a);
  ASSERT_TRUE(w.needsPaint());
  windows.updateNow(a);
  EXPECT_EQ(w.picture.pixelColor(0, 1), QColor(0, 0, 0));    // the row moved up by two
  EXPECT_EQ(w.picture.pixelColor(0, 3), QColor(255, 0, 0));  // and where it was is erased
}

TEST_F(QtWindowsTest, DestroyGoesToTheWindowThenItsChildrenAndEndsEveryCallOnThem) {
  const WindowId top = make();
  const WindowId child = make(kStyleChild, {0, 0, 10, 10}, top);
  windows.setFocus(child);
  windows.createCaret(child, 2, 20);
  windows.startTimer(top, 800);
  Rect seenInDestroy;
  also = [&](const Message& m) {
    if (m.kind == MessageKind::Destroy && m.window == top) seenInDestroy = windows.windowRect(top);
  };
  takeLog();
  windows.destroyWindow(top);
  EXPECT_THAT(takeLog(), ElementsAre("w1 destroy", "w2 destroy"));
  EXPECT_EQ(seenInDestroy, (Rect{10, 20, 210, 120}));
  EXPECT_EQ(windows.focus(), kNoWindow);
  EXPECT_FALSE(windows.caret().exists);
  EXPECT_FALSE(windows.record(top)->timer->isActive());
  EXPECT_FALSE(windows.postMessage({.kind = MessageKind::Timer, .window = top}));
  EXPECT_EQ(windows.clientWidget(child), nullptr);
}

TEST_F(QtWindowsTest, AWheelNotchIsOneLineRequestOnlyForAWindowWithAScrollBar) {
  const WindowId scrolled = make(kStyleVerticalScrollBar);
  const WindowId plain = make();
  takeLog();
  const auto turn = [&](WindowId window, int delta) {
    QWidget* client = windows.clientWidget(window);
    QWheelEvent wheel(QPointF(5, 5), client->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, delta),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(client, &wheel);
  };
  turn(scrolled, 240);  // two notches away from the user: up
  turn(scrolled, -60);  // half a notch: nothing yet
  turn(scrolled, -60);
  turn(plain, 120);
  const std::string up = "w1 vertical-scroll " + std::to_string(int(ScrollRequestKind::LineUp));
  const std::string down = "w1 vertical-scroll " + std::to_string(int(ScrollRequestKind::LineDown));
  EXPECT_THAT(takeLog(), ElementsAre(up, up, down));
}

TEST_F(QtWindowsTest, TheScrollBarAsksTheProgramWhichMovesItsThumb) {
  const WindowId a = make(kStyleChild | kStyleVerticalScrollBar, {0, 0, 100, 80}, make());
  takeLog();
  windows.setScrollRange(a, 0, 10);
  windows.setScrollPosition(a, 3);
  QScrollBar* bar = windows.record(a)->scrollBar;
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->value(), 3);
  EXPECT_THAT(takeLog(), IsEmpty());  // the program's own settings ask nothing
  const auto request = [](ScrollRequestKind kind) {
    return "w2 vertical-scroll " + std::to_string(int(kind));
  };
  bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(bar->value(), 3);  // until the program says otherwise
  bar->triggerAction(QAbstractSlider::SliderPageStepSub);
  bar->triggerAction(QAbstractSlider::SliderToMaximum);
  EXPECT_THAT(takeLog(),
              ElementsAre(request(ScrollRequestKind::LineDown), request(ScrollRequestKind::PageUp),
                          request(ScrollRequestKind::Bottom)));
  // A dragged thumb reports where it is; the program's answer places it.
  ScrollRequest dragged;
  also = [&](const Message& m) {
    if (m.kind != MessageKind::VerticalScroll) return;
    dragged = m.scroll;
    windows.setScrollPosition(a, m.scroll.thumbPosition);
  };
  bar->setSliderPosition(7);
  EXPECT_EQ(dragged.kind, ScrollRequestKind::ThumbTrack);
  EXPECT_EQ(dragged.thumbPosition, 7);
  EXPECT_EQ(bar->value(), 7);
}

TEST_F(QtWindowsTest, TheCaretIsDrawnInvertedWhereItStandsWhileShown) {
  const WindowId a = make(0, {0, 0, 20, 10});
  windows.createCaret(a, 2, 5);
  windows.setCaretPosition(3, 2);
  QWidget* client = windows.clientWidget(a);
  EXPECT_EQ(pixelOf(client, 3, 2), QColor(255, 0, 0));  // hidden until shown
  windows.showCaret();
  EXPECT_EQ(pixelOf(client, 3, 2), QColor(0, 255, 255));
  EXPECT_EQ(pixelOf(client, 4, 6), QColor(0, 255, 255));
  EXPECT_EQ(pixelOf(client, 5, 2), QColor(255, 0, 0));
  EXPECT_EQ(pixelOf(client, 3, 7), QColor(255, 0, 0));
  windows.hideCaret();
  EXPECT_EQ(pixelOf(client, 3, 2), QColor(255, 0, 0));
  EXPECT_TRUE(windows.caret().exists);
}

TEST_F(QtWindowsTest, TheScreenGivesTheMetrics) {
  const SystemMetrics metrics = windows.systemMetrics();
  EXPECT_GT(metrics.screenWidth, 0);
  EXPECT_GT(metrics.screenHeight, 0);
  EXPECT_GT(metrics.captionHeight, 0);
  // The template variants are chosen by the height of the program's font.
  EXPECT_EQ(metrics.systemFontHeight, QFontMetrics(QApplication::font()).height());
  QFont large = QApplication::font();
  large.setPixelSize(30);
  QApplication::setFont(large);
  EXPECT_GE(windows.systemMetrics().systemFontHeight, 30);
  QApplication::setFont(QFont());
}

}  // namespace
}  // namespace platform
