// virtualsign --show on Qt's offscreen platform: the window plays the empty
// sign, and repaints with what a packet brought once the sign's thread has
// handed the new state over; the program itself opens the window, takes a
// Send All and ends when the sign stops.
#include "tools/virtualsign/sign_show.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "platform/headless/headless_message_boxes.h"
#include "platform/qt/qt_platform.h"
#include "signmodel/packet_decoder.h"
#include "tests/support/test_folder.h"
#include "tests/virtualsign/sign_examples.h"
#include "tests/virtualsign/sign_process.h"

namespace virtualsign {
namespace {

int litDots(const player::DotFrame& frame) {
  int lit = 0;
  for (const platform::Rgb& d : frame.dots) lit += !(d == platform::kBlack);
  return lit;
}

// The window on the offscreen desktop in a fresh working folder.
struct SignShowTest : ::testing::Test {
  testing_support::TestFolder folder;
  char program[12] = "virtualsign";
  char platformOption[10] = "-platform";
  char offscreen[10] = "offscreen";
  char* argv[4] = {program, platformOption, offscreen, nullptr};
  int argc = 3;
  platform::QtPlatform desktop{argc, argv};
  platform::HeadlessMessageBoxes boxes;
  platform::HeadlessProcess process;
  platform::SystemClock clock;
  SignShow show{desktop.windows(), boxes, process, clock};
  std::string error;
};

TEST_F(SignShowTest, RepaintsWithWhatAPacketBrought) {
  testing_support::copyShippedData();
  DisplayChoice display;
  ASSERT_TRUE(configuredDisplay(".", display));
  ASSERT_TRUE(show.open(".", display, error)) << error;
  EXPECT_TRUE(show.window().isOpen());

  SignState state;
  applyPacket(state, decodePacket(examples::kSendAllPacket));
  int paintsBefore = -1;
  bool litBefore = true;
  // The sign's thread: a packet after a while, then the sign stops.
  std::thread sign([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    show.stateChanged(state);
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    show.signStopped();
  });
  // Looked at from the window's own steps, before the news arrives.
  desktop.windows().registerKind({"Probe", {}, "", [&](const platform::Message& m) {
                                    if (m.kind != platform::MessageKind::Timer || paintsBefore >= 0)
                                      return;
                                    paintsBefore = show.window().paints();
                                    litBefore = litDots(show.window().shown()) > 0;
                                    desktop.windows().stopTimer(m.window);
                                  }});
  const platform::WindowId probe =
      desktop.windows().createWindow("Probe", "", 0, {0, 0, 1, 1}, platform::kNoWindow);
  desktop.windows().startTimer(probe, 200);
  EXPECT_EQ(show.run(), 0);
  sign.join();
  EXPECT_GE(paintsBefore, 1);  // the empty sign was painted
  EXPECT_FALSE(litBefore);
  EXPECT_EQ(show.statesPlayed(), 2);
  EXPECT_GT(show.window().paints(), paintsBefore);
  EXPECT_GT(litDots(show.window().shown()), 0);  // "HI" of the send-all
  EXPECT_TRUE(boxes.log().empty());
}

// In a folder that setup has not configured, the sign takes its display
// type from its signature or the folder's profiles, opens without a box and
// leaves the folder as it was.
TEST_F(SignShowTest, AnUnconfiguredFolderTakesTheDisplayTypeFromTheSignatureOrItsProfiles) {
  testing_support::copyShippedData();
  testing_support::writeFile("Editor.ini", "[RoravoZe]\nCountry=France\n");
  const struct {
    const char* signature;
    const char* displayName;
  } rows[] = {{"3224", "OV3224"}, {"1841", "3370v"}, {"9999", "3370v"}, {"", "3370v"}};
  for (const auto& row : rows) {
    DisplayChoice display;
    ASSERT_TRUE(chooseDisplay(".", row.signature, display, error)) << error;
    EXPECT_EQ(display.displayName, row.displayName) << row.signature;
    EXPECT_FALSE(display.configured);
  }
  DisplayChoice display;
  ASSERT_TRUE(chooseDisplay(".", "3224", display, error));
  EXPECT_EQ(display.signature, "3224");
  ASSERT_TRUE(show.open(".", display, error)) << error;
  EXPECT_TRUE(show.window().isOpen());
  EXPECT_TRUE(boxes.log().empty());
  EXPECT_EQ(testing_support::readFile("Editor.ini"), "[RoravoZe]\nCountry=France\n");
}

TEST_F(SignShowTest, AFolderWithoutProfilesIsRefusedWithItsReason) {
  DisplayChoice display;
  EXPECT_FALSE(chooseDisplay(".", "2416", display, error));
  EXPECT_NE(error.find("has no display profile"), std::string::npos) << error;
  EXPECT_FALSE(show.window().isOpen());
}

TEST(SignShowProgram, OpensItsWindowTakesAPacketAndEndsWithTheSign) {
  // A folder that setup has not configured yet: no Editor.ini at all.
  testing_support::TestFolder folder;
  testing_support::copyShippedData();
  std::filesystem::remove("Editor.ini");
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  testing::SignProcess sign(
      {"--show", "--folder", folder.path().string(), "--signature", "2416", "--packets", "1"},
      (folder.path() / "stderr.txt").string());
  ASSERT_FALSE(sign.devicePath().empty());
  const int line = testing::openLine(sign.devicePath());
  ASSERT_GE(line, 0);
  testing::writeBytes(line, examples::join({examples::kLeadingNuls, examples::kSendAllPacket}));
  EXPECT_EQ(sign.waitForExit(10000), 0) << testing_support::readFile("stderr.txt");
  close(line);
  EXPECT_NE(sign.restOfOutput().find("packet 1: accepted, send-all"), std::string::npos);
}

}  // namespace
}  // namespace virtualsign
