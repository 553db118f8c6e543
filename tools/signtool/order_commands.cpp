// signtool delete N and signtool move N M: the message list changed from a
// script as the editor changes it (message_order.h), with every other
// message's files kept byte for byte.
#include <cstdio>

#include "editor/store/message_files.h"
#include "tools/signtool/message_order.h"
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

int changeFailed(const std::string& problem) {
  std::fprintf(stderr,
               "signtool: %s; the change stopped there (signtool list shows where the messages "
               "stand)\n",
               problem.c_str());
  return kFailure;
}

}  // namespace

int deleteCommand(SignTool& tool) {
  int n[2] = {};
  if (const int status = existingMessages(tool, 1, n); status != kOk) return status;
  const orvex::DisplayProfile& profile = tool.editor.edit.profile;
  const int count = orvex::countMessages(profile) + 1;
  if (const std::string problem = deleteMessageFiles(profile, n[0], count); !problem.empty())
    return changeFailed(problem);
  sayDone(tool, "message %d deleted; %s left\n", shownNumber(n[0]),
          countOf(count - 1, "message").c_str());
  return kOk;
}

int moveCommand(SignTool& tool) {
  int n[2] = {};
  if (const int status = existingMessages(tool, 2, n); status != kOk) return status;
  const orvex::DisplayProfile& profile = tool.editor.edit.profile;
  const int count = orvex::countMessages(profile) + 1;
  if (const std::string problem = moveMessageFiles(profile, n[0], n[1], count); !problem.empty())
    return changeFailed(problem);
  sayDone(tool, "message %d is now message %d\n", shownNumber(n[0]), shownNumber(n[1]));
  return kOk;
}

}  // namespace signtool
