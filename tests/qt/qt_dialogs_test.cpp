// Dialogs on the desktop keep the state the headless ones keep: controls
// from the template before Create, the user's clicks, choices and edits as
// commands (none from disabled controls or the program's own selections),
// combo lists with values and a sorted order, file listings, picture
// buttons, and modal dialogs that run until ended.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <filesystem>

#include "platform/headless/png_file.h"
#include "tests/qt/qt_windows_fixture.h"
#include "tests/support/test_folder.h"

namespace platform {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing_support::kLoopStuck;
using QtDialogsTest = testing_support::QtWindowsTest;

// A dialog of every control kind the programs use.
constexpr ControlTemplate kPageControls[] = {
    {1000, ControlKind::SortedCombo, "", {10, 10, 100, 30}},
    {1003, ControlKind::ComboList, "", {10, 40, 100, 60}},
    {1004, ControlKind::Edit, "Not defined", {10, 70, 100, 90}, kControlDisabled},
    {1001, ControlKind::PushButton, "&Next", {10, 100, 60, 120}},
    {1009, ControlKind::PushButton, "&Cancel", {70, 100, 120, 120}, kControlHidden},
    {1005, ControlKind::Edit, "", {10, 130, 100, 150}},
    {1071, ControlKind::PictureButton, "On", {0, 0, 20, 20}},
    {1010, ControlKind::StaticText, "Com Port", {120, 10, 200, 30}},
};
constexpr DialogTemplate kPage{"PAGE", "Configuration", 240, 160, kPageControls};

std::string notice(WindowId dialog, int id, Notification n) {
  return "w" + std::to_string(dialog) + " command " + std::to_string(id) + "/" +
         std::to_string(int(n));
}

void press(QWidget* widget, int key, const QString& text = {}) {
  QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
  QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(widget, &down);
  QCoreApplication::sendEvent(widget, &up);
}

TEST_F(QtDialogsTest, ADialogHasItsControlsFromTheStartAndReportsTheUsersActsAsCommands) {
  const WindowId main = make();
  bool controlsAtCreate = false;
  also = [&](const Message& m) {
    if (m.kind == MessageKind::Create && m.window != main)
      controlsAtCreate = windows.controlVisible(m.window, 1001);
  };
  const WindowId page = windows.createDialog(kPage, main, DialogPlacement::OwnedPopUp, logger());
  EXPECT_TRUE(controlsAtCreate);
  EXPECT_TRUE(windows.frameWidget(page)->isHidden());  // until shown
  EXPECT_FALSE(windows.controlEnabled(page, 1004));
  EXPECT_FALSE(windows.controlVisible(page, 1009));
  windows.showWindow(page, true);
  takeLog();

  windows.enableControl(page, 1001, false);
  static_cast<QPushButton*>(windows.controlWidget(page, 1001))->click();  // disabled: nothing
  windows.enableControl(page, 1001, true);
  static_cast<QPushButton*>(windows.controlWidget(page, 1001))->click();
  windows.addComboItem(page, 1003, "COM1", 1);
  windows.addComboItem(page, 1003, "COM2", 2);
  windows.selectComboItem(page, 1003, 0);  // the program's choice: no notice
  press(windows.controlWidget(page, 1003), Qt::Key_Down);
  press(windows.controlWidget(page, 1005), Qt::Key_B, "b");
  windows.setControlText(page, 1005, "set by the program");  // no notice either
  EXPECT_THAT(takeLog(), ElementsAre(notice(page, 1001, Notification::Clicked),
                                     notice(page, 1003, Notification::SelectionChanged),
                                     notice(page, 1005, Notification::EditChanged)));
  EXPECT_EQ(windows.selectedComboItem(page, 1003), 1);

  char text[4];
  EXPECT_EQ(windows.controlText(page, 1004, text, sizeof text), 11);  // the whole length
  EXPECT_STREQ(text, "Not");                                          // cut to the buffer
  windows.setControlText(page, 1010, "\x80 5");
  char label[8];
  windows.controlText(page, 1010, label, sizeof label);
  EXPECT_STREQ(label, "\x80 5");  // Windows-1252 there and back
  EXPECT_EQ(static_cast<QWidget*>(windows.controlWidget(page, 1010))->property("text").toString(),
            QString::fromUtf8("\u20ac 5"));
}

// Picture button 1071 of a bar, on a window system that reads its pictures
// from the test's folder.
struct PictureButton {
  QtWindows windows;
  WindowId bar;
  QToolButton* button;

  explicit PictureButton(const testing_support::TestFolder& folder)
      : windows(folder.path().string()) {
    windows.registerKind({"Plain", testing_support::QtWindowsTest::kRed, "", {}});
    const WindowId main = windows.createWindow("Plain", "", 0, {0, 0, 100, 100}, kNoWindow);
    bar = windows.createDialog(kPage, main, DialogPlacement::Child, {});
    button = static_cast<QToolButton*>(windows.controlWidget(bar, 1071));
  }
};

TEST_F(QtDialogsTest, APictureButtonShowsItsPictureOrElseItsTextAndStaysAsTheProgramPressedIt) {
  testing_support::TestFolder folder;
  const std::uint8_t green[2 * 2 * 3] = {0, 200, 0, 0, 200, 0, 0, 200, 0, 0, 200, 0};
  ASSERT_TRUE(writePngFile("icon_135.png", 2, 2, green));
  PictureButton picture(folder);
  QtWindows& local = picture.windows;
  const WindowId bar = picture.bar;
  QToolButton* button = picture.button;
  local.setControlPicture(bar, 1071, PictureKind::Icon, 135);
  EXPECT_FALSE(button->icon().isNull());
  EXPECT_EQ(button->iconSize(), QSize(2, 2));
  EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonIconOnly);
  local.setControlPicture(bar, 1071, PictureKind::Icon, 196);  // no such file
  EXPECT_TRUE(button->icon().isNull());
  EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonTextOnly);
  EXPECT_EQ(button->text(), "On");
  local.setControlPicture(bar, 1071, PictureKind::Bitmap, 135);  // bitmaps are other files
  EXPECT_TRUE(button->icon().isNull());

  local.pressControl(bar, 1071, true);
  EXPECT_TRUE(button->isChecked());
  button->click();  // the user's click does not release it; the program does
  EXPECT_TRUE(button->isChecked());
  local.pressControl(bar, 1071, false);
  EXPECT_FALSE(button->isChecked());
}

// Writes a picture file of one colour, made with Qt so that it can hold
// transparency.
void writePicture(const char* name, int side, QColor colour) {
  QImage image(side, side, QImage::Format_ARGB32);
  image.fill(colour);
  ASSERT_TRUE(image.save(name, "PNG")) << name;
}

TEST_F(QtDialogsTest, APictureTakesItsDoubleSizeFileForDevicePixelRatioTwo) {
  testing_support::TestFolder folder;
  writePicture("icon_137.png", 2, Qt::green);
  writePicture("icon_137@2x.png", 4, Qt::blue);
  writePicture("bitmap_159.png", 3, Qt::green);
  writePicture("bitmap_159@2x.png", 6, Qt::blue);
  writePicture("icon_138.png", 2, Qt::green);  // drawn at one size only
  PictureButton picture(folder);
  QtWindows& local = picture.windows;
  const WindowId bar = picture.bar;
  QToolButton* button = picture.button;
  struct Row {
    const char* name;
    PictureKind kind;
    std::int32_t resource;
    int side, sideAtRatioTwo;
    QColor atRatioTwo;
  };
  const Row rows[] = {
      {"IconOfTwoSizes", PictureKind::Icon, 137, 2, 4, Qt::blue},
      {"BitmapOfTwoSizes", PictureKind::Bitmap, 159, 3, 6, Qt::blue},
      {"OneSizeOnlyServesBothRatios", PictureKind::Icon, 138, 2, 2, Qt::green},
  };
  for (const Row& row : rows) {
    local.setControlPicture(bar, 1071, row.kind, row.resource);
    // The button is laid out for the picture at 100 %, whichever is drawn.
    EXPECT_EQ(button->iconSize(), QSize(row.side, row.side)) << row.name;
    const QImage normal = button->icon().pixmap(button->iconSize(), 1.0).toImage();
    const QImage twice = button->icon().pixmap(button->iconSize(), 2.0).toImage();
    EXPECT_EQ(normal.size(), QSize(row.side, row.side)) << row.name;
    EXPECT_EQ(normal.pixelColor(0, 0), QColor(Qt::green)) << row.name;
    EXPECT_EQ(twice.size(), QSize(row.sideAtRatioTwo, row.sideAtRatioTwo)) << row.name;
    EXPECT_EQ(twice.pixelColor(1, 1), row.atRatioTwo) << row.name;
  }
}

TEST_F(QtDialogsTest, AnIconKeepsItsTransparencyAndABitmapLiesOverBlack) {
  testing_support::TestFolder folder;
  writePicture("icon_135.png", 2, Qt::transparent);
  writePicture("bitmap_135.png", 2, Qt::transparent);
  PictureButton picture(folder);
  QtWindows& local = picture.windows;
  const WindowId bar = picture.bar;
  QToolButton* button = picture.button;
  local.setControlPicture(bar, 1071, PictureKind::Icon, 135);
  EXPECT_EQ(button->icon().pixmap(QSize(2, 2), 1.0).toImage().pixelColor(1, 1).alpha(), 0);
  // A bitmap shows the pixels the headless backend paints.
  local.setControlPicture(bar, 1071, PictureKind::Bitmap, 135);
  EXPECT_EQ(button->icon().pixmap(QSize(2, 2), 1.0).toImage().pixelColor(1, 1), QColor(Qt::black));
}

TEST_F(QtDialogsTest, TheShippedBitmapsShowOnPictureButtons) {
  const WindowId bar = windows.createDialog(kPage, make(), DialogPlacement::Child, {});
  windows.setControlPicture(bar, 1071, PictureKind::Bitmap, 202);
  const auto* button = static_cast<QToolButton*>(windows.controlWidget(bar, 1071));
  EXPECT_EQ(button->iconSize(), QSize(482, 50));
}

// The texts of a combo list from first to last.
QStringList itemsOf(const QtWindows& windows, WindowId dialog, std::int32_t id) {
  const auto* combo = static_cast<QComboBox*>(windows.controlWidget(dialog, id));
  QStringList texts;
  for (int i = 0; i < combo->count(); ++i) texts << combo->itemText(i);
  return texts;
}

std::string shownText(QtWindows& windows, WindowId dialog, std::int32_t id) {
  char text[16];
  windows.controlText(dialog, id, text, sizeof text);
  return text;
}

TEST_F(QtDialogsTest, ComboListsKeepValuesAndASortedOneKeepsItsOrder) {
  const WindowId page = windows.createDialog(kPage, make(), DialogPlacement::Child, logger());
  // The sorted list orders by text without regard to case; the plain one
  // keeps the order of adding. Qt would select the first item of a list
  // that was empty; the program has chosen none.
  const char* const names[] = {"COM2", "No COM", "com1", "COM3"};
  std::vector<std::int32_t> sortedPositions, plainPositions;
  for (int i = 0; i < 4; ++i) {
    sortedPositions.push_back(windows.addComboItem(page, 1000, names[i], 10 + i));
    plainPositions.push_back(windows.addComboItem(page, 1003, names[i], 20 + i));
  }
  EXPECT_THAT(sortedPositions, ElementsAre(0, 1, 0, 2));
  EXPECT_THAT(plainPositions, ElementsAre(0, 1, 2, 3));
  EXPECT_EQ(itemsOf(windows, page, 1000), QStringList({"com1", "COM2", "COM3", "No COM"}));
  EXPECT_EQ(windows.selectedComboItem(page, 1000), -1);
  EXPECT_EQ(windows.selectedComboItem(page, 1003), -1);
  EXPECT_EQ(windows.comboItemValue(page, 1000, 3), 11);  // "No COM" kept its value
  EXPECT_EQ(windows.comboItemValue(page, 1003, 4), -1);

  // The item selected stays selected when one is sorted in before it.
  windows.selectComboItem(page, 1000, 2);
  windows.addComboItem(page, 1000, "A", 0);
  EXPECT_EQ(windows.selectedComboItem(page, 1000), 3);
  EXPECT_EQ(shownText(windows, page, 1000), "COM3");

  // A text that is no item shows over no selection.
  windows.setControlText(page, 1003, "No Com");
  EXPECT_EQ(windows.selectedComboItem(page, 1003), -1);
  EXPECT_EQ(shownText(windows, page, 1003), "No Com");
  windows.selectComboItem(page, 1003, 7);  // no such item: refused
  EXPECT_EQ(windows.selectedComboItem(page, 1003), -1);
  takeLog();
  EXPECT_THAT(log, IsEmpty());  // the program's selections notify no one

  windows.resetComboList(page, 1000);
  EXPECT_EQ(windows.comboItemCount(page, 1000), 0);
  EXPECT_EQ(windows.selectedComboItem(page, 1000), -1);
  EXPECT_EQ(windows.comboItemCount(page, 1004), -1);  // an edit field is no list
}

TEST_F(QtDialogsTest, FileListingTakesTheMatchingOrdinaryFilesOfTheCurrentFolder) {
  testing_support::TestFolder folder;
  for (const char* name : {"Editor.ini", "q12.INI", "3370v.ini", "notes.txt"})
    testing_support::writeFile(name, "x");
  std::filesystem::create_directory("folder.ini");
  const WindowId page = windows.createDialog(kPage, make(), DialogPlacement::Child, logger());
  EXPECT_EQ(windows.listFilesInCombo(page, 1003, "*.ini"), 3);
  EXPECT_EQ(itemsOf(windows, page, 1003), QStringList({"3370v.ini", "Editor.ini", "q12.INI"}));
}

TEST_F(QtDialogsTest, AModalDialogRunsUntilItsProcedureEndsItAndReturnsTheResult) {
  const WindowId main = make();
  struct Row {
    const char* name;
    std::function<void(WindowId dialog)> user;
    std::int32_t expected;
  };
  const Row rows[] = {
      {"ButtonClickEndsIt",
       [&](WindowId d) { static_cast<QPushButton*>(windows.controlWidget(d, 1001))->click(); },
       129},
      {"EscapeIsTheCancelCommand",
       [&](WindowId d) { press(windows.clientWidget(d), Qt::Key_Escape); }, 100 + kDialogCancel},
      {"CloseBoxIsTheCancelCommand", [&](WindowId d) { windows.frameWidget(d)->close(); },
       100 + kDialogCancel},
      {"EnterIsTheOkCommand",
       [&](WindowId d) { press(windows.controlWidget(d, 1005), Qt::Key_Return); }, 100 + kDialogOk},
  };
  // It stands where the desktop puts it, over its owner, not at the
  // corner of the screen.
  windows.moveWindow(main, {300, 200, 400, 300});
  for (const Row& row : rows) {
    WindowId seen = kNoWindow;
    QPoint middle;
    const WindowProcedure procedure = [&](const Message& m) {
      if (m.kind == MessageKind::Create) {
        seen = m.window;
        QTimer::singleShot(0, [&] {
          middle = windows.frameWidget(seen)->geometry().center();
          row.user(seen);
        });
      }
      if (m.kind != MessageKind::Command) return;
      if (m.code == 1001) windows.endDialog(m.window, 129);
      if (m.code == kDialogOk || m.code == kDialogCancel) windows.endDialog(m.window, 100 + m.code);
    };
    EXPECT_EQ(windows.runModalDialog(kPage, main, procedure), row.expected) << row.name;
    EXPECT_EQ(windows.frameWidget(seen), nullptr) << row.name;  // gone with its end
    EXPECT_TRUE(windows.frameWidget(main)->geometry().contains(middle)) << row.name;
  }
  // Ended while it is made: it never waits for the user.
  const WindowProcedure endsAtOnce = [&](const Message& m) {
    if (m.kind == MessageKind::Create) windows.endDialog(m.window, 5);
  };
  EXPECT_EQ(windows.runModalDialog(kPage, kNoWindow, endsAtOnce), 5);
  EXPECT_EQ(windows.runModalDialog(kPage, 99, endsAtOnce), -1);  // no such owner
}

TEST_F(QtDialogsTest, AQuitDuringAModalDialogEndsItAndThenTheProgramsLoop) {
  const WindowId main = make();
  std::int32_t modalResult = 0;
  const int loopResult = runLoop([&] {
    modalResult = windows.runModalDialog(kPage, main, [&](const Message& m) {
      if (m.kind == MessageKind::Create) windows.postQuit(6);
    });
  });
  EXPECT_EQ(modalResult, -1);
  EXPECT_EQ(loopResult, 6);
}

}  // namespace
}  // namespace platform
