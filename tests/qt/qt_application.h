#pragma once
// The one Qt application of a test program, made on first use on Qt's
// offscreen platform (unless the environment names another), so that the
// backend's widgets exist without a display.
#include <QApplication>
#include <cstdlib>

namespace testing_support {

inline QApplication& qtApplication() {
  static QApplication* application = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "orvex-qt-test";
    static char* argv[] = {name, nullptr};
    // Left standing at exit: the widgets of the last test may still be
    // queued for deletion when static objects go.
    return new QApplication(argc, argv);
  }();
  return *application;
}

}  // namespace testing_support
