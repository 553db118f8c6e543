#include "platform/qt/qt_help_window.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStandardPaths>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>
#include <cstdlib>
#include <string>

namespace platform {

namespace {

constexpr int kWidth = 760, kHeight = 600;

}  // namespace

std::string desktopBrowser() {
  const char* const candidates[] = {std::getenv("BROWSER"), "x-www-browser"};
  for (const char* candidate : candidates) {
    if (candidate == nullptr || candidate[0] == '\0') continue;
    const QString found = QStandardPaths::findExecutable(QString::fromLocal8Bit(candidate));
    if (!found.isEmpty()) return found.toStdString();
  }
  return {};
}

struct QtHelpWindow::Parts {
  QWidget window;
  QTextBrowser* browser = nullptr;
  QPushButton* inBrowser = nullptr;
  QString path;

  Parts() {
    window.setWindowTitle(QStringLiteral("Help"));
    window.resize(kWidth, kHeight);
    browser = new QTextBrowser(&window);
    // Links within the guide are followed here; links to the web go to the
    // desktop's browser.
    browser->setOpenExternalLinks(true);
    inBrowser = new QPushButton(QStringLiteral("Open in &web browser"), &window);
    auto* close = new QPushButton(QStringLiteral("&Close"), &window);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(inBrowser);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(browser);
    layout->addLayout(buttons);
    QObject::connect(close, &QPushButton::clicked, &window, &QWidget::close);
    QObject::connect(new QShortcut(QKeySequence(Qt::Key_Escape), &window),
                     &QShortcut::activated, &window, &QWidget::close);
    QObject::connect(inBrowser, &QPushButton::clicked, &window, [this] {
      // The browser gets the guide as a file URL, as its only argument: no
      // shell is involved.
      QProcess::startDetached(QString::fromStdString(desktopBrowser()),
                              {QUrl::fromLocalFile(path).toString()});
    });
  }
};

QtHelpWindow::QtHelpWindow() = default;
QtHelpWindow::~QtHelpWindow() = default;

QWidget* QtHelpWindow::window() const { return parts_ != nullptr ? &parts_->window : nullptr; }

bool QtHelpWindow::openDocument(const char* path) {
  const QString file = QString::fromLocal8Bit(path);
  if (!QFileInfo(file).isReadable()) return false;
  if (parts_ == nullptr) parts_ = std::make_unique<Parts>();
  parts_->path = QFileInfo(file).absoluteFilePath();
  parts_->browser->setSource(QUrl::fromLocalFile(parts_->path));
  parts_->inBrowser->setVisible(!desktopBrowser().empty());
  if (!parts_->window.isVisible()) {
    // In the middle of the screen's work area, whole, whatever the pointer.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
      const QRect area = screen->availableGeometry();
      parts_->window.resize(parts_->window.size().boundedTo(area.size() * 9 / 10));
      parts_->window.move(area.center() - parts_->window.rect().center());
    }
  }
  parts_->window.show();
  parts_->window.raise();
  parts_->window.activateWindow();
  return true;
}

}  // namespace platform
