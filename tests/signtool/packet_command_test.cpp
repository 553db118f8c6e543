// signtool packet: the packets the editor would send, printed from a folder
// of message files.
#include <gtest/gtest.h>

#include <string>

#include "editor/store/message_files.h"
#include "tests/signtool/refused_arguments.h"
#include "tests/support/editor_fixture.h"
#include "tests/support/run_command.h"

namespace {

using testing_support::CommandRun;

std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// The shipped data with OV364 as the sign, speaking protocol 1, and no COM
// port configured (signtool packet never uses one); message 0 is "HI".
struct PacketCommand : ::testing::Test {
  testing_support::EditorFixture f;
  orvex::EditSession& e = f.editor->edit;

  PacketCommand() {
    testing_support::copyShippedData();
    using testing_support::readFile;
    using testing_support::writeFile;
    writeFile("Editor.ini",
              replaced(replaced(readFile("Editor.ini"), "Display=OV2416", "Display=OV364"), "COM=1",
                       "COM=0"));
    writeFile("OV364.ini", replaced(readFile("OV364.ini"), "Protocol=0", "Protocol=1"));
    f.configureSign(1, 7);
    save(0, "HI");
  }
  void save(int n, const std::string& text) {
    orvex::clearBuffers(e, true);
    std::copy(text.begin(), text.end(), e.store.text);
    e.store.length = static_cast<int>(text.size());
    for (int i = 0; i <= e.store.length; ++i) e.store.pageMode[i] = 2;  // Hold
    ASSERT_TRUE(orvex::saveMessageText(e, n));
  }
  CommandRun signtool(const std::string& arguments) {
    return testing_support::runCommand(std::string(SIGNTOOL_PATH) + " " + arguments);
  }
};

TEST_F(PacketCommand, PreviewPrintsThe47BytePacket) {
  const CommandRun run = signtool("packet preview 1");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(
      run.output,
      "01 01 01 01 01 01 5A 30 30 02 45 24 3F 41 55 30 30 37 39 46 46 30 30 03 02 41 3F 1B 30 "
      "62 1C 31 07 30 1A 33 17 48 49 03 02 45 2E 54 55 3F 04\n47 bytes\n");
}

TEST_F(PacketCommand, SendAllAtAFixedTimePrintsThe90BytePacket) {
  const CommandRun run = signtool("packet send-all --at 1999-06-15T12:30");
  EXPECT_EQ(run.status, 0);
  // The shipped settings choose the 24-hour clock: "E'M", checksum 00BE.
  EXPECT_EQ(
      run.output,
      "01 5A 30 30 02 45 24 41 41 55 30 30 37 39 46 46 30 30 03 30 33 30 31 02 45 20 31 32 33 "
      "30 03 30 31 33 30 02 45 27 4D 03 30 30 42 45 02 45 3B 30 36 31 35 39 39 03 30 31 43 33 "
      "02 41 41 1B 30 62 1C 31 07 30 1A 33 17 48 49 03 30 32 41 44 02 45 2E 54 55 41 03 30 31 "
      "36 32 04\n90 bytes\n");
}

TEST_F(PacketCommand, BoxesGoToStandardErrorAndThePacketIsStillPrinted) {
  save(1, std::string(700, 'A'));
  const CommandRun run =
      testing_support::runCommand("(" SIGNTOOL_PATH " packet send-all > printed.txt)");
  EXPECT_EQ(run.status, 3);  // the box reported a problem
  EXPECT_EQ(run.output, "Error # 5: Too many characters in message  1\n");
  const std::string printed = testing_support::readFile("printed.txt");
  const std::size_t lineEnd = printed.find('\n');
  ASSERT_NE(lineEnd, std::string::npos);
  EXPECT_EQ(printed.substr(0, 21), "01 5A 30 30 02 45 24 ");
  EXPECT_EQ(printed.substr(lineEnd + 1), std::to_string((lineEnd + 1) / 3) + " bytes\n");
}

TEST_F(PacketCommand, PacketTooLargeToSendPrintsNothing) {
  for (int n = 0; n < 66; ++n) save(n, std::string(990, 'A'));
  const CommandRun run =
      testing_support::runCommand("(" SIGNTOOL_PATH " packet send-all > printed.txt)");
  EXPECT_EQ(run.status, 3);
  EXPECT_NE(run.output.find("Error # 6: Too much data to send to display "), std::string::npos)
      << run.output;
  EXPECT_EQ(testing_support::readFile("printed.txt"), "");
}

TEST_F(PacketCommand, TimeFormatPacketFollowsEditorIni) {
  const CommandRun run = signtool("packet time-format");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.output, "01 01 01 01 01 01 5A 30 30 02 45 27 4D 04\n14 bytes\n");
}

TEST_F(PacketCommand, MalformedArgumentsSayWhatIsWrongAndExitWithTwo) {
  signtool_testing::expectRefused(
      "",
      {{"packet", "which packet? preview N, send-all or time-format"},
       {"packet preview", "missing argument"},
       {"packet preview 256", "not a message number (1 to 255): 256"},
       {"packet preview 0", "not a message number (1 to 255): 0"},
       {"packet preview 2", "message 2 does not exist: the folder has only message 1"},
       {"packet resend", "unknown packet: resend"},
       {"packet send-all --at 1999-13-01T00:00", "--at 1999-13-01T00:00: month 13 is not 1 to 12"},
       {"packet send-all --at 1999-06-15T24:00", "--at 1999-06-15T24:00: hour 24 is not 0 to 23"},
       {"packet send-all --at 1999-06-15", "--at 1999-06-15: not of the form YYYY-MM-DDTHH:MM"},
       {"packet send-all --at 1999-06-15 12:30", "unexpected argument 12:30"},
       {"packet send-all --at", "--at needs a value"},
       {"packet time-format 1", "unexpected argument 1"},
       {"packet time-format --at 1999-06-15T12:30", "--at belongs to packet send-all"},
       {"packet send-all --fast", "unknown option --fast"}});
}

TEST_F(PacketCommand, OptionsMayFollowTheCommandAndTakeTheirValueAfterAnEqualsSign) {
  save(0, "HI");
  const CommandRun before = signtool("--folder=. packet send-all --at 1999-06-15T12:30");
  const CommandRun after = signtool("packet send-all --at=1999-06-15T12:30 --folder .");
  EXPECT_EQ(before.status, 0) << before.output;
  EXPECT_EQ(after.output, before.output);
}

}  // namespace
