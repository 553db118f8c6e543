// The editor on the desktop backend: real Qt key events reach the message,
// closing saves it, and the text window Qt paints is the headless one's,
// pixel for pixel.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QWidget>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <string>

#include "editor/app/editor_run.h"
#include "editor/store/editing.h"
#include "platform/headless/headless_document_viewer.h"
#include "platform/headless/headless_message_boxes.h"
#include "platform/headless/headless_windows.h"
#include "platform/program_files.h"
#include "platform/qt/qt_windows.h"
#include "tests/qt/qt_application.h"
#include "tests/support/editor_fixture.h"

namespace orvex {
namespace {

using testing_support::readFile;

// The shipped folder without a COM port, at zoom index `zoom`.
void prepareFolder(int zoom) {
  testing_support::copyShippedData();
  std::string ini = readFile("Editor.ini");
  ini.replace(ini.find("COM=1"), 5, "COM=0");
  ini.replace(ini.find("Zoom=2"), 6, "Zoom=" + std::to_string(zoom + 1));
  testing_support::writeFile("Editor.ini", ini);
}

// One editor run on a window system, with boxes that answer at once.
struct RunningOn {
  platform::HeadlessMessageBoxes boxes;
  platform::HeadlessProcess process;
  testing_support::ManualClock clock;
  platform::HeadlessDocumentViewer viewer;
  std::unique_ptr<EditorRun> run;

  explicit RunningOn(platform::Windows& windows) {
    run = std::make_unique<EditorRun>(EditorServices{windows, boxes, process, clock, viewer,
                                                     platform::resourceFolder(), "help.html"});
    EXPECT_TRUE(run->start());
  }
  std::string text() {
    const MessageStore& s = run->editor().edit.store;
    return std::string(reinterpret_cast<const char*>(s.text), s.length);
  }
};

struct EditorOnQt : ::testing::Test {
  QApplication& application = testing_support::qtApplication();
  testing_support::TestFolder folder;
};

void press(QWidget* widget, int key, Qt::KeyboardModifiers held = Qt::NoModifier,
           const QString& text = QString()) {
  QKeyEvent down(QEvent::KeyPress, key, held, text);
  QKeyEvent up(QEvent::KeyRelease, key, held, text);
  QCoreApplication::sendEvent(widget, &down);
  QCoreApplication::sendEvent(widget, &up);
}

TEST_F(EditorOnQt, RealKeyEventsEditTheMessageAndClosingSavesItAndTheSettings) {
  prepareFolder(2);
  platform::QtWindows windows(platform::resourceFolder());
  RunningOn editor(windows);
  const WindowSet& set = editor.run->screen().windows;
  QWidget* main = windows.clientWidget(set.mainWindow);
  ASSERT_NE(main, nullptr);
  QTimer::singleShot(0, [&] {
    for (const char c : std::string("SALE"))
      press(main, Qt::Key_A + (c - 'A'), Qt::NoModifier, QString(QChar(c)));
    press(main, Qt::Key_Backspace, Qt::NoModifier, "\b");            // SAL
    press(main, Qt::Key_Return, Qt::NoModifier, "\r");               // SAL|
    press(main, Qt::Key_T, Qt::NoModifier, "T");                     // SAL|T
    press(main, Qt::Key_Left, Qt::ShiftModifier);                    // T selected
    press(main, Qt::Key_Delete);                                     // SAL|
    press(main, Qt::Key_PageUp);
    press(main, Qt::Key_End);
    press(main, Qt::Key_E, Qt::NoModifier, "E");                     // SALE|
    editor.run->close();
  });
  QTimer guard;
  QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(-99); });
  guard.start(5000);
  EXPECT_EQ(editor.run->run(), 0);
  EXPECT_EQ(editor.text(), "SALE\r");
  const std::string saved = readFile("msg0");
  EXPECT_NE(saved.find("SALE"), std::string::npos);
  EXPECT_NE(readFile("Editor.ini").find("Zoom=3 "), std::string::npos);
}

struct Scene {
  const char* name;
  const char* text;
  int zoom;
};
void PrintTo(const Scene& row, std::ostream* out) { *out << row.name; }
struct SameDots : EditorOnQt, ::testing::WithParamInterface<Scene> {};

TEST_P(SameDots, TheQtTextWindowIsTheHeadlessOnePixelForPixel) {
  prepareFolder(GetParam().zoom);
  platform::QtWindows qt(platform::resourceFolder());
  platform::HeadlessWindows headless;
  RunningOn onQt(qt), onHeadless(headless);
  for (EditorRun* run : {onQt.run.get(), onHeadless.run.get()}) {
    for (const char* c = GetParam().text; *c; ++c) handleKey(run->editor().edit, *c);
    const WindowSet& set = run->screen().windows;
    layOutMainWindow(run->screen(), 700, 460);
    set.windows.invalidateAll(set.textWindow, true);
    set.windows.updateNow(set.textWindow);
  }
  // A second paint, as a change of the line count asks for.
  for (EditorRun* run : {onQt.run.get(), onHeadless.run.get()}) {
    const WindowSet& set = run->screen().windows;
    set.windows.updateNow(set.textWindow);
  }
  const platform::WindowId textWindow = onQt.run->screen().windows.textWindow;
  const QImage& painted = qt.record(textWindow)->picture;
  const platform::HeadlessWindow& expected = headless.window(textWindow);
  ASSERT_NE(expected.framebuffer, nullptr);
  // The desktop's scroll bar takes its own width out of the client area;
  // what both show is compared.
  const int width = std::min(painted.width(), expected.framebuffer->width());
  const int height = std::min(painted.height(), expected.framebuffer->height());
  ASSERT_GT(width, 200);
  ASSERT_GT(height, 200);
  int differing = 0, lit = 0;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const QColor c = painted.pixelColor(x, y);
      const platform::Rgb e = expected.framebuffer->pixel(x, y);
      differing += c.red() != e.red || c.green() != e.green || c.blue() != e.blue;
      lit += e.red > 0 && e.green == 0 && e.blue == 0;  // the red dots of the text
    }
  EXPECT_EQ(differing, 0);
  EXPECT_GT(lit, 100);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, SameDots,
    ::testing::Values(Scene{"OneLineAtHalf", "OPEN 9-18", 0},
                      Scene{"TwoLinesAtThreeQuarters", "SALE\rTODAY ONLY", 1},
                      Scene{"ThreePagesAtFull", "A\rB\rC\rD\rE", 2}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orvex
