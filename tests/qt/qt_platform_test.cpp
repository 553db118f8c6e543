// The entry of the GUI programs: QtPlatform makes the Qt application from
// the command line, leaving the program the arguments that are not Qt's,
// and its window system runs the program's loop.
#include "platform/qt/qt_platform.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(QtPlatform, TakesQtsOwnOptionsAndRunsTheProgramsLoop) {
  char program[] = "editor";
  char platformOption[] = "-platform";
  char offscreen[] = "offscreen";
  char own[] = "--own";
  char* argv[] = {program, platformOption, offscreen, own, nullptr};
  int argc = 4;
  QtPlatform desktop(argc, argv);
  ASSERT_EQ(argc, 2);
  EXPECT_STREQ(argv[1], "--own");

  Windows& windows = desktop.windows();
  windows.registerKind({"Main", {}, "", [&](const Message& m) {
                          if (m.kind == MessageKind::Destroy) windows.postQuit(3);
                        }});
  const WindowId main =
      windows.createWindow("Main", "Editor", kStyleCaption, {0, 0, 90, 60}, kNoWindow);
  windows.showWindow(main, true);
  windows.destroyWindow(main);
  EXPECT_EQ(windows.runMessageLoop({}), 3);
  // The machine's clock runs.
  const std::int64_t before = desktop.clock().steadyMilliseconds();
  desktop.clock().sleepMilliseconds(5);
  EXPECT_GE(desktop.clock().steadyMilliseconds() - before, 5);
}

}  // namespace
}  // namespace platform
