// What the sign holds after the editor's packets, recorded instead of sent:
// the texts come through in the codes of the profile's own protocol, and the
// editor's protocol state, transmitter and port are as they were.
#include "player/sent_messages.h"

#include <gtest/gtest.h>

#include "editor/protocol/recording_transmitter.h"
#include "editor/store/message_files.h"
#include "tests/player/player_rig.h"

namespace player {
namespace {

using protocol_testing::Segment;

struct SentRow {
  const char* name;
  const char* display;
  int mode;
};

const SentRow kSentRows[] = {
    {"RollUpOnAnEightLineSign", "OV8M", 6},
    {"InterlockOnAnEightLineSign", "OV8M", 3},
    {"SlideOnATwoLineSign", "OV2416", 13},
    {"WipeOutOnASignOfProtocolZero", "OV364", 25},
};

struct SentMessages : ::testing::TestWithParam<SentRow> {};

TEST_P(SentMessages, SendAllKeepsTheModeInTheProtocolsOwnCodes) {
  const SentRow& row = GetParam();
  player_testing::PlayerRig rig(row.display);
  orvex::Editor& e = rig.e;
  // Send All sets the sign's clock from the test clock: a day of 0 would
  // make a date block the sign rejects.
  rig.f.clock.local.tm_mday = 1;
  orvex::clearBuffers(e.edit, true);
  protocol_testing::writeMessage(e.edit.store,
                                 {Segment("UP", {.mode = static_cast<std::uint8_t>(row.mode)})});
  e.edit.store.lineJustifyRecord[orvex::kOnOffSlot] = orvex::kMessageOn;
  ASSERT_TRUE(orvex::saveMessageText(e.edit, 0));

  orvex::RecordingTransmitter link;
  e.sign.protocol.transmitter = &link;
  e.edit.settings.comPort = 0;
  const std::uint32_t lastColor = e.sign.protocol.lastColor = 7;
  ASSERT_TRUE(receiveSendAll(e.sign, rig.state));
  EXPECT_EQ(link.count(), 0);  // nothing went to the sign link
  EXPECT_EQ(e.sign.protocol.transmitter, &link);
  EXPECT_EQ(e.edit.settings.comPort, 0);
  EXPECT_EQ(e.sign.protocol.lastColor, lastColor);

  const virtualsign::TextFile& file = virtualsign::textFile(rig.state, 'A');
  ASSERT_TRUE(file.present);
  const SignText text = readSignText(file.text, e.edit.profile);
  ASSERT_FALSE(text.segments.empty());
  EXPECT_EQ(text.segments[0].mode, row.mode);
  EXPECT_EQ(rig.state.runSequence, "A");
}

INSTANTIATE_TEST_SUITE_P(Signs, SentMessages, ::testing::ValuesIn(kSentRows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace player
