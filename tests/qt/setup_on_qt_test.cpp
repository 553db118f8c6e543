// The configuration utility on the desktop backend, played by a user who
// only has the keyboard: real Qt key events (Tab, Alt and the underlined
// letters, Enter, Escape, the arrows in the lists) go to whatever widget
// has the focus, the pages and the boxes run their own modal loops, and a
// virtual sign on a pseudo-terminal answers Detect. What counts afterwards
// is Editor.ini.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTimer>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/headless/headless_message_boxes.h"
#include "platform/ini_profile.h"
#include "platform/program_files.h"
#include "platform/qt/qt_message_boxes.h"
#include "platform/qt/qt_windows.h"
#include "setup/wizard.h"
#include "tests/qt/qt_application.h"
#include "tests/support/test_folder.h"
#include "tests/virtualsign/sign_process.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing_support::readFile;

const QString kPage1Title = "Messaging Software Configuration Utility V 1.1.b.2";
const QString kPage2Title = "    Messaging Software Configuration Utility V 1.1.b.2";

std::string iniValue(const char* section, const char* key) {
  char value[300];
  platform::readProfileString(section, key, "(missing)", value, sizeof value, "Editor.ini");
  return value;
}

// What stands in front of the user: the page or box that has the keyboard.
QWidget* front() {
  QWidget* modal = QApplication::activeModalWidget();
  return modal != nullptr && modal->isActiveWindow() ? modal : nullptr;
}
bool pageInFront(const QString& title) {
  return front() != nullptr && qobject_cast<QMessageBox*>(front()) == nullptr &&
         front()->windowTitle() == title;
}
bool hasKeyboard(const char* buttonText) {
  auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget());
  return button != nullptr && button->text() == buttonText;
}
QMessageBox* boxInFront() { return qobject_cast<QMessageBox*>(front()); }

// Qt's offscreen platform has no window manager. As a desktop does, the
// window in front gets the keyboard back when the one above it has gone.
void activateWindowInFront() {
  QWidget* modal = QApplication::activeModalWidget();
  if (modal != nullptr && !modal->isActiveWindow()) modal->activateWindow();
}

// The user at the keyboard: a list of steps, each done once the screen
// shows what it waits for. The steps are taken from a polling timer, and
// each act runs from a timer of its own, so that an act that opens a page
// or a box (a loop inside the act) does not hold up the next steps.
class KeyboardUser {
 public:
  KeyboardUser() {
    QObject::connect(&poll_, &QTimer::timeout, [this] { takeStep(); });
    poll_.start(10);
    QObject::connect(&guard_, &QTimer::timeout, [this] { giveUp(); });
  }

  // The user starts; a run that is still waiting after 20 s is given up.
  void begin() { guard_.start(20000); }

  void when(std::string what, std::function<bool()> ready, std::function<void()> act) {
    steps_.push_back({std::move(what), std::move(ready), std::move(act)});
  }
  // A key on the widget that has the keyboard focus, as the desktop sends
  // it: shortcuts (the underlined letters) first, then the widget.
  static void press(Qt::Key key, Qt::KeyboardModifiers held = Qt::NoModifier) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr) << "no widget has the keyboard for key " << key;
    QTest::keyClick(focus, key, held);
  }
  static void type(const std::string& text) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr) << "no widget has the keyboard to type " << text;
    QTest::keyClicks(focus, QString::fromStdString(text));
  }
  // The steps the pages never came to; they are dropped.
  std::vector<std::string> takePendingSteps() {
    std::vector<std::string> names;
    for (const Step& step : steps_) names.push_back(step.what);
    steps_.clear();
    guard_.stop();
    return names;
  }

 private:
  struct Step {
    std::string what;
    std::function<bool()> ready;
    std::function<void()> act;
  };

  void takeStep() {
    activateWindowInFront();
    if (steps_.empty() || !steps_.front().ready()) return;
    std::function<void()> act = std::move(steps_.front().act);
    steps_.pop_front();
    QTimer::singleShot(0, std::move(act));
  }
  // A page or box that waits for a step that never comes is closed, so that
  // the test fails instead of hanging.
  void giveUp() {
    ADD_FAILURE() << "the pages waited for the user for 20 s";
    guard_.setInterval(100);
    if (QWidget* stuck = QApplication::activeModalWidget()) stuck->close();
  }

  std::deque<Step> steps_;
  QTimer poll_;
  QTimer guard_;
};

struct SetupOnQtTest : ::testing::Test {
  QApplication& application = testing_support::qtApplication();
  testing_support::TestFolder folder;
  platform::QtWindows windows{platform::resourceFolder()};
  platform::QtMessageBoxes boxes{windows};
  platform::HeadlessProcess process;
  platform::SystemClock clock;
  const orvex::SerialLibrary serial = orvex::setup::linkedSerialLibrary();
  KeyboardUser user;
  std::vector<std::string> shownBoxes;

  SetupOnQtTest() {
    testing_support::copyShippedData();
    std::filesystem::create_directory("dev");  // no serial devices to find
  }

  void runWizard() {
    user.begin();
    orvex::setup::runSetupWizard({windows, boxes, process, clock, serial, "dev"});
    EXPECT_THAT(user.takePendingSteps(), IsEmpty()) << "steps the pages never came to";
  }
  // A step that answers the box in front with `key` (and Alt when asked),
  // noting its text.
  void answerBox(Qt::Key key, Qt::KeyboardModifiers held = Qt::NoModifier) {
    user.when(
        "a box", [] { return boxInFront() != nullptr; },
        [this, key, held] {
          shownBoxes.push_back(boxInFront()->text().toStdString());
          KeyboardUser::press(key, held);
        });
  }
};

TEST_F(SetupOnQtTest, TheWholePathByKeyboardAgainstAVirtualSignLeavesTheChoicesInEditorIni) {
  virtualsign::testing::SignProcess sign({"--signature", "3224"}, "sign.err");
  ASSERT_FALSE(sign.devicePath().empty()) << readFile("sign.err");
  ASSERT_TRUE(platform::writeProfileString("RoravoZe", "COM", "0", "Editor.ini"));
  const std::string before = readFile("Editor.ini");

  std::string comAfterChoice, displayAfterChoice, listAfterProposal;
  bool comListHadTheKeyboard = false, displayListHadTheKeyboard = false;
  user.when(
      "page 1 with the keyboard", [] { return pageInFront(kPage1Title); },
      [&] {
        comListHadTheKeyboard = qobject_cast<QComboBox*>(QApplication::focusWidget()) != nullptr;
        // "No COM" sorts last: four entries up is COM1.
        for (int i = 0; i < 4; ++i) KeyboardUser::press(Qt::Key_Up);
        comAfterChoice = iniValue("RoravoZe", "COM");
        KeyboardUser::press(Qt::Key_Tab);  // the device list (nothing found)
        KeyboardUser::press(Qt::Key_Tab);  // the device path
        KeyboardUser::press(Qt::Key_A, Qt::ControlModifier);
        KeyboardUser::type(sign.devicePath());
        KeyboardUser::press(Qt::Key_N, Qt::AltModifier);
      });
  user.when(
      "page 2 with the keyboard", [] { return pageInFront(kPage2Title); },
      [&] {
        auto* list = qobject_cast<QComboBox*>(QApplication::focusWidget());
        displayListHadTheKeyboard = list != nullptr;
        // 3370v, 3390v, OV2416, OV3224, OV364, OV8M: two down from OV2416.
        KeyboardUser::press(Qt::Key_Down);
        KeyboardUser::press(Qt::Key_Down);
        displayAfterChoice = iniValue("RoravoZe", "Display");
        KeyboardUser::press(Qt::Key_D, Qt::AltModifier);
      });
  answerBox(Qt::Key_Y, Qt::AltModifier);
  user.when(
      "page 2 after the proposal", [] { return pageInFront(kPage2Title); },
      [&] {
        auto* list = front()->findChild<QComboBox*>();
        listAfterProposal = list != nullptr ? list->currentText().toStdString() : "(no list)";
        // Tab goes round the page to OK, and Enter presses it.
        for (int i = 0; i < 8 && !hasKeyboard("&OK"); ++i) KeyboardUser::press(Qt::Key_Tab);
        EXPECT_TRUE(hasKeyboard("&OK")) << "Tab does not reach OK";
        KeyboardUser::press(Qt::Key_Return);
      });
  runWizard();

  EXPECT_TRUE(comListHadTheKeyboard);
  EXPECT_TRUE(displayListHadTheKeyboard);
  EXPECT_EQ(comAfterChoice, "1");
  EXPECT_EQ(displayAfterChoice, "OV364");
  EXPECT_THAT(shownBoxes,
              ElementsAre("Current connected display is OV3224\nDo you accept configuration ?"));
  EXPECT_EQ(listAfterProposal, "OV3224");
  // Those three lines changed, every other byte of the file stayed.
  std::string expected = before;
  for (const auto& [from, to] :
       {std::pair<std::string, std::string>{"COM=0", "COM=1"},
        {"COM1=/dev/ttyS0", "COM1=" + sign.devicePath()},
        {"Display=OV2416", "Display=OV3224"}}) {
    const std::size_t at = expected.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    expected.replace(at, from.size(), to);
  }
  EXPECT_EQ(readFile("Editor.ini"), expected);
}

// Leaving and staying, by keyboard alone: which boxes show and what the
// file holds afterwards.
TEST_F(SetupOnQtTest, EscapeEnterCancelAndBackWorkFromTheKeyboard) {
  struct Row {
    const char* fault;
    std::function<void(SetupOnQtTest&)> script;
    std::vector<std::string> boxes;
    const char* display;  // Display in Editor.ini afterwards
  };
  const auto onPage = [](SetupOnQtTest& t, const QString& title, std::function<void()> act) {
    t.user.when(title == kPage1Title ? "page 1" : "page 2",
                [title] { return pageInFront(title); }, std::move(act));
  };
  const std::string question = "Do you really want to exit program ?";
  const Row rows[] = {
      {"Escape on page 1 does not end the program",
       [&](SetupOnQtTest& t) {
         onPage(t, kPage1Title, [] { KeyboardUser::press(Qt::Key_Escape); });
       },
       {},
       "OV2416"},
      {"Enter on a list of page 1 does not end the program",
       [&](SetupOnQtTest& t) {
         onPage(t, kPage1Title, [] { KeyboardUser::press(Qt::Key_Return); });
       },
       {},
       "OV2416"},
      {"Escape on page 2 does not end the program, or drops the choice made",
       [&](SetupOnQtTest& t) {
         onPage(t, kPage1Title, [] { KeyboardUser::press(Qt::Key_N, Qt::AltModifier); });
         onPage(t, kPage2Title, [] {
           KeyboardUser::press(Qt::Key_Up);  // 3390v
           KeyboardUser::press(Qt::Key_Escape);
         });
       },
       {},
       "3390v"},
      {"a declined Cancel ends page 1, or its box takes no keys",
       [&](SetupOnQtTest& t) {
         onPage(t, kPage1Title, [] { KeyboardUser::press(Qt::Key_C, Qt::AltModifier); });
         t.answerBox(Qt::Key_Escape);  // No
         onPage(t, kPage1Title, [] { KeyboardUser::press(Qt::Key_C, Qt::AltModifier); });
         t.answerBox(Qt::Key_Y, Qt::AltModifier);
       },
       {question, question},
       "OV2416"},
      {"Enter on a button of page 2 is taken for leaving, not for that button",
       [&](SetupOnQtTest& t) {
         onPage(t, kPage1Title, [] { KeyboardUser::press(Qt::Key_N, Qt::AltModifier); });
         onPage(t, kPage2Title, [] {
           for (int i = 0; i < 8 && !hasKeyboard("&Back"); ++i) KeyboardUser::press(Qt::Key_Tab);
           KeyboardUser::press(Qt::Key_Return);
         });
         onPage(t, kPage1Title, [] { KeyboardUser::press(Qt::Key_Escape); });
       },
       {},
       "OV2416"},
      {"Back leaves page 1 without the keyboard, or Cancel on page 2 asks nothing",
       [&](SetupOnQtTest& t) {
         onPage(t, kPage1Title, [] { KeyboardUser::press(Qt::Key_N, Qt::AltModifier); });
         onPage(t, kPage2Title, [] {
           KeyboardUser::press(Qt::Key_Down);  // OV3224
           KeyboardUser::press(Qt::Key_B, Qt::AltModifier);
         });
         onPage(t, kPage1Title, [] { KeyboardUser::press(Qt::Key_N, Qt::AltModifier); });
         onPage(t, kPage2Title, [] { KeyboardUser::press(Qt::Key_C, Qt::AltModifier); });
         t.answerBox(Qt::Key_Return);  // Yes, the first button
       },
       {question},
       "OV3224"},
  };
  for (const Row& row : rows) {
    testing_support::copyShippedData();
    shownBoxes.clear();
    row.script(*this);
    SCOPED_TRACE(row.fault);
    runWizard();
    EXPECT_EQ(shownBoxes, row.boxes) << row.fault;
    EXPECT_EQ(iniValue("RoravoZe", "Display"), row.display) << row.fault;
    EXPECT_EQ(iniValue("RoravoZe", "COM"), "1") << row.fault;
  }
}

// An adapter's stable name and the device it stands for is what tells two
// adapters apart; cut off, the list shows only the maker's name.
TEST_F(SetupOnQtTest, TheDeviceListShowsALongAdapterNameWhole) {
  const std::string name = "usb-Prolific_Technology_Inc._USB-Serial_Controller-if00-port0";
  std::filesystem::create_directories("dev/serial/by-id");
  testing_support::writeFile("dev/ttyUSB0", "");
  std::filesystem::create_symlink("../../ttyUSB0", "dev/serial/by-id/" + name);
  ASSERT_TRUE(platform::writeProfileString("Ports", "COM1", ("dev/serial/by-id/" + name).c_str(),
                                           "Editor.ini"));
  int room = 0, needed = 0;
  std::string shown;
  user.when(
      "page 1", [] { return pageInFront(kPage1Title); },
      [&] {
        // The device list follows the COM list in the page.
        const QList<QComboBox*> lists = front()->findChildren<QComboBox*>();
        ASSERT_EQ(lists.size(), 2);
        QComboBox* devices = lists[1];
        QStyleOptionComboBox option;
        option.initFrom(devices);
        room = devices->style()
                   ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField,
                                    devices)
                   .width();
        shown = devices->currentText().toStdString();
        needed = devices->fontMetrics().horizontalAdvance(devices->currentText());
        KeyboardUser::press(Qt::Key_Escape);
      });
  runWizard();
  EXPECT_EQ(shown, name + " (ttyUSB0)");
  EXPECT_LE(needed, room) << "the device list cuts off " << shown;
}

}  // namespace
