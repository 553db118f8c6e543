// signtool delete N and signtool move N M: the message list changed from a
// script as the editor changes it, with every message's files kept byte for
// byte and all of them renumbered as one step (a file that cannot be read or
// written leaves the list as it was).
#include "editor/store/message_files.h"
#include "editor/store/renumbering.h"
#include "tools/signtool/signtool.h"

namespace signtool {
namespace {

// The message numbers of the command's words, as indexes of existing
// messages; kUsage after saying what is wrong.
int existingMessages(SignTool& tool, std::size_t words, int (&indexes)[2]) {
  if (const int status = checkArguments(tool, words); status != kOk) return status;
  for (std::size_t i = 0; i < words; ++i)
    if (!parseMessageNumber(tool.args.words()[i], indexes[i]))
      return notAMessageNumber(tool, tool.args.words()[i]);
  if (!loadConfiguration(tool)) return kConfigurationError;
  for (std::size_t i = 0; i < words; ++i)
    if (const int status = requireMessage(tool, indexes[i]); status != kOk) return status;
  return kOk;
}

constexpr char kNothingChanged[] = "No file was changed.";

}  // namespace

int deleteCommand(SignTool& tool) {
  int n[2] = {};
  if (const int status = existingMessages(tool, 1, n); status != kOk) return status;
  orvex::EditSession& edit = tool.editor.edit;
  const int last = orvex::countMessages(edit.profile);
  // The message goes to the end of the list and the last number goes.
  if (!orvex::renumberMessages(edit, n[0], last, &orvex::kNoFiles, kNothingChanged))
    return kFailure;
  sayDone(tool, "message %d deleted; %s left\n", shownNumber(n[0]), countOf(last, "message").c_str());
  return kOk;
}

int moveCommand(SignTool& tool) {
  int n[2] = {};
  if (const int status = existingMessages(tool, 2, n); status != kOk) return status;
  if (!orvex::renumberMessages(tool.editor.edit, n[0], n[1], nullptr, kNothingChanged))
    return kFailure;
  sayDone(tool, "message %d is now message %d\n", shownNumber(n[0]), shownNumber(n[1]));
  return kOk;
}

}  // namespace signtool
