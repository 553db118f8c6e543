#include "editor/config/texts.h"

#include <gtest/gtest.h>

#include <string>

namespace orvex {
namespace {

struct TextRow {
  const char* name;
  char language;
  int index;
  const char* expected;  // Windows-1252 bytes
};

TEST(Texts, InformationTextsAreWindows1252InEveryLanguage) {
  const TextRow rows[] = {
      {"english_caption", 'U', 0, "Info"},
      {"french_accent", 'F', 1, "Voulez vous transf\xe9rer aussi les autres messages ?"},
      {"german_umlaut", 'G', 13,
       "N\xe4"
       "chste Mitteilung"},
      {"german_trailing_blank", 'G', 1, "Auch alle anderen Mitteilungen senden ? "},
      {"italian_grave", 'I', 5, "(Un messaggio \xe8 attivo se l'indicatore ON/OFF \xe8 verde)"},
      {"spanish_tooltip", 'S', 32, "Tamano del texto"},
      {"german_sharp_s", 'G', 32,
       "Schriftgr\xf6\xdf"
       "e"},
      {"french_circumflex_in_header", 'F', 21, "Ent\xeate"},
      {"english_notice_keeps_newline", 'U', 4,
       "All active messages have been sent to your sign.\n"},
      {"lower_case_letter_is_english", 'f', 2, "Press F1 for Help"},
      {"index_beyond_table_is_entry_0", 'U', 40, "Info"},
      {"negative_index_is_entry_0", 'G', -3, "Info"},
  };
  for (const TextRow& row : rows)
    EXPECT_EQ(std::string(infoText(row.language, row.index)), row.expected) << row.name;
}

TEST(Texts, CommunicationErrorsFallBackToTheLanguagesEntryZero) {
  const TextRow rows[] = {
      {"english", 'U', 12, "Error"},
      {"french", 'F', 12, "Erreur"},
      {"german", 'G', 10, "Fehler"},
      {"italian", 'I', 99, "Errore"},
      {"spanish", 'S', 12, "Error"},
      {"french_accent", 'F', 1, "Afficheur non connect\xe9"},
      {"spanish_4", 'S', 4, "Erro in puerto de comunicacion"},
      {"english_5_trailing_blank", 'U', 5, "Too many characters in message "},
      {"italian_9", 'I', 9, "Error 9"},
  };
  for (const TextRow& row : rows)
    EXPECT_EQ(std::string(commErrorText(row.language, row.index)), row.expected) << row.name;
}

TEST(Texts, FatalTextsAreEnglishWithTheirTableEntries) {
  EXPECT_STREQ(fatalText(0), "Fatal Error");
  EXPECT_STREQ(fatalText(3),
               "Configuration utility has not been run\nPlease run it from the start menu of "
               "Orvex Messaging Software");
  EXPECT_STREQ(fatalText(6), "Bad display name");
  EXPECT_STREQ(fatalText(7), "Fatal Error");
}

}  // namespace
}  // namespace orvex
