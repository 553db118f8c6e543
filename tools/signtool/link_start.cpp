#include <cstdio>

#include "editor/protocol/sign_startup.h"
#include "tools/signtool/signtool.h"

namespace signtool {

int startSignLink(SignTool& tool, bool& recognised) {
  if (!orvex::loadSerialLibrary(tool.serialLibrary)) {
    std::fprintf(stderr, "signtool: cannot load the serial port library: %s\n",
                 tool.serialLibrary.failure);
    return kNoSerialLibrary;
  }
  orvex::Editor& e = tool.editor;
  recognised = orvex::startSignProtocol(e, tool.serialLibrary);
  return kOk;
}

}  // namespace signtool
