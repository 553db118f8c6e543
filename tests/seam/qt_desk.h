#pragma once
// The desktop backend as the seam's contract drives it, on Qt's offscreen
// platform: the user's acts are the events Qt would deliver for them (key,
// mouse, wheel and close events sent to the widgets), answered message
// boxes are clicked.
#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWheelEvent>
#include <deque>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "platform/program_files.h"
#include "platform/qt/qt_menus.h"
#include "platform/qt/qt_message_boxes.h"
#include "platform/qt/qt_windows.h"
#include "platform/windows1252.h"
#include "tests/qt/qt_application.h"

namespace testing_support {

class QtDesk {
 public:
  static constexpr const char* kName = "Qt";
  // What a loop returns when the desk's guard had to end it.
  static constexpr int kStuck = -99;

  QtDesk() {
    // The user reads each box as it comes up and presses the answer.
    QObject::connect(&boxReader_, &QTimer::timeout, [this] {
      answerShownBox();
      answerShownFileChooser();
    });
    boxReader_.start(5);
  }

  platform::Windows& windows() { return windows_; }
  platform::MessageBoxService& boxes() { return boxes_; }
  platform::Menus& menus() { return menus_; }

  void settle() {
    for (int pass = 0; pass < 3; ++pass) QCoreApplication::processEvents();
  }
  int runLoop(const std::function<void()>& acts,
              std::span<const platform::Accelerator> table = {}) {
    QTimer::singleShot(0, acts);
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(kStuck); });
    guard.start(5000);
    return windows_.runMessageLoop(table);
  }
  std::int32_t runModalDialog(const platform::DialogTemplate& dialog, platform::WindowId owner,
                              platform::WindowProcedure procedure,
                              std::function<void(platform::WindowId)> user) {
    QTimer guard;
    guard.setSingleShot(true);
    const platform::WindowProcedure watched = [&](const platform::Message& m) {
      if (m.kind == platform::MessageKind::Create) {
        QTimer::singleShot(0, [user, id = m.window] { user(id); });
        QObject::connect(&guard, &QTimer::timeout,
                         [this, id = m.window] { windows_.endDialog(id, kStuck); });
        guard.start(5000);
      }
      procedure(m);
    };
    return windows_.runModalDialog(dialog, owner, watched);
  }

  void pressKey(std::int32_t virtualKey) {
    const Key key = keyOf(virtualKey);
    sendKey(key.qtKey, Qt::NoModifier, key.text);
  }
  void typeCharacter(std::int32_t code) {
    const QChar typed(static_cast<char16_t>(platform::windows1252ToUnicode(code)));
    // Qt names a character's key by its capital.
    sendKey(typed.toUpper().unicode(), typed.isUpper() ? Qt::ShiftModifier : Qt::NoModifier,
            QString(typed));
  }
  // The user brings the dialog to the front and tabs to the control.
  void focusControl(platform::WindowId dialog, std::int32_t id) {
    QWidget* frame = windows_.frameWidget(dialog);
    frame->activateWindow();
    QCoreApplication::processEvents();
    windows_.controlWidget(dialog, id)->setFocus(Qt::TabFocusReason);
  }
  void clickButton(platform::WindowId dialog, std::int32_t id) {
    static_cast<QAbstractButton*>(windows_.controlWidget(dialog, id))->click();
  }
  void clickCloseBox(platform::WindowId window) {
    QCloseEvent close;
    QCoreApplication::sendEvent(windows_.frameWidget(window), &close);
  }
  void moveMouse(platform::WindowId window, platform::Point at, std::int32_t keyFlags) {
    const Qt::MouseButtons held =
        keyFlags & platform::kLeftButtonHeld ? Qt::LeftButton : Qt::NoButton;
    Qt::KeyboardModifiers keys;
    if (keyFlags & platform::kShiftHeld) keys |= Qt::ShiftModifier;
    if (keyFlags & platform::kControlHeld) keys |= Qt::ControlModifier;
    sendMouse(window, QEvent::MouseMove, at, Qt::NoButton, held, keys);
  }
  void pressMouse(platform::WindowId window) {
    sendMouse(window, QEvent::MouseButtonPress, {1, 1}, Qt::LeftButton, Qt::LeftButton, {});
  }
  void releaseMouse(platform::WindowId window, platform::Point at) {
    sendMouse(window, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton, {});
  }
  void turnWheel(platform::WindowId window, std::int32_t notches) {
    QWidget* client = windows_.clientWidget(window);
    const QPointF at(5, 5);
    QWheelEvent wheel(at, client->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(client, &wheel);
  }
  void answerNextBox(platform::BoxAnswer answer) { answers_.push_back(answer); }
  void pickInNextFileChooser(const std::string& name) { fileAnswers_.push_back(name); }
  void cancelNextFileChooser() { fileAnswers_.push_back(std::nullopt); }
  // The user clicks the menu's title, which opens it, then the item.
  bool chooseMenuItem(platform::WindowId window, std::int32_t, const char* text) {
    QMenuBar* bar = menus_.menuBarWidget(window);
    if (bar == nullptr) return false;
    for (QAction* title : bar->actions()) {
      QMenu* menu = title->menu();
      if (menu == nullptr) continue;
      for (QAction* item : menu->actions()) {
        if (item->text() != QString::fromUtf8(text)) continue;
        menu->popup(bar->mapToGlobal(QPoint(0, bar->height())));
        QCoreApplication::processEvents();
        const bool enabled = item->isEnabled();
        if (enabled) item->trigger();
        menu->hide();
        return enabled;
      }
    }
    return false;
  }
  bool menuBarHasTheKeyboard(platform::WindowId window) {
    QMenuBar* bar = menus_.menuBarWidget(window);
    return bar != nullptr && bar->activeAction() != nullptr;
  }

 private:
  struct Key {
    int qtKey;
    QString text;
  };
  static Key keyOf(std::int32_t virtualKey) {
    if (virtualKey >= 'A' && virtualKey <= 'Z')
      return {Qt::Key_A + (virtualKey - 'A'), QString(QChar(virtualKey - 'A' + 'a'))};
    if (virtualKey >= 0x70 && virtualKey <= 0x7B) return {Qt::Key_F1 + (virtualKey - 0x70), {}};
    switch (virtualKey) {
      case 0x0D:
        return {Qt::Key_Return, "\r"};
      case 0x1B:
        return {Qt::Key_Escape, "\x1b"};
      case 0x10:
        return {Qt::Key_Shift, {}};
      case 0x25:
        return {Qt::Key_Left, {}};
      default:
        ADD_FAILURE() << "the desk has no Qt key for virtual key " << virtualKey;
        return {0, {}};
    }
  }
  // The key goes where the keyboard is: the focused widget of the program.
  void sendKey(int qtKey, Qt::KeyboardModifiers held, const QString& text) {
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr) target = windows_.clientWidget(windows_.focus());
    ASSERT_NE(target, nullptr) << "no widget has the keyboard";
    QKeyEvent press(QEvent::KeyPress, qtKey, held, text);
    QKeyEvent release(QEvent::KeyRelease, qtKey, held, text);
    const QPointer<QWidget> alive(target);  // the press may close its window
    QCoreApplication::sendEvent(target, &press);
    if (alive) QCoreApplication::sendEvent(target, &release);
  }
  void sendMouse(platform::WindowId window, QEvent::Type type, platform::Point at,
                 Qt::MouseButton button, Qt::MouseButtons held, Qt::KeyboardModifiers keys) {
    QWidget* client = windows_.clientWidget(window);
    const QPointF local(at.x, at.y);
    QMouseEvent event(type, local, client->mapToGlobal(local), button, held, keys);
    QCoreApplication::sendEvent(client, &event);
  }
  void answerShownBox() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || answers_.empty()) return;
    const platform::BoxAnswer answer = answers_.front();
    answers_.pop_front();
    box->button(answer == platform::BoxAnswer::Yes  ? QMessageBox::Yes
                : answer == platform::BoxAnswer::No ? QMessageBox::No
                                                    : QMessageBox::Ok)
        ->click();
  }

  // The user types the name into the chooser and presses its button, or
  // cancels it.
  void answerShownFileChooser() {
    auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (chooser == nullptr || fileAnswers_.empty()) return;
    const std::optional<std::string> answer = fileAnswers_.front();
    fileAnswers_.pop_front();
    if (!answer) {
      chooser->reject();
      return;
    }
    chooser->selectFile(QString::fromStdString(*answer));
    // The chooser's button: its accept() checks the name, as a click does.
    QMetaObject::invokeMethod(chooser, "accept");
  }

  QApplication& application_ = qtApplication();
  platform::QtWindows windows_{platform::resourceFolder()};
  platform::QtMessageBoxes boxes_{windows_};
  platform::QtMenus menus_{windows_};
  std::deque<platform::BoxAnswer> answers_;
  std::deque<std::optional<std::string>> fileAnswers_;
  QTimer boxReader_;
};

}  // namespace testing_support
