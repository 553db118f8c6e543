// Sends of the editor on the desktop backend, driven by real Qt mouse and
// key events, to virtualsign on a pseudo-terminal as COM1, on the machine's
// clock (the transmission takes its real seconds): Send All puts exactly the
// packet of "signtool packet send-all" on the line and tells the user, a long
// send shows its progress, the main window paints while the link waits, and
// keys typed and buttons clicked meanwhile are not taken.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "editor/app/editor_run.h"
#include "editor/toolbar/toolbar_controls.h"
#include "platform/headless/headless_document_viewer.h"
#include "platform/headless/headless_message_boxes.h"
#include "platform/program_files.h"
#include "platform/qt/qt_menus.h"
#include "platform/qt/qt_message_boxes.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/qt_windows.h"
#include "tests/qt/qt_application.h"
#include "tests/support/editor_fixture.h"
#include "tests/support/run_command.h"
#include "tests/virtualsign/sign_process.h"

namespace orvex {
namespace {

using testing_support::readFile;

// The machine's steady clock and sleeps; the local time that signtool's
// --at 2026-12-24T10:30 gives the clock blocks.
class FixedDayClock final : public platform::Clock {
 public:
  std::int64_t steadyMilliseconds() override { return system_.steadyMilliseconds(); }
  void sleepMilliseconds(int milliseconds) override { system_.sleepMilliseconds(milliseconds); }
  std::tm localTime() override {
    std::tm t{};
    t.tm_year = 2026 - 1900;
    t.tm_mon = 11;
    t.tm_mday = 24;
    t.tm_hour = 10;
    t.tm_min = 30;
    return t;
  }

 private:
  platform::SystemClock system_;
};
constexpr char kAt[] = "2026-12-24T10:30";

// The bytes of signtool's hexadecimal line.
std::string bytesOfHex(const std::string& output) {
  std::string bytes;
  const std::string line = output.substr(0, output.find('\n'));
  for (std::size_t i = 0; i + 1 < line.size(); i += 3)
    bytes += static_cast<char>(std::stoi(line.substr(i, 2), nullptr, 16));
  return bytes;
}

struct SendsOnQt : ::testing::Test {
  QApplication& application = testing_support::qtApplication();
  testing_support::TestFolder folder;
  std::unique_ptr<virtualsign::testing::SignProcess> sign;
  platform::QtWindows windows{platform::resourceFolder()};
  platform::HeadlessMessageBoxes boxes;  // logged and answered at once
  platform::QtMessageBoxes desktopBoxes{windows};
  platform::MessageBoxService* boxService = &boxes;
  platform::HeadlessProcess process;
  FixedDayClock clock;
  platform::HeadlessDocumentViewer viewer;
  platform::QtMenus menus{windows};
  std::unique_ptr<EditorRun> run;
  // How the user asks for Send All: a click on its button unless set.
  std::function<void()> pressSendAll;

  // The shipped folder with `messages` messages of `length` letters each,
  // virtualsign as COM1 keeping every byte it receives in "raw.bin", and the
  // editor started there.
  void start(int messages, int length, const std::string& country = "UnitedStates") {
    testing_support::copyShippedData();
    for (int n = 0; n < messages; ++n) {
      const std::string text(static_cast<std::size_t>(length), static_cast<char>('A' + n));
      ASSERT_EQ(testing_support::runCommand(std::string(SIGNTOOL_PROGRAM) + " set " +
                                            std::to_string(n + 1) + " " + text)
                    .status,
                0);
    }
    sign = std::make_unique<virtualsign::testing::SignProcess>(
        std::vector<std::string>{"--signature", "2416", "--raw", "raw.bin"}, "sign.err");
    ASSERT_FALSE(sign->devicePath().empty()) << readFile("sign.err");
    std::string ini = readFile("Editor.ini");
    ini.replace(ini.find("COM1=/dev/ttyS0"), 15, "COM1=" + sign->devicePath());
    ini.replace(ini.find("Country=UnitedStates"), 20, "Country=" + country);
    testing_support::writeFile("Editor.ini", ini);
    run = std::make_unique<EditorRun>(EditorServices{windows, *boxService, process, clock, viewer,
                                                     platform::resourceFolder(), "help.html",
                                                     &menus});
    ASSERT_TRUE(run->start());
    ASSERT_TRUE(boxes.log().empty()) << boxes.log()[0].text;
  }
  const WindowSet& set() { return run->screen().windows; }
  SendProgress& progress() { return run->screen().progress; }
  std::string text() {
    const MessageStore& s = run->editor().edit.store;
    return std::string(reinterpret_cast<const char*>(s.text), s.length);
  }
  // The user clicks Send All; `during` runs every 100 ms of the loop. The
  // editor closes once the notice has been shown.
  void sendAll(const std::function<void()>& during = {}) {
    QTimer::singleShot(0, [&] {
      if (pressSendAll) return pressSendAll();
      QWidget* button = windows.controlWidget(set().messageBar, kSendAllButton);
      ASSERT_NE(button, nullptr);
      QTest::mouseClick(button, Qt::LeftButton);
    });
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
      if (during) during();
      if (!boxes.log().empty() && progress().window() == platform::kNoWindow) run->close();
    });
    watch.start(100);
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(-99); });
    guard.start(30000);
    EXPECT_EQ(run->run(), 0);
  }
  // What virtualsign received, once `length` bytes have come (or 5 s passed).
  std::string received(std::size_t length) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    std::string raw = readFile("raw.bin");
    while (raw.size() < length && std::chrono::steady_clock::now() < end) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      raw = readFile("raw.bin");
    }
    return raw;
  }
};

TEST_F(SendsOnQt, SendAllPutsSigntoolsPacketOnTheLineShowsItsProgressAndTellsTheUser) {
  start(3, 200);
  const std::string before = received(0);
  int totalShown = 0;
  bool windowShown = false;
  sendAll([&] {
    if (progress().window() == platform::kNoWindow) return;
    const platform::QtWindow* w = windows.record(progress().window());
    windowShown |= w != nullptr && w->frame != nullptr && w->frame->isVisible();
    totalShown = progress().total();
  });

  const testing_support::CommandRun expected =
      testing_support::runCommand(std::string(SIGNTOOL_PROGRAM) + " packet send-all --at " + kAt);
  ASSERT_EQ(expected.status, 0) << expected.output;
  const std::string packet = bytesOfHex(expected.output);
  ASSERT_GT(pacedMilliseconds(0, static_cast<int>(packet.size())), 1000);
  const std::string line = received(before.size() + 5 + packet.size());
  EXPECT_EQ(line.substr(before.size()), std::string(5, '\0') + packet);
  EXPECT_TRUE(windowShown);
  EXPECT_EQ(totalShown, static_cast<int>(packet.size()));
  ASSERT_EQ(boxes.log().size(), 1u);
  EXPECT_EQ(boxes.log()[0].text,
            "All active messages have been sent to your sign.\n"
            "(A message is active only if its On/Off light is green).");
  EXPECT_EQ(boxes.log()[0].caption, "");
}

// The menu bar's Sign menu, opened by a click on its title, and Send All
// clicked in it: the same packet as the button's, and the same notice.
TEST_F(SendsOnQt, TheMenuBarHasItsMenusAndSendAllChosenThereSends) {
  start(2, 20);
  QMenuBar* bar = menus.menuBarWidget(set().mainWindow);
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->isVisible());
  QStringList titles;
  for (QAction* menu : bar->actions()) titles << menu->text();
  EXPECT_EQ(titles, (QStringList{"&File", "&Edit", "&Message", "&Sign", "&Help"}));
  QAction* signMenu = bar->actions().value(3);
  ASSERT_NE(signMenu, nullptr);
  QStringList items;
  for (QAction* item : signMenu->menu()->actions()) items << item->text();
  EXPECT_EQ(items, (QStringList{"&Preview this message", "Send &All", "P&lay on screen\tF9",
                                "&Configure the sign..."}));
  // The bar is above the client area, not in it.
  QWidget* client = windows.clientWidget(set().mainWindow);
  EXPECT_EQ(client->y(), bar->height());
  EXPECT_EQ(client->height(), windows.frameWidget(set().mainWindow)->height() - bar->height());
  EXPECT_EQ(windows.clientRect(set().mainWindow).bottom, client->height());

  const std::string before = received(0);
  pressSendAll = [&] {
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(signMenu).center());
    QTimer::singleShot(200, [&] {
      QMenu* menu = signMenu->menu();
      ASSERT_TRUE(menu->isVisible());
      QAction* sendAll = menu->actions().value(1);
      QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(sendAll).center());
    });
  };
  sendAll();
  const testing_support::CommandRun expected =
      testing_support::runCommand(std::string(SIGNTOOL_PROGRAM) + " packet send-all --at " + kAt);
  ASSERT_EQ(expected.status, 0) << expected.output;
  const std::string packet = bytesOfHex(expected.output);
  const std::string line = received(before.size() + 5 + packet.size());
  EXPECT_EQ(line.substr(before.size()), std::string(5, '\0') + packet);
  ASSERT_EQ(boxes.log().size(), 1u);
  EXPECT_EQ(boxes.log()[0].text,
            "All active messages have been sent to your sign.\n"
            "(A message is active only if its On/Off light is green).");
}

// A click of the right button into the sign area opens the context menu
// there, with the clipboard's items and the formatting submenus.
TEST_F(SendsOnQt, TheRightButtonOpensTheContextMenuInTheTextWindow) {
  start(1, 5);
  QWidget* textClient = windows.clientWidget(set().textWindow);
  ASSERT_NE(textClient, nullptr);
  QTest::mouseClick(textClient, Qt::RightButton, {}, QPoint(40, 40));
  QCoreApplication::processEvents();
  QMenu* shown = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* menu = qobject_cast<QMenu*>(w); menu != nullptr && menu->isVisible()) shown = menu;
  ASSERT_NE(shown, nullptr);
  QStringList items;
  for (QAction* item : shown->actions()) items << item->text();
  EXPECT_EQ(items, (QStringList{"Cu&t\tCtrl+X", "&Copy\tCtrl+C", "&Paste\tCtrl+V", "",
                                "C&olour", "&Flashing", "Display &mode"}));
  shown->close();
  run->close();
}

TEST_F(SendsOnQt, DuringALongSendTheMainWindowPaintsAndTypedKeysAndClicksAreNotTaken) {
  start(10, 240);
  const std::string message = text();
  // The send loads every message into the buffers in turn: a key taken
  // meanwhile would edit another message, and a click on Next would save
  // that into its file.
  const auto files = [] {
    std::string all;
    for (int n = 0; n < 10; ++n) all += readFile("msg" + std::to_string(n)) + "|";
    return all;
  };
  const std::string filesBefore = files();
  QWidget* main = windows.clientWidget(set().mainWindow);
  ASSERT_NE(main, nullptr);
  int duringSend = 0, paintsAsked = -1, paintsLater = -1;
  sendAll([&] {
    if (progress().window() == platform::kNoWindow) return;
    ++duringSend;
    if (duringSend == 8) paintsLater = windows.record(set().mainWindow)->paints;
    if (duringSend == 5) {
      // The main window is uncovered, and the user types into it.
      paintsAsked = windows.record(set().mainWindow)->paints;
      windows.invalidateAll(set().mainWindow, true);
      QTest::keyClicks(main, "QQ");
      QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
      QCoreApplication::sendEvent(main, &enter);
      QTest::mouseClick(windows.controlWidget(set().messageBar, kNextButton), Qt::LeftButton);
    }
  });
  // The send took seconds, and the window painted while it ran.
  EXPECT_GE(duringSend, 20);
  EXPECT_GT(paintsLater, paintsAsked);
  EXPECT_EQ(run->editor().edit.store.currentMessage, 0);
  EXPECT_EQ(text(), message);
  EXPECT_TRUE(files() == filesBefore) << "a message file changed during the send";
}

// A box of the desktop as the user read it.
struct SeenBox {
  std::string title, text;
  bool yesAndNo;
};

TEST_F(SendsOnQt, PreviewAsksInTheConfiguredLanguageAndYesSendsAllThenTheNotice) {
  boxService = &desktopBoxes;
  start(2, 20, "F");
  const testing_support::CommandRun preview =
      testing_support::runCommand(std::string(SIGNTOOL_PROGRAM) + " packet preview 1");
  const testing_support::CommandRun all =
      testing_support::runCommand(std::string(SIGNTOOL_PROGRAM) + " packet send-all --at " + kAt);
  ASSERT_EQ(preview.status, 0) << preview.output;
  ASSERT_EQ(all.status, 0) << all.output;
  const std::string before = received(0);

  // The user reads each box and answers Yes to the question, OK to the rest;
  // the editor closes after the second box.
  std::vector<SeenBox> seen;
  QTimer user;
  QObject::connect(&user, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
    const bool question = box->button(QMessageBox::Yes) != nullptr;
    seen.push_back({platform::toWindows1252(box->windowTitle()),
                    platform::toWindows1252(box->text()), question});
    QTest::mouseClick(box->button(question ? QMessageBox::Yes : QMessageBox::Ok), Qt::LeftButton);
    if (seen.size() == 2) QTimer::singleShot(0, [&] { run->close(); });
  });
  user.start(50);
  QTimer::singleShot(0, [&] {
    QTest::mouseClick(windows.controlWidget(set().messageBar, kPreviewButton), Qt::LeftButton);
  });
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(-99); });
  guard.start(30000);
  EXPECT_EQ(run->run(), 0);

  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].title, "Info # 1");
  EXPECT_EQ(seen[0].text, "Voulez vous transf\xE9rer aussi les autres messages ?");
  EXPECT_TRUE(seen[0].yesAndNo);
  EXPECT_EQ(seen[1].title, "");
  EXPECT_EQ(
      seen[1].text,
      "Tous les messages actifs ont \xE9t\xE9 envoy\xE9s \xE0 l'afficheur.\n(indicateur au vert)");
  const std::string sync(5, '\0');
  const std::string expected = sync + bytesOfHex(preview.output) + sync + bytesOfHex(all.output);
  EXPECT_EQ(received(before.size() + expected.size()).substr(before.size()), expected);
}

}  // namespace
}  // namespace orvex
