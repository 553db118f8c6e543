#pragma once
// The words of a command line after the program's name. Options may stand
// anywhere among them, before or after the command, as --name, --name VALUE
// or --name=VALUE; "--" ends the options, and "-" alone is a word (standard
// output, where a file is asked for).
#include <string>
#include <vector>

namespace signtool {

class Arguments {
 public:
  Arguments() = default;
  Arguments(int argc, char** argv);

  // Takes the option `name` (and its short form, when given) wherever it
  // stands; true when it was there.
  bool flag(const char* name, const char* shortName = nullptr);
  // Takes the option `name` and its value; true when it was there. An
  // option without its value is a usage error (see error()).
  bool value(const char* name, std::string& value);

  // The words left once every known option is taken. An option left
  // among them is unknown: unknownOption() names the first.
  const std::vector<std::string>& words() const { return words_; }
  std::string unknownOption() const;

  // The first problem met while taking options, or empty.
  const std::string& error() const { return error_; }

  // Takes the first word (the command's name, its kind); empty when none.
  std::string takeWord();

 private:
  void erase(std::size_t i);

  std::vector<std::string> words_;
  std::vector<bool> literal_;  // a word behind "--": never an option
  std::string error_;
};

}  // namespace signtool
