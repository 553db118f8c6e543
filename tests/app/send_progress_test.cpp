// Sends of the editor on the headless window system, to a pseudo-terminal
// as COM1, on a clock that moves only when the program sleeps: the
// progress window of a long send, the paints the windows get while the link
// waits, and the input that arrives meanwhile, which is dropped.
#include "editor/app/send_progress.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editor/store/editing.h"
#include "editor/store/message_list.h"
#include "editor/toolbar/toolbar_controls.h"
#include "tests/serialport/pty_pair.h"
#include "tests/support/headless_editor.h"

namespace orvex {
namespace {

using testing_support::readFile;

class SleepingClock final : public platform::Clock {
 public:
  std::int64_t steadyMilliseconds() override { return now; }
  void sleepMilliseconds(int milliseconds) override {
    now += milliseconds;
    if (onSleep) onSleep();
  }
  std::tm localTime() override { return {}; }
  std::int64_t now = 0;
  std::function<void()> onSleep;
};

TEST(PacedMilliseconds, ElevenBitsAByteAtNineThousandSixHundredBaudAndAPausePerHundred) {
  EXPECT_EQ(pacedMilliseconds(0, 0), 0);
  EXPECT_EQ(pacedMilliseconds(0, 99), 114);         // 99 x 1.146 ms, rounded up
  EXPECT_EQ(pacedMilliseconds(0, 100), 115 + 100);  // the pause after byte 100
  EXPECT_EQ(pacedMilliseconds(100, 250), 172 + 100);
  EXPECT_EQ(pacedMilliseconds(250, 250), 0);
}

struct Sends : ::testing::Test, testing_support::HeadlessEditor<SleepingClock> {
  serialport_test::PtyPair sign;

  // The shipped folder with the pseudo-terminal as COM1. It does not answer
  // the query at start-up (box 1), but the port opens, so sends go out.
  void start() {
    ASSERT_TRUE(sign.ok());
    ASSERT_TRUE(startWith([&](std::string& ini) {
      replace(ini, "COM1=/dev/ttyS0", std::string("COM1=") + sign.devicePath());
    }));
    ASSERT_EQ(e().sign.signLink.selectedPort, 1);
    received();  // the query and the time format
    boxes.clearLog();
  }
  SendProgress& progress() { return run->screen().progress; }
  void type(const std::string& text) {
    for (const char c : text) handleKey(e().edit, static_cast<unsigned char>(c));
  }
  std::string received() {
    std::string bytes(70000, '\0');
    bytes.resize(sign.receive(bytes.data(), bytes.size()));
    return bytes;
  }
  void sendAll() {
    ASSERT_TRUE(windows.userClicks(set().messageBar, kSendAllButton));
    settle();
  }
};

// What the progress window was at one of the link's sleeps.
struct Seen {
  platform::WindowId window;
  bool visible;
  int done, total, secondsLeft, paints;
};

TEST_F(Sends, ALongSendShowsItsProgressPaintsThroughItsWaitsAndDropsTheInputMeanwhile) {
  start();
  // Three messages that together take over a second on the line.
  for (const char letter : {'A', 'B', 'C'}) {
    if (letter != 'A') newMessage(e().edit);
    type(std::string(120, letter) + "\r" + std::string(120, letter));
  }
  const std::string before = text();
  const int message = e().edit.store.currentMessage;

  std::vector<Seen> seen;
  int mainPaintsAtExpose = -1, mainPaintsAfter = -1;
  clock.onSleep = [&] {
    const platform::WindowId w = progress().window();
    seen.push_back({w, windows.window(w).visible, progress().done(), progress().total(),
                    progress().secondsLeft(), windows.window(w).paints});
    if (seen.size() == 3) {
      // The user types, clicks Next and the main window is uncovered.
      windows.userTypesCharacter('Q');
      windows.userClicks(set().messageBar, kNextButton);
      windows.invalidateAll(set().mainWindow, true);
      mainPaintsAtExpose = windows.window(set().mainWindow).paints;
    }
    if (seen.size() == 5) mainPaintsAfter = windows.window(set().mainWindow).paints;
  };
  sendAll();
  clock.onSleep = nullptr;

  const std::string packet = readFile("out.txt");
  ASSERT_GT(packet.size(), 800u);
  EXPECT_EQ(received(), std::string(5, '\0') + packet);
  ASSERT_GE(seen.size(), 5u);
  const Seen& first = seen.front();
  ASSERT_NE(first.window, platform::kNoWindow);
  EXPECT_TRUE(first.visible);
  EXPECT_EQ(first.total, static_cast<int>(packet.size()));
  EXPECT_EQ(windows.window(first.window).title, "Sending to the sign");
  EXPECT_EQ(windows.window(first.window).parent, set().mainWindow);
  // The numbers run down as the bytes leave, and the window is painted anew.
  const Seen& later = seen[seen.size() - 2];
  EXPECT_GT(later.done, first.done);
  EXPECT_LT(later.secondsLeft, first.secondsLeft);
  EXPECT_EQ(first.secondsLeft, (pacedMilliseconds(first.done, first.total) + 999) / 1000);
  EXPECT_GT(later.paints, first.paints);
  EXPECT_GT(mainPaintsAfter, mainPaintsAtExpose);
  // Gone at the end; the typing and the click were not taken.
  EXPECT_TRUE(windows.window(first.window).destroyed);
  EXPECT_EQ(progress().window(), platform::kNoWindow);
  EXPECT_EQ(text(), before);
  EXPECT_EQ(e().edit.store.currentMessage, message);
  // The key's down and up (with its character) and the click.
  EXPECT_EQ(windows.droppedInputMessages(), 3);
  ASSERT_EQ(boxes.log().size(), 1u);
  EXPECT_EQ(boxes.log()[0].text.rfind("All active messages have been sent", 0), 0u);
}

TEST_F(Sends, ASendOfLessThanASecondShowsNoWindow) {
  start();
  type("SALE");
  bool windowSeen = false;
  clock.onSleep = [&] { windowSeen |= progress().window() != platform::kNoWindow; };
  sendAll();
  clock.onSleep = nullptr;
  const std::string packet = readFile("out.txt");
  ASSERT_FALSE(packet.empty());
  EXPECT_LT(pacedMilliseconds(0, static_cast<int>(packet.size())), 1000);
  EXPECT_EQ(received(), std::string(5, '\0') + packet);
  EXPECT_FALSE(windowSeen);
}

}  // namespace
}  // namespace orvex
