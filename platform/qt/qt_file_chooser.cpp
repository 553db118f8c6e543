// The file chooser on Qt: Qt's own file dialog (not the desktop portal's),
// so that it runs inside the program on every platform Qt runs on, the
// offscreen one of the tests included.
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

#include "platform/qt/qt_text.h"
#include "platform/qt/qt_windows.h"

namespace platform {

bool QtWindows::chooseFile(WindowId owner, FileChoice choice, const char* title,
                           const char* pattern, const char* suggested, std::string& path) {
  const QtWindow* w = find(owner, "chooseFile");
  if (w == nullptr) return false;
  QFileDialog chooser(w->frame.data(), toQString(title), QDir::currentPath(),
                      QString::fromUtf8(pattern));
  chooser.setOption(QFileDialog::DontUseNativeDialog);
  const bool save = choice == FileChoice::Save;
  chooser.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  chooser.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (save && suggested != nullptr && suggested[0] != 0) chooser.selectFile(QString::fromUtf8(suggested));
  // The chooser's own loop translates no accelerators of the program's.
  const bool programAccelerators = acceleratorsActive_;
  acceleratorsActive_ = false;
  const bool chosen = chooser.exec() == QDialog::Accepted && !chooser.selectedFiles().isEmpty();
  acceleratorsActive_ = programAccelerators;
  if (!chosen) return false;
  const QByteArray bytes = QFile::encodeName(QFileInfo(chooser.selectedFiles().first()).absoluteFilePath());
  path.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  return true;
}

}  // namespace platform
