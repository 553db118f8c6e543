// signtool query: the editor's start-up check of the sign on the configured
// COM port. The boxes it raises are printed; the exit status is 0 only when
// the sign answered with the profile's signature.
#include <cstdio>

#include "editor/protocol/sign_link.h"
#include "tools/signtool/signtool.h"
#include "tools/signtool/terminal_progress.h"

namespace signtool {

int queryCommand(SignTool& tool) {
  if (const int status = checkArguments(tool, 0); status != kOk) return status;
  if (!loadConfiguration(tool)) return kConfigurationError;
  TerminalProgress progress(tool.progress, tool.quiet);
  tool.editor.sign.signLink.progress = &progress;
  bool recognised = false;
  if (const int status = startSignLink(tool, true, recognised); status != kOk) return status;
  if (tool.editor.sign.signLink.stopped) {
    std::fprintf(stderr, "signtool: stopped by Ctrl-C during the query\n");
    return kInterrupted;
  }
  const orvex::Editor& e = tool.editor;
  // The start-up asks nothing in these two cases, and says nothing either.
  if (e.edit.settings.comPort == 0) {
    std::fprintf(stderr, "signtool: no COM port is configured (COM = 0 in Editor.ini)\n");
  } else if (e.sign.protocol.protocolKind == 3) {  // any profile value other than 0, 1, 2
    std::fprintf(stderr,
                 "signtool: the display profile's protocol %d is not one the editor knows\n",
                 e.edit.profile.protocol);
  }
  if (!recognised) {
    std::fprintf(stderr, "signtool: the sign on %s was not recognised\n",
                 orvex::portName(e.edit.settings.comPort));
    return kNothingSent;
  }
  sayDone(tool, "%s: the sign answered as a %s (signature %s)\n",
          orvex::portName(e.edit.settings.comPort), e.edit.settings.displayName, e.edit.profile.signature);
  return kOk;
}

}  // namespace signtool
