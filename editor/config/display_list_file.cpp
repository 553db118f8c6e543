#include "editor/config/display_list_file.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace orvex {

namespace {

// Lines are at most 199 characters and their line end.
constexpr int kLineCapacity = 202;

// Reads the next line into `line`. A longer line is read to its end and
// comes back empty, so that its tail is never taken for a line of its own.
bool readLine(std::FILE* file, char (&line)[kLineCapacity]) {
  if (std::fgets(line, sizeof line, file) == nullptr) return false;
  if (std::strchr(line, '\n') != nullptr || std::feof(file)) return true;
  for (int c = 0; c != '\n' && c != EOF;) c = std::fgetc(file);
  line[0] = '\0';
  return true;
}

// The display type of a matching line whose key is `key`.
void displayTypeOf(const char* signature, const char* key, const char* name,
                   char (&displayType)[kDisplayTypeCapacity]) {
  if (std::strncmp(signature, "184", 3) == 0) {
    // A key shorter than four characters has no fourth "1".
    std::snprintf(displayType, sizeof displayType, "%s",
                  std::strlen(key) >= 4 && key[3] == '1' ? "3370v" : "3390v");
    return;
  }
  std::size_t length = std::strcspn(name, "\r\n");
  if (length >= sizeof displayType) length = sizeof displayType - 1;
  std::memcpy(displayType, name, length);
  displayType[length] = '\0';
}

}  // namespace

DisplayListAnswer lookUpDisplayType(const char* path, const char* signature,
                                    char (&displayType)[kDisplayTypeCapacity]) {
  std::FILE* file = std::fopen(path, "r");
  if (file == nullptr) return DisplayListAnswer::NoFile;
  char line[kLineCapacity];
  DisplayListAnswer answer = DisplayListAnswer::NotFound;
  while (answer == DisplayListAnswer::NotFound && readLine(file, line)) {
    char* equals = std::strchr(line, '=');
    if (equals == nullptr) continue;
    *equals = '\0';
    const char* key = line;
    const std::size_t shorter = std::min(std::strlen(signature), std::strlen(key));
    if (std::strncmp(signature, key, shorter) != 0) continue;
    displayTypeOf(signature, key, equals + 1, displayType);
    answer = DisplayListAnswer::Found;
  }
  std::fclose(file);
  return answer;
}

}  // namespace orvex
