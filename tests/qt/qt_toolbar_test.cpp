// The editor's two bars, made from their own templates, run on the desktop
// backend as on the headless one: their lists choose by value, the user's
// choice in a list reaches the bar's procedure, and the buttons show the
// state the store sets.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QComboBox>
#include <QKeyEvent>
#include <QToolButton>

#include "editor/toolbar/toolbar_controls.h"
#include "tests/qt/qt_windows_fixture.h"
#include "tests/support/shipped_panels.h"

namespace platform {
namespace {

using ::testing::ElementsAre;
using QtToolbarTest = testing_support::QtWindowsTest;
using orvex::ToolbarList;

TEST_F(QtToolbarTest, TheBarsListsChooseByValueAndTheUsersChoiceReachesTheBar) {
  const WindowId main = make(kStyleCaption, {0, 0, 500, 300});
  const PanelTemplates& panels = testing_support::shippedPanels();
  const WindowId messageBar =
      windows.createDialog(*panels.find("SELECT2"), main, DialogPlacement::Child, logger());
  const WindowId toolbar =
      windows.createDialog(*panels.find("SETOOL2"), main, DialogPlacement::Child, logger());
  orvex::ToolbarControls controls(windows, messageBar, toolbar);
  controls.resetList(ToolbarList::Zoom);
  controls.addListItem(ToolbarList::Zoom, 0, " 50 %");
  controls.addListItem(ToolbarList::Zoom, 1, " 75 %");
  controls.addListItem(ToolbarList::Zoom, 2, "100 %");
  EXPECT_EQ(controls.selectedListValue(ToolbarList::Zoom), -1);  // nothing chosen yet
  controls.selectListValue(ToolbarList::Zoom, 1);
  EXPECT_EQ(controls.selectedListValue(ToolbarList::Zoom), 1);
  controls.selectListValue(ToolbarList::Zoom, 9);  // no such value: no item
  EXPECT_EQ(controls.selectedListValue(ToolbarList::Zoom), -1);
  controls.selectListValue(ToolbarList::Zoom, 0);
  takeLog();

  QWidget* zoom = windows.controlWidget(toolbar, static_cast<std::int32_t>(ToolbarList::Zoom));
  QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
  QCoreApplication::sendEvent(zoom, &down);
  EXPECT_THAT(takeLog(), ElementsAre("w3 command 1000/" +
                                     std::to_string(int(Notification::SelectionChanged))));
  EXPECT_EQ(controls.selectedListValue(ToolbarList::Zoom), 1);

  controls.enableModeList(false);
  EXPECT_FALSE(windows.controlEnabled(toolbar, static_cast<std::int32_t>(ToolbarList::Mode)));
  controls.showJustification(1);
  EXPECT_TRUE(static_cast<QToolButton*>(windows.controlWidget(toolbar, orvex::kAlignLeftButton))
                  ->isChecked());
  EXPECT_FALSE(static_cast<QToolButton*>(windows.controlWidget(toolbar, orvex::kAlignCentreButton))
                   ->isChecked());
}

}  // namespace
}  // namespace platform
