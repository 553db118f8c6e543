#include <cstdlib>

#include "editor/shell/startup.h"
#include "tools/signtool/signtool.h"

namespace signtool {

bool loadConfiguration(SignTool& tool) { return orvex::loadConfiguration(tool.editor); }

bool parseMessageNumber(const char* text, int& number) {
  if (!text || !*text) return false;
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  if (*end != 0 || value < 0 || value >= orvex::kMaxMessages) return false;
  number = static_cast<int>(value);
  return true;
}

}  // namespace signtool
