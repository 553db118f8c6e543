// signtool send preview N | all | time-format: what the editor's preview and
// send-all buttons and its start-up time-format packet do, sent to the sign
// on the configured COM port after the start-up check that query makes.
//
// A script must be able to trust the result: when the check fails nothing
// is sent (--no-query skips it for a sign that does not answer it), the exit
// status is 0 only when every packet reached its last byte and no box
// reported a problem, and the last line says what happened.
//
// Like the buttons, preview and all save the message they start from (N,
// or message 0) to its files before sending.
#include <cstdio>

#include "editor/app/startup.h"
#include "editor/app/window_set.h"
#include "editor/protocol/packets.h"
#include "editor/protocol/send_commands.h"
#include "editor/store/message_files.h"
#include "editor/store/message_list.h"
#include "platform/program_files.h"
#include "tools/signtool/signtool.h"
#include "tools/signtool/terminal_progress.h"

namespace signtool {
namespace {

enum class Send { preview, all, timeFormat };

struct SendArguments {
  Send kind = Send::all;
  int number = 0;
  bool query = true;
};

int parseSendArguments(SignTool& tool, SendArguments& a) {
  tool.boxes.answerYes(tool.args.flag("--yes"));
  a.query = !tool.args.flag("--no-query");
  const std::string kind = tool.args.takeWord();
  if (kind == "preview") {
    a.kind = Send::preview;
    if (const int status = checkArguments(tool, 1); status != kOk) return status;
    if (!parseMessageNumber(tool.args.words()[0], a.number))
      return notAMessageNumber(tool, tool.args.words()[0]);
    return kOk;
  }
  if (kind == "all") {
    a.kind = Send::all;
  } else if (kind == "time-format") {
    a.kind = Send::timeFormat;
  } else {
    return usageError(tool, kind.empty() ? "send what? preview N, all or time-format"
                                         : "unknown kind of send: " + kind);
  }
  return checkArguments(tool, 0);
}

// Why the start-up check stopped the send, for the last line.
int checkFailed(const SignTool& tool) {
  std::fprintf(stderr,
               "signtool: nothing sent: the sign on %s did not pass the start-up check (%s "
               "above); --no-query sends without it\n",
               orvex::portName(tool.editor.edit.settings.comPort),
               tool.boxes.firstProblem().c_str());
  return kNothingSent;
}

void runSend(orvex::Editor& e, const SendArguments& a) {
  switch (a.kind) {
    case Send::preview:
      orvex::openMessage(e.edit, a.number, false);
      orvex::previewCommand(e.sign);
      break;
    case Send::all:
      orvex::startEditing(e.edit);
      orvex::sendAllCommand(e.sign);
      break;
    case Send::timeFormat:
      orvex::sendTimeFormat(e.sign);
      break;
  }
}

// Ctrl-C: the link has closed the port; the last line says how far it got.
int stoppedResult(const orvex::SignLink& link, const TerminalProgress& progress) {
  if (progress.total() == 0) {
    std::fprintf(stderr, "signtool: stopped by Ctrl-C during the query; nothing was sent\n");
  } else {
    std::fprintf(stderr,
                 "signtool: stopped by Ctrl-C after %d of %d bytes; the port is closed and the "
                 "sign got an unfinished packet\n",
                 link.bytesSent, progress.total());
  }
  return kInterrupted;
}

// The last line: what reached the sign, and whether anything went wrong.
int sendResult(const SignTool& tool) {
  const orvex::SignLink& link = tool.editor.sign.signLink;
  const int sent = link.completedTransmissions;
  const int failed = link.failedTransmissions;
  const int problems = tool.boxes.problems();
  if (sent == 0) {
    std::fprintf(stderr, "signtool: nothing sent (%s above)\n",
                 problems > 0 ? tool.boxes.firstProblem().c_str() : "no packet was made");
    return kNothingSent;
  }
  const char* port = orvex::portName(link.selectedPort);
  if (failed > 0) {
    std::fprintf(stderr, "signtool: %d of %d packets sent to %s; the others failed\n", sent,
                 sent + failed, port);
    return kNothingSent;
  }
  if (problems > 0) {
    std::fprintf(stderr, "signtool: %d packet%s sent to %s, but %d box%s reported a problem\n",
                 sent, sent == 1 ? "" : "s", port, problems, problems == 1 ? "" : "es");
    return kNothingSent;
  }
  sayDone(tool, "signtool: %d packet%s sent to %s\n", sent, sent == 1 ? "" : "s", port);
  return kOk;
}

}  // namespace

int sendCommand(SignTool& tool) {
  SendArguments a;
  if (const int status = parseSendArguments(tool, a); status != kOk) return status;
  if (!loadConfiguration(tool)) return kConfigurationError;
  orvex::Editor& e = tool.editor;
  // Saving a message that does not exist first would make a new, empty one.
  if (a.kind == Send::preview)
    if (const int status = requireMessage(tool, a.number); status != kOk) return status;
  TerminalProgress progress(tool.progress, tool.quiet);
  e.sign.signLink.progress = &progress;
  bool recognised = false;
  if (const int status = startSignLink(tool, a.query, recognised); status != kOk) return status;
  if (e.sign.signLink.stopped) return stoppedResult(e.sign.signLink, progress);
  // Without a port or with an unknown protocol nothing was asked: the send
  // commands then say why they send nothing.
  const bool asked = e.edit.settings.comPort != 0 && e.sign.protocol.protocolKind != 3;
  if (a.query && asked && !recognised) return checkFailed(tool);

  // The buttons hand the focus back and repaint the text window: the store
  // notes both, and no window shows them here. A copy without its
  // resources says so as the editor would.
  orvex::loadPanels(e, platform::resourceFolder().c_str());
  runSend(e, a);
  if (e.sign.signLink.stopped) return stoppedResult(e.sign.signLink, progress);
  return sendResult(tool);
}

}  // namespace signtool
