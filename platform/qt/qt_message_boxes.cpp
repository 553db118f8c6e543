#include "platform/qt/qt_message_boxes.h"

#include <QApplication>
#include <QMessageBox>

#include "platform/qt/qt_text.h"
#include "platform/qt/qt_windows.h"

namespace platform {

namespace {

QMessageBox::Icon qtIconOf(BoxIcon icon) {
  switch (icon) {
    case BoxIcon::Stop:
      return QMessageBox::Critical;
    case BoxIcon::Information:
      return QMessageBox::Information;
    case BoxIcon::Exclamation:
      return QMessageBox::Warning;
    case BoxIcon::None:
      break;
  }
  return QMessageBox::NoIcon;
}

}  // namespace

BoxAnswer QtMessageBoxes::showBox(const char* text, const char* caption, BoxButtons buttons,
                                  BoxIcon icon) {
  const bool question = buttons == BoxButtons::YesNo;
  // The box belongs to the dialog the user is answering (a page of setup),
  // else to the main window, so that the desktop shows it over that one.
  QWidget* owner = QApplication::activeModalWidget();
  if (owner == nullptr) owner = windows_.mainWindowWidget();
  QMessageBox box(qtIconOf(icon), toQString(caption), toQString(text),
                  question ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, owner);
  // The texts are the program's own, never markup.
  box.setTextFormat(Qt::PlainText);
  const int answer = box.exec();
  if (!question) return BoxAnswer::Ok;
  return answer == QMessageBox::Yes ? BoxAnswer::Yes : BoxAnswer::No;
}

}  // namespace platform
