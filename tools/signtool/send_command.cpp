// signtool send preview N | all | time-format [--yes]: what the editor's
// preview and send-all buttons and its start-up time-format packet do, sent
// to the sign on the configured COM port after the start-up check that
// query makes. Questions are answered No, or Yes with --yes. The exit status
// is 0 when every packet handed to the link reached its last byte.
//
// Like the buttons, preview and all save the message they start from (N,
// or message 0) to its files before sending.
#include <cstdio>
#include <cstring>

#include "editor/protocol/packets.h"
#include "editor/protocol/send_commands.h"
#include "editor/store/message_files.h"
#include "editor/store/message_list.h"
#include "editor/shell/window_set.h"
#include "platform/headless/headless_windows.h"
#include "tools/signtool/signtool.h"

namespace signtool {
namespace {

enum class Send { preview, all, timeFormat };

int sendUsage() {
  std::fprintf(stderr,
               "usage: signtool [--folder DIR] send preview N [--yes]   (N from 0 to 254)\n"
               "       signtool [--folder DIR] send all [--yes]\n"
               "       signtool [--folder DIR] send time-format\n");
  return kUsage;
}

// The kind and its number; --yes may stand anywhere.
bool parseSendArguments(SignTool& tool, Send& kind, int& number) {
  const char* words[2] = {};
  int count = 0;
  for (int i = 0; i < tool.argc; ++i) {
    if (std::strcmp(tool.argv[i], "--yes") == 0) {
      tool.boxes.answerYes(true);
    } else if (count < 2) {
      words[count++] = tool.argv[i];
    } else {
      return false;
    }
  }
  if (count == 0) return false;
  if (std::strcmp(words[0], "preview") == 0) {
    kind = Send::preview;
    return count == 2 && parseMessageNumber(words[1], number);
  }
  kind = std::strcmp(words[0], "all") == 0 ? Send::all : Send::timeFormat;
  return count == 1 && (kind == Send::all || std::strcmp(words[0], "time-format") == 0);
}

}  // namespace

int sendCommand(SignTool& tool) {
  Send kind = Send::all;
  int number = 0;
  if (!parseSendArguments(tool, kind, number)) return sendUsage();
  if (!loadConfiguration(tool)) return kConfigurationError;
  orvex::Editor& e = tool.editor;
  if (kind == Send::preview && number > orvex::countMessages(e.profile)) {
    // Saving it first would make a new, empty message.
    std::fprintf(stderr, "signtool: message %d does not exist in this folder\n", number);
    return kUsage;
  }
  bool recognised = false;
  if (const int status = startSignLink(tool, recognised); status != kOk) return status;

  // The buttons hand the focus back and repaint the text window; here no
  // one sees either.
  platform::HeadlessWindows windows;
  orvex::WindowSet windowSet(windows);
  windowSet.attach(e);

  switch (kind) {
    case Send::preview:
      orvex::openMessage(e, number, false);
      orvex::previewCommand(e);
      break;
    case Send::all:
      orvex::startEditing(e);
      orvex::sendAllCommand(e);
      break;
    case Send::timeFormat:
      orvex::sendTimeFormat(e);
      break;
  }
  const orvex::SignLink& link = e.signLink;
  if (link.completedTransmissions == 0 || link.failedTransmissions > 0) return kNothingSent;
  std::printf("%d packet%s sent to %s\n", link.completedTransmissions,
              link.completedTransmissions == 1 ? "" : "s", orvex::portName(link.selectedPort));
  return kOk;
}

}  // namespace signtool
