#pragma once
// Text between the editor's Windows-1252 and the terminal: output is written
// in the character set of the user's locale (LC_CTYPE), and text typed on the
// command line is read in it. main() sets the locale once.
#include <string>

namespace signtool {

// Adopts the user's locale for the character set; called once at start.
void useTerminalLocale();

// A zero-terminated Windows-1252 text in the terminal's character set; a
// character the terminal cannot show becomes '?'.
std::string terminalText(const char* windows1252);
// A UTF-8 text in the terminal's character set, as terminalText.
std::string terminalTextFromUtf8(const std::string& utf8);

// Text typed in the terminal's character set as Windows-1252; false when a
// character has no Windows-1252 code (`bad` then holds it, in UTF-8).
bool windows1252FromTerminal(const std::string& typed, std::string& out, std::string& bad);

// The columns a UTF-8 text takes on a terminal, one per character (every
// character that signCharacter gives is one column wide).
int terminalColumns(const std::string& utf8);

}  // namespace signtool
