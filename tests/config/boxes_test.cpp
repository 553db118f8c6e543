#include "editor/config/boxes.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/headless/headless_message_boxes.h"

namespace orvex {
namespace {

using platform::BoxAnswer;
using platform::BoxButtons;
using platform::BoxIcon;

struct BoxesTest : ::testing::Test {
  platform::HeadlessMessageBoxes service;
  platform::HeadlessProcess process;
  Boxes boxes{service, process};

  const platform::LoggedBox& last() const { return service.log().back(); }
};

TEST_F(BoxesTest, CommErrorShowsTextDetailAndNumberedCaptionInTheLanguage) {
  boxes.setLanguage('S');
  boxes.showCommError(4, "COM 1");
  EXPECT_EQ(last().text, "Erro in puerto de comunicacion\nCOM 1");
  EXPECT_EQ(last().caption, "Error # 4");
  EXPECT_EQ(last().buttons, BoxButtons::Ok);
  EXPECT_EQ(last().icon, BoxIcon::None);

  boxes.setLanguage('G');
  boxes.showCommError(1, nullptr);
  EXPECT_EQ(last().text, "Display nicht angeschlossen");
  EXPECT_EQ(last().caption, "Fehler # 1");
}

TEST_F(BoxesTest, CommErrorNumberPutsTwoBlanksAfterTheTrailingBlankText) {
  boxes.showCommErrorNumber(5, nullptr, 1500);
  EXPECT_EQ(last().text, "Too many characters in message  1500");
  boxes.showCommErrorNumber(5, "msg3", 7);
  EXPECT_EQ(last().text, "Too many characters in message \nmsg3 7");
  EXPECT_EQ(last().caption, "Error # 5");
}

TEST_F(BoxesTest, InfoAnswersTrueOnlyWhenAskedAndAnsweredYes) {
  service.answerNext(BoxAnswer::Yes);
  EXPECT_TRUE(boxes.showInfo(1, nullptr, true));
  EXPECT_EQ(last().buttons, BoxButtons::YesNo);
  EXPECT_EQ(last().caption, "Info # 1");
  EXPECT_EQ(last().text, "Send all other messages ?");

  service.answerNext(BoxAnswer::No);
  EXPECT_FALSE(boxes.showInfo(1, nullptr, true));

  EXPECT_FALSE(boxes.showInfo(9, nullptr, false));
  EXPECT_EQ(last().buttons, BoxButtons::Ok);
  EXPECT_EQ(last().text, "Communication to display failure\nCheck your connection");

  boxes.showInfo(4, boxes.infoText(5), false);
  EXPECT_EQ(last().text,
            "All active messages have been sent to your sign.\n\n(A message is active only if its "
            "On/Off light is green).");
}

TEST_F(BoxesTest, FatalErrorIsEnglishWithStopIconAndEndsWithStatusZero) {
  boxes.setLanguage('S');
  boxes.showFatalError(3, "File: ./Editor.ini\nSection: RoravoZe\nField: Display");
  EXPECT_EQ(last().caption, "Fatal Error # 3");
  EXPECT_EQ(last().text,
            "Configuration utility has not been run\nPlease run it from the start menu of Orvex "
            "Messaging Software\nFile: ./Editor.ini\nSection: RoravoZe\nField: Display");
  EXPECT_EQ(last().icon, BoxIcon::Stop);
  EXPECT_TRUE(process.ended());
  EXPECT_EQ(process.status(), 0);
  EXPECT_TRUE(boxes.fatalErrorShown());
}

TEST_F(BoxesTest, MaintenanceBoxes) {
  boxes.showMaintenanceNumber("Attribute", 12);
  EXPECT_EQ(last().text, "Attribute : 12");
  EXPECT_EQ(last().caption, "Maintenance");

  boxes.showMaintenanceNumbers("len, nbcar", 5, 3);
  EXPECT_EQ(last().text, "len, nbcar : 5 : 3");

  const std::string longText(120, 'x');
  boxes.showMaintenanceNumbers(longText.c_str(), -1, 2);
  EXPECT_EQ(last().text, std::string(90, 'x') + " : -1 : 2");
}

TEST_F(BoxesTest, GlyphIndexReportsOnlyUnexpectedControlCodes) {
  const struct {
    int code;
    int glyph;
    bool reported;
  } rows[] = {{65, 33, false},  {32, 0, false},  {255, 223, false}, {13, 255, false},
              {12, 255, false}, {0, 255, false}, {9, 255, true},    {31, 255, true}};
  for (const auto& row : rows) {
    service.clearLog();
    EXPECT_EQ(glyphIndex(boxes, row.code), row.glyph) << row.code;
    EXPECT_EQ(service.log().size(), row.reported ? 1u : 0u) << row.code;
  }
  glyphIndex(boxes, 9);
  EXPECT_EQ(last().text, "Internal message : -23");
}

TEST(IsBreak, OnlySoftAndHardBreaks) {
  for (int c = 0; c < 256; ++c)
    EXPECT_EQ(isBreak(static_cast<unsigned char>(c)), c == 12 || c == 13) << c;
}

}  // namespace
}  // namespace orvex
