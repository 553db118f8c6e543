// Message boxes on the desktop show the caption and the text (Windows-1252
// made Unicode), OK or Yes and No, the icon asked for, belong to the main
// window once it exists (or to the modal dialog open then), answer with the
// button the user pressed, and are painted while they wait, also when a
// button's command shows them.
#include "platform/qt/qt_message_boxes.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "tests/qt/qt_windows_fixture.h"

namespace platform {
namespace {

using QtBoxesTest = testing_support::QtWindowsTest;

struct SeenBox {
  QString caption, text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons buttons;
  QWidget* owner = nullptr;
};

// Shows the box and has the user press `press` in it.
BoxAnswer answerBox(QtMessageBoxes& boxes, const char* text, const char* caption,
                    BoxButtons buttons, BoxIcon icon, QMessageBox::StandardButton press,
                    SeenBox& seen) {
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    seen = {box->windowTitle(), box->text(), box->icon(), box->standardButtons(),
            box->parentWidget()};
    box->button(press)->click();
  });
  return boxes.showBox(text, caption, buttons, icon);
}

TEST_F(QtBoxesTest, TheBoxShowsWhatItIsGivenAndAnswersWithThePressedButton) {
  QtMessageBoxes boxes(windows);
  struct Row {
    const char* name;
    BoxButtons buttons;
    BoxIcon icon;
    QMessageBox::StandardButton press;
    QMessageBox::Icon shownIcon;
    BoxAnswer answer;
  };
  const Row rows[] = {
      {"OkWithoutIcon", BoxButtons::Ok, BoxIcon::None, QMessageBox::Ok, QMessageBox::NoIcon,
       BoxAnswer::Ok},
      {"StopIsCritical", BoxButtons::Ok, BoxIcon::Stop, QMessageBox::Ok, QMessageBox::Critical,
       BoxAnswer::Ok},
      {"Information", BoxButtons::Ok, BoxIcon::Information, QMessageBox::Ok,
       QMessageBox::Information, BoxAnswer::Ok},
      {"ExclamationIsWarning", BoxButtons::Ok, BoxIcon::Exclamation, QMessageBox::Ok,
       QMessageBox::Warning, BoxAnswer::Ok},
      {"YesIsYes", BoxButtons::YesNo, BoxIcon::None, QMessageBox::Yes, QMessageBox::NoIcon,
       BoxAnswer::Yes},
      {"NoIsNo", BoxButtons::YesNo, BoxIcon::None, QMessageBox::No, QMessageBox::NoIcon,
       BoxAnswer::No},
  };
  for (const Row& row : rows) {
    SeenBox seen;
    EXPECT_EQ(answerBox(boxes, "Erreur de communication sur le port\nCOM 1", "Erreur # 4",
                        row.buttons, row.icon, row.press, seen),
              row.answer)
        << row.name;
    EXPECT_EQ(seen.caption, "Erreur # 4") << row.name;
    EXPECT_EQ(seen.icon, row.shownIcon) << row.name;
    EXPECT_EQ(seen.buttons, row.buttons == BoxButtons::Ok
                                ? QMessageBox::StandardButtons(QMessageBox::Ok)
                                : QMessageBox::Yes | QMessageBox::No)
        << row.name;
  }
}

TEST_F(QtBoxesTest, TextsAreWindows1252AndTheMainWindowOwnsTheBox) {
  QtMessageBoxes boxes(windows);
  SeenBox before;
  answerBox(boxes, "x", "Info # 9", BoxButtons::Ok, BoxIcon::None, QMessageBox::Ok, before);
  EXPECT_EQ(before.owner, nullptr);  // none before the main window exists
  const WindowId main = make(kStyleCaption);
  windows.createDialog({"BAR", "", 10, 10, {}}, main, DialogPlacement::OwnedPopUp, {});
  SeenBox seen;
  answerBox(boxes,
            "Message pr\xe9"
            "c\xe9"
            "dent <b>\x80</b>",
            "Info # 0", BoxButtons::Ok, BoxIcon::None, QMessageBox::Ok, seen);
  EXPECT_EQ(seen.owner, windows.frameWidget(main));
  // Latin-1 would read 0x80 as a control character; markup stays text.
  EXPECT_EQ(seen.text, QString::fromUtf8("Message pr\u00e9c\u00e9dent <b>\u20ac</b>"));
}

TEST_F(QtBoxesTest, ABoxShownWhileAModalDialogIsOpenBelongsToThatDialog) {
  QtMessageBoxes boxes(windows);
  const WindowId main = make(kStyleCaption);
  SeenBox seen;
  QWidget* page = nullptr;
  const WindowProcedure procedure = [&](const Message& m) {
    if (m.kind != MessageKind::Create) return;
    const WindowId dialog = m.window;
    QTimer::singleShot(0, [&, dialog] {
      page = windows.frameWidget(dialog);
      answerBox(boxes, "x", "Setup", BoxButtons::Ok, BoxIcon::None, QMessageBox::Ok, seen);
      windows.endDialog(dialog, 1);
    });
  };
  EXPECT_EQ(windows.runModalDialog({"PAGE", "Page", 200, 100, {}}, main, procedure), 1);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(seen.owner, page);
}

// Counts the paints that reach a message box or any widget in it.
struct BoxPaints : QObject {
  int paints = 0;
  bool eventFilter(QObject* object, QEvent* event) override {
    const auto* widget = qobject_cast<QWidget*>(object);
    if (event->type() == QEvent::Paint && widget != nullptr &&
        qobject_cast<QMessageBox*>(widget->window()) != nullptr)
      ++paints;
    return false;
  }
};

// The editor's Send All: a button of a bar made from a template, inside the
// program's loop, whose command shows a box. The box must get its paints
// from the desktop while its own loop waits for the user, who presses OK
// once it is painted (or after a while, to end the test).
TEST_F(QtBoxesTest, ABoxShownByABarButtonsCommandIsPaintedWhileItWaits) {
  QtMessageBoxes boxes(windows);
  const WindowId main = make(kStyleCaption, {100, 40, 500, 300});
  constexpr std::int32_t kSendAll = 1080;
  constexpr ControlTemplate kBarControls[] = {
      {kSendAll, ControlKind::PushButton, "Send All", {0, 0, 80, 20}}};
  QWidget* owner = nullptr;
  const WindowId bar = windows.createDialog(
      {"BAR", "", 400, 20, kBarControls}, main, DialogPlacement::Child, [&](const Message& m) {
        if (m.kind != MessageKind::Command || m.code != kSendAll) return;
        boxes.showBox("Communication to display failure\nCheck your connection", "Info # 9",
                      BoxButtons::Ok, BoxIcon::None);
        windows.postQuit(0);
      });
  windows.showWindow(bar, true);

  BoxPaints seen;
  application.installEventFilter(&seen);
  QElapsedTimer waited;
  QTimer user;
  QObject::connect(&user, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || (seen.paints == 0 && waited.elapsed() < 2000)) return;
    owner = box->parentWidget();
    box->button(QMessageBox::Ok)->click();
  });
  waited.start();
  user.start(10);
  const int exitCode =
      runLoop([&] { static_cast<QPushButton*>(windows.controlWidget(bar, kSendAll))->click(); });
  application.removeEventFilter(&seen);
  EXPECT_EQ(exitCode, 0);
  EXPECT_EQ(owner, windows.frameWidget(main));
  EXPECT_GT(seen.paints, 0);
}

}  // namespace
}  // namespace platform
