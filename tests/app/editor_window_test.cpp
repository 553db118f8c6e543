// The editor on the headless window system: its start-up with windows, the
// main window's keys and layout, the text window's clicks and drags, the
// status line, and what closing it writes.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "editor/app/editor_run.h"
#include "editor/app/message_dump.h"
#include "editor/app/status_line.h"
#include "editor/config/program_version.h"
#include "editor/store/message_files.h"
#include "platform/headless/headless_document_viewer.h"
#include "platform/headless/headless_message_boxes.h"
#include "platform/headless/headless_windows.h"
#include "platform/program_files.h"
#include "tests/support/editor_fixture.h"
#include "tests/support/headless_editor.h"

namespace orvex {
namespace {

using platform::MessageKind;
using testing_support::readFile;

constexpr std::int32_t kLeftKey = 0x25, kShiftKey = 0x10, kF11 = 0x7A, kF12 = 0x7B, kPause = 0x13;

// The shipped folder (an OV2416, or `display`) with no COM port, so that no
// query waits, and the editor started on it.
struct RunningEditor : ::testing::Test, testing_support::HeadlessEditor<> {
  void start(const std::string& display = "OV2416", const std::string& x = "100",
             const std::string& y = "40") {
    ASSERT_TRUE(startWith([&](std::string& ini) {
      replace(ini, "WindowX=100", "WindowX=" + x);
      replace(ini, "WindowY=40", "WindowY=" + y);
      replace(ini, "COM=1", "COM=0");
      replace(ini, "Display=OV2416", "Display=" + display);
      replace(ini, "Zoom=2", "Zoom=3");  // index 2: scale 1
    }));
    boxes.clearLog();  // box 9: no port for the time format
  }
  void post(MessageKind kind, platform::WindowId window, std::int32_t code = 0, std::int32_t x = 0,
            std::int32_t y = 0, std::int32_t keyFlags = 0) {
    platform::Message m;
    m.kind = kind;
    m.window = window;
    m.code = code;
    m.x = x;
    m.y = y;
    m.keyFlags = keyFlags;
    ASSERT_TRUE(windows.postMessage(m));
  }
};

TEST_F(RunningEditor, OpensTitledWhereEditorIniSaysOnMessageZeroWithTheFocus) {
  start();
  const platform::HeadlessWindow& main = windows.window(set().mainWindow);
  EXPECT_EQ(main.title, std::string("OV2416  Messaging Software - ") + kProgramVersion);
  EXPECT_TRUE(main.visible);
  EXPECT_EQ(main.placement, (platform::Placement{100, 40, 760, 520}));
  EXPECT_EQ(windows.focus(), set().mainWindow);
  EXPECT_TRUE(windows.caret().exists);
  settle();
  EXPECT_NE(windows.window(set().textWindow).framebuffer, nullptr);  // painted
}

struct ScreenRow {
  const char* name;
  platform::Placement saved;
  platform::Placement opened;
};
void PrintTo(const ScreenRow& row, std::ostream* out) { *out << row.name; }
struct KeptOnTheScreen : RunningEditor, ::testing::WithParamInterface<ScreenRow> {};

// A work area of 1600 x 1000 below a panel of 30 pixels.
TEST_P(KeptOnTheScreen, OpensInsideTheWorkAreaAndNoSmallerThanTheBarsNeed) {
  const platform::Placement s = GetParam().saved;
  windows.setWorkArea({0, 30, 1600, 1030});
  ASSERT_TRUE(startWith([&](std::string& ini) {
    replace(ini, "WindowX=100", "WindowX=" + std::to_string(s.x));
    replace(ini, "WindowY=40", "WindowY=" + std::to_string(s.y));
    replace(ini, "WindowDX=760", "WindowDX=" + std::to_string(s.width));
    replace(ini, "WindowDY=520", "WindowDY=" + std::to_string(s.height));
    replace(ini, "COM=1", "COM=0");
  }));
  const platform::WindowId main = set().mainWindow;
  EXPECT_EQ(windows.window(main).placement, GetParam().opened);
  // The user sizes it down: the bars, the lists and the font sample stay whole.
  windows.moveWindow(main, {100, 100, 200, 150});
  const platform::Rect client = windows.clientRect(main);
  EXPECT_GE(client.right, 10 + 400);
  EXPECT_GE(client.right, 350 + e().edit.metrics.sampleWidth);
  EXPECT_GT(client.bottom, 120 + 50);
}

INSTANTIATE_TEST_SUITE_P(
    Rectangles, KeptOnTheScreen,
    ::testing::Values(
        ScreenRow{"AWindowThatFitsStaysAsSaved", {100, 40, 760, 520}, {100, 40, 760, 520}},
        // As a window closed while minimised, or on a screen that has gone, saves it.
        ScreenRow{"OffEveryScreenComesIntoTheCorner", {-32000, -32000, 760, 520},
                  {0, 30, 760, 520}},
        ScreenRow{"PastTheRightEdgeMovesLeft", {1200, 100, 760, 520}, {840, 100, 760, 520}},
        ScreenRow{"UnderThePanelMovesDown", {100, 0, 760, 520}, {100, 30, 760, 520}},
        ScreenRow{"TallerThanTheScreenShrinks", {100, 40, 760, 2000}, {100, 30, 760, 1000}}),
    [](const auto& info) { return std::string(info.param.name); });

// A sign whose device is gone (unplugged, switched off behind a USB
// adapter) is one fault: one box before the window, not the port's box, its
// reason, "no answer" and the time format's "no communication".
TEST_F(RunningEditor, APortThatDoesNotOpenAtStartUpGivesOneBox) {
  ASSERT_TRUE(startWith([&](std::string& ini) {
    replace(ini, "COM1=/dev/ttyS0", "COM1=" + (folder.path() / "ttyGone").string());
  }));
  ASSERT_EQ(boxes.log().size(), 1u);
  const platform::LoggedBox& box = boxes.log()[0];
  EXPECT_EQ(box.caption, "Error # 4");
  EXPECT_EQ(box.text.rfind("Check communication port\nCOM 1\n", 0), 0u) << box.text;
  EXPECT_NE(box.text.find("ttyGone: open: No such file or directory"), std::string::npos);
  EXPECT_NE(box.text.find("Messages can still be written"), std::string::npos);
}

TEST_F(RunningEditor, TypingGoesFromTheMainWindowIntoTheMessageAndClosingSavesIt) {
  start();
  for (char c : std::string("HELLO")) windows.userTypesCharacter(c);
  windows.userPressesKey(kShiftKey);  // held: the key-up comes with it, as a tap
  windows.userPressesKey(kLeftKey);
  settle();
  EXPECT_EQ(e().edit.store.cursor, 4);
  windows.userTypesCharacter(8);  // Backspace
  settle();
  EXPECT_EQ(text(), "HELO");
  run->close();
  EXPECT_EQ(run->run(), 0);
  auto reread = std::make_unique<EditSession>(boxes, process);
  reread->profile = e().edit.profile;
  ASSERT_TRUE(loadMessage(*reread, 0));
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(reread->store.text), reread->store.length),
            "HELO");
  const std::string ini = readFile("Editor.ini");
  EXPECT_NE(ini.find("WindowX=100"), std::string::npos) << ini;
  EXPECT_NE(ini.find("WindowDX=760"), std::string::npos) << ini;
  EXPECT_NE(ini.find("Zoom=3"), std::string::npos) << ini;  // the zoom in force, kept
}

TEST_F(RunningEditor, FOneOpensTheHelpThroughTheAcceleratorOfTheFocusWindow) {
  start();
  windows.userPressesKey(0x70);
  settle();
  EXPECT_EQ(viewer.opened, (std::vector<std::string>{"help/index.html"}));
}

TEST_F(RunningEditor, StartsWithAPictureOnEveryButtonOfTheBarsButTheEnglishSendAll) {
  start();  // Country=UnitedStates
  for (const platform::WindowId bar : {set().messageBar, set().toolbarBar})
    for (const platform::HeadlessControl& c : windows.window(bar).controls) {
      if (c.kind != platform::ControlKind::PictureButton) continue;
      EXPECT_EQ(c.picture != 0, c.id != kSendAllButton) << c.id;
    }
}

TEST_F(RunningEditor, AlignRightIsAlwaysGreyed) {
  start();
  EXPECT_FALSE(windows.controlEnabled(set().toolbarBar, kAlignRightButton));
  EXPECT_TRUE(windows.controlEnabled(set().toolbarBar, kAlignCentreButton));
}

TEST_F(RunningEditor, TheBarsMoveBetweenMessagesAndTheListsSetZoomAndMode) {
  start();
  for (char c : std::string("ONE")) windows.userTypesCharacter(c);
  settle();
  windows.userClicks(set().messageBar, 1074);  // Next: a new, empty message 1
  settle();
  EXPECT_EQ(e().edit.store.currentMessage, 1);
  EXPECT_TRUE(testing_support::fileExists("msg0"));
  windows.userClicks(set().messageBar, 1072);  // First
  settle();
  EXPECT_EQ(text(), "ONE");

  const auto list = [&](ToolbarList id) { return static_cast<std::int32_t>(id); };
  ASSERT_EQ(windows.comboItemCount(set().toolbarBar, list(ToolbarList::Zoom)), 3);
  windows.userChoosesItem(set().toolbarBar, list(ToolbarList::Zoom), 0);  // " 50 %"
  settle();
  EXPECT_EQ(e().edit.preview.metrics.dotPitch, 3);
  EXPECT_EQ(e().edit.view.zoomInForce, 0);

  // The mode list holds the profile's modes in index order; the one chosen
  // goes to the caret's page.
  const std::int32_t modes = windows.comboItemCount(set().toolbarBar, list(ToolbarList::Mode));
  ASSERT_GT(modes, 1);
  const std::int32_t mode = windows.comboItemValue(set().toolbarBar, list(ToolbarList::Mode), 1);
  windows.userChoosesItem(set().toolbarBar, list(ToolbarList::Mode), 1);
  settle();
  EXPECT_EQ(e().edit.store.penMode, mode);
  EXPECT_EQ(e().edit.store.pageMode[0], mode);
}

struct HiddenRow {
  const char* name;
  std::vector<std::int32_t> keys;
  const char* shows;  // the start of each box, "" for none
  std::size_t boxes;
};
void PrintTo(const HiddenRow& row, std::ostream* out) { *out << row.name; }
struct HiddenSequence : RunningEditor, ::testing::WithParamInterface<HiddenRow> {};

TEST_P(HiddenSequence, ShowsWhatItAsksForOnly) {
  start();
  for (char c : std::string("AB")) windows.userTypesCharacter(c);
  settle();
  e().edit.store.colorFlash[1] |= kFlashBit;
  for (std::int32_t key : GetParam().keys) windows.userPressesKey(key);
  settle();
  if (*GetParam().shows == 0) {
    EXPECT_TRUE(boxes.log().empty());
    return;
  }
  ASSERT_EQ(boxes.log().size(), GetParam().boxes);
  for (const platform::LoggedBox& box : boxes.log())
    EXPECT_EQ(box.text.rfind(GetParam().shows, 0), 0u) << box.text;
}

INSTANTIATE_TEST_SUITE_P(
    Keys, HiddenSequence,
    ::testing::Values(HiddenRow{"ElevenTwelveDumps", {kF11, kF12}, "ABF", 1},
                      HiddenRow{"ElevenTwelveTwelveDumpsAgain", {kF11, kF12, kF12}, "ABF", 2},
                      HiddenRow{"ElevenPauseTwelveShowsAbout", {kF11, kPause, kF12}, "Orvex", 1},
                      HiddenRow{"AnotherKeyBreaksIt", {kF11, kLeftKey, kF12}, "", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MessageDump, ShowsCodesMarksAndFlashAndStopsPast400) {
  MessageStore s;
  const std::string t = "a\rb c";
  std::copy(t.begin(), t.end(), s.text);
  s.length = static_cast<int>(t.size());
  s.fieldMark[4] = kTimeFieldMark;
  s.colorFlash[2] = kFlashBit;
  EXPECT_EQ(messageDumpText(s), "a[0d]\nbF[20]cT");
  for (int i = 0; i < 1000; ++i) s.text[i] = ' ';
  // 100 blanks of 4 characters, with the F and the T, pass 400 at the 100th.
  EXPECT_EQ(messageDumpText(s).size(), 402u);
}

struct LayoutRow {
  const char* name;
  const char* display;
  std::int32_t clientWidth, clientHeight;
  platform::Placement text;
};
void PrintTo(const LayoutRow& row, std::ostream* out) { *out << row.name; }
struct MainLayout : RunningEditor, ::testing::WithParamInterface<LayoutRow> {};

TEST_P(MainLayout, PlacesTheChildrenFromTheClientSize) {
  start(GetParam().display);
  const LayoutRow& row = GetParam();
  layOutMainWindow(run->screen(), row.clientWidth, row.clientHeight);
  EXPECT_EQ(windows.window(set().textWindow).placement, row.text);
  EXPECT_EQ(windows.window(set().messageBar).placement,
            (platform::Placement{10, row.clientHeight - 110, 400, 20}));
  EXPECT_EQ(windows.window(set().toolbarBar).placement,
            (platform::Placement{10, row.clientHeight - 79, 330, 53}));
  EXPECT_EQ(windows.window(set().sampleWindow).placement.y, row.clientHeight - 78);
}

// Zoom index 2 (scale 1): the band of 96 dots is 6 x 96 + 10 wide.
INSTANTIATE_TEST_SUITE_P(
    Sizes, MainLayout,
    ::testing::Values(
        LayoutRow{"NarrowWindowLeavesTen", "OV2416", 300, 400, {4, 4, 290, 280}},
        LayoutRow{"WideWindowStopsAtTheBand", "OV2416", 1500, 600, {4, 4, 586 + 24, 480}},
        LayoutRow{"EightLinesAddTheLeftMargin", "OV8M", 1500, 600, {4, 4, 490 + 108 + 24, 480}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RunningEditor, AClickPlacesTheCaretByTheCharactersHalvesAndADragSelects) {
  start();
  for (char c : std::string("HI")) windows.userTypesCharacter(c);
  settle();
  const double scale = e().edit.preview.metrics.scale;
  const int pitch = e().edit.preview.metrics.dotPitch;
  const int x0 = static_cast<int>(e().edit.view.lineStartX[0] * scale);
  const int rows = kSignFontLayouts[e().edit.store.font[0]].cellRows;
  const int y =
      static_cast<int>(e().edit.metrics.textTop / 2 * scale) + static_cast<int>(rows * 4 * scale);
  const int widthOfH = e().edit.fonts.slot[e().edit.store.font[0]].advance['H' - 32][0] * pitch;
  EXPECT_EQ(positionAtMouse(e().edit, x0, y), 0);
  EXPECT_EQ(positionAtMouse(e().edit, x0 + widthOfH - 1, y), 1);

  post(MessageKind::MouseMove, set().textWindow, 0, x0 + 1, y);
  post(MessageKind::MouseActivate, set().textWindow);
  post(MessageKind::MouseMove, set().textWindow, 0, x0 + 3 * widthOfH, y,
       platform::kLeftButtonHeld);
  settle();
  EXPECT_EQ(e().edit.store.selAnchor, 0);
  EXPECT_EQ(e().edit.store.selEnd, 2);
  EXPECT_EQ(e().edit.store.cursor, 2);
  post(MessageKind::MouseMove, set().textWindow, 0, x0, y);  // released: the drag ends
  settle();
  EXPECT_FALSE(run->screen().text.dragging);
  EXPECT_EQ(e().edit.store.selEnd, 2);
}

struct StatusRow {
  const char* name;
  int protocol;
  int signLines;
  const char* text;
  int breaksBeforeCaret;
  bool header;
  int current;
  int highest;
  const char* expected;
  int headerLines = 0;
};
void PrintTo(const StatusRow& row, std::ostream* out) { *out << row.name; }
struct StatusText : ::testing::TestWithParam<StatusRow> {};

TEST_P(StatusText, FillsTheTemplate) {
  testing_support::EditorFixture f;
  const StatusRow& row = GetParam();
  f.configureSign(row.protocol, row.signLines == 2 ? 16 : 7);
  f.editor->edit.metrics.signLineCount = row.signLines;
  f.editor->edit.profile.lineCount = row.signLines;
  f.editor->edit.store.headerLineCount = row.headerLines;
  std::string t(static_cast<std::size_t>(row.breaksBeforeCaret), '\r');
  f.setText(t + "A");
  f.editor->edit.store.cursor = f.editor->edit.store.length;
  f.editor->edit.store.editingHeader = row.header;
  char out[kStatusTextCapacity + 1];
  statusText(f.editor->edit, row.current, row.highest, out);
  EXPECT_STREQ(out, row.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, StatusText,
                         ::testing::Values(StatusRow{"FirstMessageKeepsTheTemplatesOne", 1, 1, "",
                                                     0, false, 0, 0, "Page 1  - Message 1  /1  "},
                                           StatusRow{"FiveBreaksOnTwoLinesIsPageThree", 1, 2, "", 5,
                                                     false, 0, 0, "Page 3  - Message 1  /1  "},
                                           StatusRow{"PageTwelveFillsTwoDigits", 1, 1, "", 11,
                                                     false, 0, 0, "Page 12 - Message 1  /1  "},
                                           StatusRow{"HeaderFillsOnlyMessageAndCount", 1, 2, "", 0,
                                                     true, 4, 9, "Header  - Message 5  /10 "},
                                           StatusRow{"EightLinesAfterNineBreaks", 2, 1, "", 9,
                                                     false, 0, 0, "Ln 2 - Pg 2  - Message 1  /1  "},
                                           StatusRow{"CountNeverBelowTheCurrentNumber", 1, 1, "", 0,
                                                     false, 12, 4, "Page 1  - Message 13 /13 "},
                                           // Beside a one-line header a two-line sign
                                           // shows one text line a page.
                                           StatusRow{"SecondLineBesideAHeaderIsPageTwo", 1, 2, "",
                                                     1, false, 0, 0, "Page 2  - Message 1  /1  ",
                                                     1},
                                           StatusRow{"EightLinesBesideATwoLineHeader", 2, 1, "",
                                                     6, false, 0, 0,
                                                     "Ln 1 - Pg 2  - Message 1  /1  ", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orvex
