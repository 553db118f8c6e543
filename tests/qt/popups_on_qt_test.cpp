// The pop-up panels on the desktop backend, used with real mouse clicks:
// the toolbar's Text color button opens the palette, a colour on it colours
// the selection, and a font button changes the font sample window.
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>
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

struct PopUpsOnQt : ::testing::Test {
  QApplication& application = testing_support::qtApplication();
  testing_support::TestFolder folder;
  platform::QtWindows windows{platform::resourceFolder()};
  platform::HeadlessMessageBoxes boxes;
  platform::HeadlessProcess process;
  testing_support::ManualClock clock;
  platform::HeadlessDocumentViewer viewer;
  std::unique_ptr<EditorRun> run;

  // The shipped folder without a COM port, and the editor started on it.
  void start() {
    testing_support::copyShippedData();
    std::string ini = readFile("Editor.ini");
    ini.replace(ini.find("COM=1"), 5, "COM=0");
    testing_support::writeFile("Editor.ini", ini);
    run = std::make_unique<EditorRun>(EditorServices{windows, boxes, process, clock, viewer,
                                                     platform::resourceFolder(), "help.html"});
    ASSERT_TRUE(run->start());
  }
  const WindowSet& set() { return run->screen().windows; }
  // A left click into the middle of a control, as the mouse gives it.
  void click(platform::WindowId dialog, std::int32_t id) {
    QWidget* control = windows.controlWidget(dialog, id);
    ASSERT_NE(control, nullptr) << id;
    ASSERT_TRUE(control->isVisible()) << id;
    QTest::mouseClick(control, Qt::LeftButton);
    QCoreApplication::processEvents();
  }
  // Runs the editor's loop with `acts` inside it, then closes the editor.
  void inTheLoop(const std::function<void()>& acts) {
    QTimer::singleShot(0, [&] {
      acts();
      run->close();
    });
    QTimer guard;
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(-99); });
    guard.start(10000);
    EXPECT_EQ(run->run(), 0);
  }
  QImage sample() {
    QWidget* w = windows.clientWidget(set().sampleWindow);
    return w->grab().toImage();
  }
};

TEST_F(PopUpsOnQt, AColourChosenOnThePaletteColoursTheSelection) {
  start();
  MessageStore& s = run->editor().edit.store;
  inTheLoop([&] {
    QWidget* main = windows.clientWidget(set().mainWindow);
    QTest::keyClicks(main, "HI");
    s.selAnchor = 0;
    s.selEnd = 2;
    const platform::WindowId palette = set().popUps.panel(PopUp::Palette);
    click(set().toolbarBar, kTextColourButton);
    EXPECT_TRUE(windows.frameWidget(palette)->isVisible());
    click(palette, 1026 + 2);  // green
    EXPECT_FALSE(windows.frameWidget(palette)->isVisible());
  });
  ASSERT_EQ(s.length, 2);
  EXPECT_EQ(s.colorFlash[0] & kColorBits, 2);
  EXPECT_EQ(s.colorFlash[1] & kColorBits, 2);
  EXPECT_EQ(s.penColor, 2);
}

TEST_F(PopUpsOnQt, AFontButtonChangesTheSample) {
  start();
  QImage before, after;
  inTheLoop([&] {
    before = sample();
    click(set().toolbarBar, kTextStyleButton);
    const platform::WindowId fonts = set().popUps.panel(PopUp::Fonts);
    EXPECT_TRUE(windows.frameWidget(fonts)->isVisible());
    click(fonts, 1040);  // Double wide
    EXPECT_FALSE(windows.frameWidget(fonts)->isVisible());
    after = sample();
  });
  EXPECT_EQ(run->editor().edit.store.penAspect, 2);
  ASSERT_FALSE(before.isNull());
  EXPECT_NE(before, after);
}

}  // namespace
}  // namespace orvex
