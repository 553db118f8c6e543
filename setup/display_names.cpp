#include "setup/display_names.h"

#include <strings.h>

#include <cstring>

namespace orvex::setup {

namespace {

constexpr char kProfileSuffix[] = ".ini";
constexpr int kSuffixLength = sizeof kProfileSuffix - 1;

bool opensAsItIsWritten(const char* stem, int length) {
  if (length == 0 || stem[0] == ' ' || stem[length - 1] == ' ') return false;
  for (int i = 0; i < length; ++i)
    if (static_cast<unsigned char>(stem[i]) < 0x20) return false;
  return true;
}

}  // namespace

bool offeredDisplayName(const char* fileName, char (&name)[kDisplayNameCapacity]) {
  const int length = static_cast<int>(std::strlen(fileName));
  // The editor adds ".ini" in lower case: Q12.INI is no file it opens.
  if (length <= kSuffixLength ||
      std::strcmp(fileName + length - kSuffixLength, kProfileSuffix) != 0)
    return false;
  if (strcasecmp(fileName, "editor.ini") == 0 || strcasecmp(fileName, "displist.ini") == 0)
    return false;
  const int stemLength = length - kSuffixLength;
  if (stemLength >= kDisplayNameCapacity || !opensAsItIsWritten(fileName, stemLength)) return false;
  std::memcpy(name, fileName, static_cast<std::size_t>(stemLength));
  name[stemLength] = '\0';
  return true;
}

bool beginsWithIgnoringCase(const char* text, const char* prefix) {
  return strncasecmp(text, prefix, std::strlen(prefix)) == 0;
}

}  // namespace orvex::setup
