// The tips of the bars on the desktop backend: the pointer comes to rest on
// a button, the bar hears the mouse move, and at the next tick of timer 0
// the tip window stands below the button, tall enough for its text.
#include <gtest/gtest.h>

#include <QCursor>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <string>

#include "editor/app/editor_run.h"
#include "editor/toolbar/toolbar_controls.h"
#include "platform/headless/headless_document_viewer.h"
#include "platform/headless/headless_message_boxes.h"
#include "platform/program_files.h"
#include "platform/qt/qt_windows.h"
#include "tests/qt/qt_application.h"
#include "tests/support/editor_fixture.h"

namespace orvex {
namespace {

using testing_support::readFile;

TEST(TipsOnQt, ThePointerAtRestOnAButtonShowsItsTipBelowItAtTheNextTick) {
  testing_support::qtApplication();
  testing_support::TestFolder folder;
  testing_support::copyShippedData();
  std::string ini = readFile("Editor.ini");
  ini.replace(ini.find("COM=1"), 5, "COM=0");
  testing_support::writeFile("Editor.ini", ini);
  platform::QtWindows windows(platform::resourceFolder());
  platform::HeadlessMessageBoxes boxes;
  platform::HeadlessProcess process;
  testing_support::ManualClock clock;
  platform::HeadlessDocumentViewer viewer;
  EditorRun run({windows, boxes, process, clock, viewer, platform::resourceFolder(), "help.html"});
  ASSERT_TRUE(run.start());
  const WindowSet& set = run.screen().windows;
  const ToolbarTips& tips = run.screen().tips;

  platform::Rect align;
  bool shown = false;
  platform::Placement placement;
  platform::TextExtent text;
  QTimer::singleShot(0, [&] {
    // The main window stands where the desktop put it by now.
    recordTipRectangles(run.screen().tips);
    ASSERT_TRUE(windows.controlScreenRect(set.toolbarBar, kAlignLeftButton, align));
    QCursor::setPos((align.left + align.right) / 2, (align.top + align.bottom) / 2);
    // The pointer crossed the bar on its way to the button.
    QWidget* bar = windows.clientWidget(set.toolbarBar);
    QMouseEvent move(QEvent::MouseMove, QPointF(1, 26), bar->mapToGlobal(QPointF(1, 26)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(bar, &move);
  });
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    const platform::QtWindow* tip = windows.record(tips.tipWindow);
    // Once seen, the tip goes with the windows that run.close() destroys
    // while the loop still runs.
    if (shown || !tips.tipShown || tip == nullptr || tip->frame.isNull() ||
        !tip->frame->isVisible())
      return;
    shown = true;
    placement = {tip->frame->x(), tip->frame->y(), tip->frame->width(), tip->frame->height()};
    text = windows.textExtent(tips.tipWindow, "Align left", 10, run.screen().status.font);
    run.close();
  });
  watch.start(50);
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(-99); });
  // Far beyond the first tick: only a tip that never shows reaches it, also
  // on a machine whose cores are busy with other tests.
  guard.start(30000);
  EXPECT_EQ(run.run(), 0);

  ASSERT_TRUE(shown);
  EXPECT_STREQ(shownTipText(tips), "Align left");
  EXPECT_EQ(placement.x, (align.left - 3 + align.right) / 2);
  EXPECT_EQ(placement.y, align.bottom);
  ASSERT_GT(text.width, 0);
  EXPECT_GE(placement.width, text.width + 10);
  EXPECT_GE(placement.height, std::max(17, text.height));
}

}  // namespace
}  // namespace orvex
