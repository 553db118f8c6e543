#include "tools/signtool/arguments.h"

#include <cstring>

namespace signtool {

Arguments::Arguments(int argc, char** argv) {
  bool optionsEnded = false;
  for (int i = 0; i < argc; ++i) {
    if (!optionsEnded && std::strcmp(argv[i], "--") == 0) {
      optionsEnded = true;
      continue;
    }
    words_.emplace_back(argv[i]);
    literal_.push_back(optionsEnded);
  }
}

void Arguments::erase(std::size_t i) {
  words_.erase(words_.begin() + static_cast<long>(i));
  literal_.erase(literal_.begin() + static_cast<long>(i));
}

bool Arguments::flag(const char* name, const char* shortName) {
  bool found = false;
  for (std::size_t i = 0; i < words_.size();) {
    if (!literal_[i] && (words_[i] == name || (shortName && words_[i] == shortName))) {
      erase(i);
      found = true;
    } else {
      ++i;
    }
  }
  return found;
}

bool Arguments::value(const char* name, std::string& value) {
  const std::string withEquals = std::string(name) + "=";
  bool found = false;
  for (std::size_t i = 0; i < words_.size();) {
    if (!literal_[i] && words_[i].rfind(withEquals, 0) == 0) {
      value = words_[i].substr(withEquals.size());
      erase(i);
      found = true;
    } else if (!literal_[i] && words_[i] == name) {
      erase(i);
      if (i >= words_.size()) {
        if (error_.empty()) error_ = std::string(name) + " needs a value";
        return false;
      }
      value = words_[i];
      erase(i);
      found = true;
    } else {
      ++i;
    }
  }
  return found;
}

std::string Arguments::unknownOption() const {
  for (std::size_t i = 0; i < words_.size(); ++i)
    if (!literal_[i] && words_[i].size() > 1 && words_[i][0] == '-') return words_[i];
  return "";
}

std::string Arguments::takeWord() {
  for (std::size_t i = 0; i < words_.size(); ++i) {
    if (!literal_[i] && words_[i].size() > 1 && words_[i][0] == '-') continue;
    std::string word = words_[i];
    erase(i);
    return word;
  }
  return "";
}

}  // namespace signtool
