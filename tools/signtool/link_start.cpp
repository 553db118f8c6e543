#include <cstdio>

#include "editor/protocol/sign_startup.h"
#include "tools/signtool/signtool.h"

namespace signtool {

int startSignLink(SignTool& tool, bool query, bool& recognised) {
  recognised = false;
  if (!orvex::loadSerialLibrary(tool.serialLibrary)) {
    std::fprintf(stderr, "signtool: cannot load the serial port library: %s\n",
                 tool.serialLibrary.failure);
    return kNoSerialLibrary;
  }
  orvex::Editor& e = tool.editor;
  if (query) {
    recognised = orvex::startSignProtocol(e.sign, tool.serialLibrary);
  } else {
    orvex::startSignProtocolWithoutQuery(e.sign, tool.serialLibrary);
  }
  return kOk;
}

}  // namespace signtool
