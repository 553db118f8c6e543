#pragma once
// The utility speaks the language of the editor: the first letter of
// Country in Editor.ini, "F" French, "G" German, "I" Italian, "S" Spanish,
// English for anything else (upper case only, as the editor compares it).
// Its titles, labels, buttons and boxes are looked up by their English text.
#include <string>
#include <vector>

#include "platform/dialogs.h"

namespace orvex::setup {

// The language letter from Country in Editor.ini; 'U' (English) when it
// names none of the other four.
char setupLanguage();

// `english` in `language` (Windows-1252), or `english` itself when it has
// no translation or the language is English. A page title keeps its leading
// blanks and its version behind the words.
std::string localised(const char* english, char language);

// A page with its title and every control's text in `language`. Holds the
// texts it points to, so it lives as long as the dialog made from it.
class LocalisedPage {
 public:
  LocalisedPage(const platform::DialogTemplate& page, char language);
  LocalisedPage(const LocalisedPage&) = delete;
  LocalisedPage& operator=(const LocalisedPage&) = delete;
  const platform::DialogTemplate& page() const { return page_; }

 private:
  std::string title_;
  std::vector<std::string> texts_;
  std::vector<platform::ControlTemplate> controls_;
  platform::DialogTemplate page_;
};

}  // namespace orvex::setup
