// The help window: the shipped guide shown by Qt's text browser with its
// pictures and its links, and the button for the desktop's web browser only
// where there is one.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QPushButton>
#include <QTextBrowser>
#include <QWidget>
#include <string>

#include "platform/qt/qt_help_window.h"
#include "tests/qt/qt_application.h"

namespace platform {
namespace {

const std::string kGuide = std::string(ORVEX_SOURCE_DIR) + "/editor/resources/help/index.html";

QPushButton* browserButton(QWidget* window) {
  for (QPushButton* b : window->findChildren<QPushButton*>())
    if (b->text().contains("browser")) return b;
  return nullptr;
}

TEST(QtHelpWindow, ShowsTheRenderedGuideNotItsSourceInOneWindow) {
  testing_support::qtApplication();
  QtHelpWindow help;
  ASSERT_TRUE(help.openDocument(kGuide.c_str()));
  ASSERT_NE(help.window(), nullptr);
  EXPECT_TRUE(help.window()->isVisible());
  auto* browser = help.window()->findChild<QTextBrowser*>();
  ASSERT_NE(browser, nullptr);
  // The rendered guide, not its HTML source.
  EXPECT_TRUE(browser->toPlainText().contains("Orvex Messaging Software"));
  EXPECT_FALSE(browser->toPlainText().contains("<html"));
  // A second F1 shows the same window again.
  ASSERT_TRUE(help.openDocument(kGuide.c_str()));
  EXPECT_EQ(help.window()->findChildren<QTextBrowser*>().size(), 1);
  EXPECT_FALSE(help.openDocument("/nonexistent/guide.html"));
}

TEST(QtHelpWindow, OffersTheWebBrowserOnlyWhereThereIsOne) {
  testing_support::qtApplication();
  const char* path = getenv("PATH");
  const std::string keptPath = path != nullptr ? path : "";
  // No browser: no $BROWSER and no x-www-browser on the PATH.
  unsetenv("BROWSER");
  setenv("PATH", "/nonexistent", 1);
  EXPECT_EQ(desktopBrowser(), "");
  QtHelpWindow help;
  ASSERT_TRUE(help.openDocument(kGuide.c_str()));
  ASSERT_NE(browserButton(help.window()), nullptr);
  EXPECT_FALSE(browserButton(help.window())->isVisibleTo(help.window()));
  // A browser named by $BROWSER (any program will do for the test).
  setenv("PATH", keptPath.c_str(), 1);
  setenv("BROWSER", "true", 1);
  EXPECT_NE(desktopBrowser(), "");
  ASSERT_TRUE(help.openDocument(kGuide.c_str()));
  EXPECT_TRUE(browserButton(help.window())->isVisibleTo(help.window()));
  unsetenv("BROWSER");
}

}  // namespace
}  // namespace platform
