#include "platform/qt/qt_platform.h"

#include <QApplication>

#include "platform/program_files.h"
#include "platform/qt/qt_menus.h"
#include "platform/qt/qt_message_boxes.h"
#include "platform/qt/qt_windows.h"

namespace platform {

struct QtPlatform::Services {
  Services(int& argc, char** argv)
      : application(argc, argv), windows(resourceFolder()), boxes(windows), menus(windows) {}

  QApplication application;
  QtWindows windows;
  QtMessageBoxes boxes;
  QtMenus menus;
  ExitingProcess process;
  SystemClock clock;
};

QtPlatform::QtPlatform(int& argc, char** argv)
    : services_(std::make_unique<Services>(argc, argv)) {}

QtPlatform::~QtPlatform() = default;

Windows& QtPlatform::windows() { return services_->windows; }
MessageBoxService& QtPlatform::boxes() { return services_->boxes; }
Menus& QtPlatform::menus() { return services_->menus; }
ProcessControl& QtPlatform::process() { return services_->process; }
Clock& QtPlatform::clock() { return services_->clock; }

}  // namespace platform
