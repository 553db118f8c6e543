#include <cstdlib>

#include "editor/store/message_files.h"
#include "tools/signtool/signtool.h"

namespace signtool {

bool loadConfiguration(SignTool& tool) {
  orvex::Editor& e = tool.editor;
  char country = 0;
  if (!orvex::loadSettings(e.boxes, e.settings, e.profile, e.comPort, country)) return false;
  orvex::buildTimeDateSamples(e.settings);
  e.boxes.setLanguage(country);
  e.metrics = orvex::computeLayoutMetrics(e.profile);
  orvex::removeInterruptedSaves();
  return true;
}

bool parseMessageNumber(const char* text, int& number) {
  if (!text || !*text) return false;
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  if (*end != 0 || value < 0 || value >= orvex::kMaxMessages) return false;
  number = static_cast<int>(value);
  return true;
}

}  // namespace signtool
