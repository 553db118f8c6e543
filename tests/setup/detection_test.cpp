// Detect on page 2 against virtualsign on a pseudo-terminal that Editor.ini
// names as the device of COM1, with the shipped profiles and DispList.ini.
// A sign that answers is asked on the machine's clock (each detection waits
// the two seconds the sign has to answer); a silent one on a clock that
// moves only when the program sleeps.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/ini_profile.h"
#include "tests/serialport/ser2net_relay.h"
#include "tests/setup/wizard_fixture.h"
#include "tests/virtualsign/sign_process.h"

namespace setup_test {
namespace {

using namespace orvex::setup;
using ::testing::ElementsAre;
using testing_support::readFile;

struct DetectionTest : ::testing::Test, WizardFixture {
  platform::SystemClock systemClock;
  std::unique_ptr<virtualsign::testing::SignProcess> sign;

  DetectionTest() { testing_support::copyShippedData(); }

  // virtualsign with these options as COM1.
  void startSign(std::vector<std::string> options) {
    sign = std::make_unique<virtualsign::testing::SignProcess>(options, "sign.err");
    ASSERT_FALSE(sign->devicePath().empty()) << readFile("sign.err");
    useCom1(sign->devicePath());
  }
  void useCom1(const std::string& device) {
    ASSERT_TRUE(platform::writeProfileString("Ports", "COM1", device.c_str(), "Editor.ini"));
  }
  // Detect on page 2, with `display` chosen first when given; then OK.
  void detect(const char* display = nullptr) {
    run([&] { click(page1, kNextButton); }, {[&] {
          if (display != nullptr) choose(page2, kDisplayList, display);
          click(page2, kDetectButton);
          click(page2, kOkButton);
        }});
  }
  std::string display() const {
    char value[32];
    platform::readProfileString("RoravoZe", "Display", "", value, sizeof value, "Editor.ini");
    return value;
  }
};

TEST_F(DetectionTest, TheSignOfTheChosenDisplayTypeIsConfirmed) {
  clock = &systemClock;
  startSign({"--signature", "2416"});
  detect();
  EXPECT_THAT(shownBoxes(), ElementsAre("Setup: Display correctly connected"));
  EXPECT_EQ(boxes.log()[0].icon, platform::BoxIcon::Information);
  EXPECT_EQ(windows.busyCursorShows(), 1);
  EXPECT_EQ(windows.cursor(), platform::Cursor::Arrow);
}

// The same through ser2net on loopback, with the port's device an RFC 2217
// URL; and a URL where nothing listens is a port that is not available,
// with the reason.
TEST_F(DetectionTest, DetectWorksThroughADeviceServerAndSaysWhyOneCannotBeReached) {
  clock = &systemClock;
  serialport_test::Ser2netRelay relay(folder.path().string(), {"--signature", "2416"});
  if (!relay.ok()) GTEST_SKIP() << "ser2net cannot start here: " << relay.failure();
  useCom1(relay.rfc2217Url());
  detect();
  EXPECT_THAT(shownBoxes(), ElementsAre("Setup: Display correctly connected"));

  boxes.clearLog();
  useCom1("rfc2217://127.0.0.1:1");
  detect();
  EXPECT_THAT(shownBoxes(),
              ElementsAre("Setup: COM 1 error: communication port not available or already in use",
                          ::testing::HasSubstr("rfc2217://127.0.0.1:1: connection refused"),
                          "Setup: No sign found on specified Communication port"));
}

TEST_F(DetectionTest, ASignListedInTheDisplayListIsProposedAndAcceptingSelectsAndWritesIt) {
  clock = &systemClock;
  startSign({"--signature", "3224"});
  boxes.answerNext(platform::BoxAnswer::Yes);
  std::string selectedAfterDetect;
  run([&] { click(page1, kNextButton); }, {[&] {
        click(page2, kDetectButton);
        windows.runMessageLoop({});
        selectedAfterDetect = control(page2, kDisplayList).text;
        windows.userClosesWindow(page2);
      }});
  EXPECT_THAT(
      shownBoxes(),
      ElementsAre("Setup: Current connected display is OV3224\nDo you accept configuration ?"));
  EXPECT_EQ(boxes.log()[0].buttons, platform::BoxButtons::YesNo);
  EXPECT_EQ(selectedAfterDetect, "OV3224");
  EXPECT_EQ(display(), "OV3224");
}

TEST_F(DetectionTest, ADeclinedProposalChangesNothingAndAnUnlistedSignatureIsNamed) {
  clock = &systemClock;
  startSign({"--signature", "3224"});
  detect();  // the proposal is answered No
  EXPECT_EQ(display(), "OV2416");
  sign.reset();
  startSign({"--signature", "9876"});
  boxes.clearLog();
  detect("3370v");  // the 184 family rule is not for other signatures
  EXPECT_THAT(shownBoxes(), ElementsAre("Setup: Uncorrect display connected\n Signature is 9876"));
  EXPECT_EQ(boxes.log()[0].icon, platform::BoxIcon::Exclamation);
}

TEST_F(DetectionTest, AnAnswerWithoutASignatureOrAProposalWithoutAProfileIsSaid) {
  clock = &systemClock;
  testing_support::writeFile("DispList.ini", "9999=Nowhere\n");
  struct Row {
    const char* fault;
    std::vector<std::string> sign;
    const char* box;
  };
  const Row rows[] = {
      {"an answer without E taken for a sign",
       {"--answer-hex", "01 30 30 30 02 04"},
       "Setup: Bad answer from sign"},
      {"an answer that ends at its E matched to every line",
       {"--answer-hex", "01 30 30 30 02 45 22 30"},
       "Setup: Bad answer from sign"},
      {"a proposal without a profile selected anyway",
       {"--signature", "9999"},
       "Setup: Cannot find configuration file"},
  };
  for (const Row& row : rows) {
    sign.reset();
    startSign(row.sign);
    boxes.clearLog();
    boxes.answerNext(platform::BoxAnswer::Yes);  // to a proposal
    detect();
    ASSERT_FALSE(shownBoxes().empty()) << row.fault;
    EXPECT_EQ(shownBoxes().back(), row.box) << row.fault;
    EXPECT_EQ(display(), "OV2416") << row.fault;
  }
}

TEST_F(DetectionTest, WithoutTheDisplayListItsAbsenceIsSaidBeforeTheSignature) {
  clock = &systemClock;
  std::filesystem::remove("DispList.ini");
  startSign({"--signature", "3224"});
  detect();
  EXPECT_THAT(shownBoxes(), ElementsAre("Setup: Cannot open display list",
                                        "Setup: Uncorrect display connected\n Signature is 3224"));
}

TEST_F(DetectionTest, ASilentSignIsGivenUpAfterTwentySecondsOfSleepWhileTheWindowsPaint) {
  startSign({"--silent"});
  detect();
  EXPECT_THAT(shownBoxes(), ElementsAre("Setup: No sign found on specified Communication port"));
  EXPECT_EQ(boxes.log()[0].icon, platform::BoxIcon::Information);
  EXPECT_GE(sleepClock.now, 20000);
  EXPECT_LT(sleepClock.now, 21000);
  // The windows could paint about every 100 ms of the wait.
  EXPECT_GE(windows.blockedPaintPasses(), 190);
  EXPECT_LE(windows.blockedPaintPasses(), 210);
  EXPECT_EQ(windows.cursor(), platform::Cursor::Arrow);
}

TEST_F(DetectionTest, ADeviceThatIsMissingOrHeldIsReportedWithItsReason) {
  useCom1("dev/ttyUSB9");
  detect();
  EXPECT_THAT(
      shownBoxes(),
      ElementsAre("Setup: COM 1 error: communication port not available or already in use",
                  "Setup: dev/ttyUSB9 does not exist. Is the adapter plugged in? Choose the "
                  "device of the port on the first page.",
                  "Setup: No sign found on specified Communication port"));
  EXPECT_EQ(boxes.log()[0].icon, platform::BoxIcon::None);

  startSign({"--signature", "2416"});
  const int otherProgram = open(sign->devicePath().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
  ASSERT_GE(otherProgram, 0);
  ASSERT_EQ(flock(otherProgram, LOCK_EX | LOCK_NB), 0);
  boxes.clearLog();
  detect();
  close(otherProgram);
  ASSERT_EQ(shownBoxes().size(), 3u);
  EXPECT_EQ(shownBoxes()[1], "Setup: " + sign->devicePath() +
                                 " is in use by another program. Close that program and try "
                                 "again.");
}

TEST_F(DetectionTest, APortProblemIsExplainedInTheLanguageOfCountry) {
  ASSERT_TRUE(platform::writeProfileString("RoravoZe", "Country", "France", "Editor.ini"));
  useCom1("dev/ttyUSB9");
  detect();
  ASSERT_EQ(shownBoxes().size(), 3u);
  EXPECT_EQ(shownBoxes()[1],
            "Setup: dev/ttyUSB9 n'existe pas. L'adaptateur est-il branch\xe9 ? Choisissez le "
            "p\xe9riph\xe9rique du port sur la premi\xe8re page.");
}

}  // namespace
}  // namespace setup_test
