// Real Qt key events become the messages the programs read everywhere:
// Windows virtual-key codes for key-down and key-up, Windows-1252 codes for
// the characters, nothing for a character Windows-1252 cannot hold.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QWidget>

#include "tests/qt/qt_windows_fixture.h"

namespace platform {
namespace {

using ::testing::ElementsAre;
using QtKeysTest = testing_support::QtWindowsTest;

struct KeyRow {
  const char* name;  // the fault the row catches
  int key;
  Qt::KeyboardModifiers held;
  const char* text;  // UTF-8, as the keyboard gives it
  std::vector<std::string> expected;
};

TEST_F(QtKeysTest, KeyEventsBecomeVirtualKeysAndWindows1252Characters) {
  const KeyRow rows[] = {
      {"LetterIsItsUpperCaseCodeAndTypesLowerCase",
       Qt::Key_A,
       Qt::NoModifier,
       "a",
       {"w1 key-down 65", "w1 character 97", "w1 key-up 65"}},
      {"ShiftedLetterKeepsItsKeyAndTypesUpperCase",
       Qt::Key_A,
       Qt::ShiftModifier,
       "A",
       {"w1 key-down 65", "w1 character 65", "w1 key-up 65"}},
      {"DigitIsItsAsciiCode",
       Qt::Key_7,
       Qt::NoModifier,
       "7",
       {"w1 key-down 55", "w1 character 55", "w1 key-up 55"}},
      {"ShiftAloneIsAKeyWithoutCharacter",
       Qt::Key_Shift,
       Qt::ShiftModifier,
       "",
       {"w1 key-down 16", "w1 key-up 16"}},
      {"ControlAloneIsAKeyWithoutCharacter",
       Qt::Key_Control,
       Qt::ControlModifier,
       "",
       {"w1 key-down 17", "w1 key-up 17"}},
      {"ControlWithALetterTypesItsControlCode",
       Qt::Key_V,
       Qt::ControlModifier,
       "\x16",
       {"w1 key-down 86", "w1 character 22", "w1 key-up 86"}},
      {"LeftArrow", Qt::Key_Left, Qt::NoModifier, "", {"w1 key-down 37", "w1 key-up 37"}},
      {"UpArrow", Qt::Key_Up, Qt::NoModifier, "", {"w1 key-down 38", "w1 key-up 38"}},
      {"RightArrow", Qt::Key_Right, Qt::NoModifier, "", {"w1 key-down 39", "w1 key-up 39"}},
      {"DownArrow", Qt::Key_Down, Qt::NoModifier, "", {"w1 key-down 40", "w1 key-up 40"}},
      {"PageUp", Qt::Key_PageUp, Qt::NoModifier, "", {"w1 key-down 33", "w1 key-up 33"}},
      {"PageDown", Qt::Key_PageDown, Qt::NoModifier, "", {"w1 key-down 34", "w1 key-up 34"}},
      {"HomeAndEndLieBetweenThePageKeysAndTheArrows",
       Qt::Key_Home,
       Qt::NoModifier,
       "",
       {"w1 key-down 36", "w1 key-up 36"}},
      {"DeleteTypesNoCharacterThoughTheKeyboardGivesOne",
       Qt::Key_Delete,
       Qt::NoModifier,
       "\x7f",
       {"w1 key-down 46", "w1 key-up 46"}},
      {"EnterTypesCarriageReturn",
       Qt::Key_Return,
       Qt::NoModifier,
       "\r",
       {"w1 key-down 13", "w1 character 13", "w1 key-up 13"}},
      {"KeypadEnterIsEnter",
       Qt::Key_Enter,
       Qt::KeypadModifier,
       "",
       {"w1 key-down 13", "w1 character 13", "w1 key-up 13"}},
      {"BackspaceTypesEight",
       Qt::Key_Backspace,
       Qt::NoModifier,
       "",
       {"w1 key-down 8", "w1 character 8", "w1 key-up 8"}},
      {"EscapeTypesTwentySeven",
       Qt::Key_Escape,
       Qt::NoModifier,
       "",
       {"w1 key-down 27", "w1 character 27", "w1 key-up 27"}},
      {"TabTypesNine",
       Qt::Key_Tab,
       Qt::NoModifier,
       "\t",
       {"w1 key-down 9", "w1 character 9", "w1 key-up 9"}},
      {"ShiftTabIsTabToo",
       Qt::Key_Backtab,
       Qt::ShiftModifier,
       "",
       {"w1 key-down 9", "w1 character 9", "w1 key-up 9"}},
      {"F1", Qt::Key_F1, Qt::NoModifier, "", {"w1 key-down 112", "w1 key-up 112"}},
      {"F11", Qt::Key_F11, Qt::NoModifier, "", {"w1 key-down 122", "w1 key-up 122"}},
      {"F12", Qt::Key_F12, Qt::NoModifier, "", {"w1 key-down 123", "w1 key-up 123"}},
      {"Pause", Qt::Key_Pause, Qt::NoModifier, "", {"w1 key-down 19", "w1 key-up 19"}},
      {"EuroSignIsItsWindows1252CodeNotLatin1",
       Qt::Key_unknown,
       Qt::NoModifier,
       "\u20ac",
       {"w1 character 128"}},
      {"AccentedLetterIsItsWindows1252Code",
       Qt::Key_Eacute,
       Qt::NoModifier,
       "\u00e9",
       {"w1 character 233"}},
      {"CharacterWithoutWindows1252CodeIsIgnored", Qt::Key_unknown, Qt::NoModifier, "\u0101", {}},
      {"AltWithALetterTypesNothing",
       Qt::Key_F,
       Qt::AltModifier,
       "f",
       {"w1 key-down 70", "w1 key-up 70"}},
  };
  const WindowId main = make();
  windows.setFocus(main);
  QWidget* client = windows.clientWidget(main);
  for (const KeyRow& row : rows) {
    takeLog();
    QKeyEvent press(QEvent::KeyPress, row.key, row.held, QString::fromUtf8(row.text));
    QKeyEvent release(QEvent::KeyRelease, row.key, row.held, QString::fromUtf8(row.text));
    QCoreApplication::sendEvent(client, &press);
    QCoreApplication::sendEvent(client, &release);
    EXPECT_EQ(takeLog(), row.expected) << row.name;
  }
}

TEST_F(QtKeysTest, AHeldKeyRepeatsItsKeyDownWithoutKeyUps) {
  const WindowId main = make();
  windows.setFocus(main);
  takeLog();
  QWidget* client = windows.clientWidget(main);
  QKeyEvent first(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
  QKeyEvent repeatUp(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier, QString(), true);
  QKeyEvent repeatDown(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier, QString(), true);
  QKeyEvent last(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier);
  for (QKeyEvent* e : {&first, &repeatUp, &repeatDown, &last})
    QCoreApplication::sendEvent(client, e);
  EXPECT_THAT(takeLog(), ElementsAre("w1 key-down 39", "w1 key-down 39", "w1 key-up 39"));
}

}  // namespace
}  // namespace platform
