#pragma once
// The editor's own texts in five languages, as Windows-1252 bytes.

namespace orvex {

// Language letters: 'F' French, 'G' German, 'I' Italian, 'S' Spanish; any
// other letter means English.
constexpr char kEnglish = 'U';

constexpr int kLanguageCount = 5;
constexpr int kFatalTextCount = 7;
constexpr int kInfoTextCount = 33;
constexpr int kCommErrorTextCount = 10;
constexpr int kProgressTextCount = 3;

// The texts of the send progress window: its title, and the printf formats
// of its two lines.
constexpr int kProgressTitle = 0;
constexpr int kProgressBytes = 1;  // %d bytes sent, %d in all
constexpr int kProgressLeft = 2;   // %d seconds left

// The column of a language letter in a table of the five languages
// (English, French, German, Italian, Spanish); anything unknown is English.
int languageColumn(char language);

// A lookup outside a table gives its entry 0. Fatal texts exist in English only.
const char* fatalText(int index);
const char* infoText(char language, int index);
const char* commErrorText(char language, int index);
const char* progressText(char language, int index);

}  // namespace orvex
