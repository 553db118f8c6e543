#include "editor/store/editing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/protocol/text_encoder.h"
#include "editor/store/line_breaking.h"
#include "tests/store/editing_fixture.h"

namespace orvex {
namespace {

using testing_support::EditingFixture;
using testing_support::kOneLineSign;
using testing_support::kTwoLineSign;

constexpr char kCr = '\r';

// One user action on a text: keys typed at a caret, what the text and the
// caret are afterwards. Marks give field marks ("." plain), as the message
// dump shows them.
struct KeyCase {
  const char* name;
  std::string text;
  std::string marks;  // empty: all plain
  int caret;
  std::vector<int> keys;
  std::string expectText;
  int expectCaret;
  int penFont = 1;
};

void setMarks(MessageStore& s, const std::string& marks) {
  for (std::size_t i = 0; i < marks.size(); ++i)
    s.fieldMark[i] = marks[i] == '.' ? 0 : static_cast<std::uint8_t>(marks[i]);
}

const KeyCase kKeyCases[] = {
    {"LowerCaseBecomesCapitalInFontZero", "", "", 0, {'a'}, "A", 1, 0},
    {"FontOneKeepsLowerCase", "", "", 0, {'a'}, "a", 1},
    {"TypedPlaceholderCodeIsRefused", "AB", "", 1, {254}, "AB", 1},
    {"TabAndCtrlLAreIgnored", "AB", "", 1, {9, 12}, "AB", 1},
    {"CodeZeroIsIgnored", "AB", "", 1, {0}, "AB", 1},
    // Esc and Ctrl+\ ] ^ _ have no glyph; stored, they would reach the sign
    // as its ESC and colour control bytes.
    {"EscAndCodes28To31AreIgnored", "AB", "", 1, {27, 28, 29, 30, 31}, "AB", 1},
    {"EnterSplitsTheLine", "ABCD", "", 2, {kKeyEnter}, "AB\rCD", 3},
    {"BackspaceRemovesTheCharacterBeforeTheCaret", "ABC", "", 2, {kKeyBackspace}, "AC", 1},
    {"DeleteRemovesTheCharacterAtTheCaret", "ABC", "", 1, {kKeyDelete}, "AC", 1},
    {"DeleteAtTheEndOfATextChangesNothing", "ABC", "", 3, {kKeyDelete}, "ABC", 3},
    {"Code255GoesWithTheCharacterBehindIt",
     "A\xFF"
     "BC",
     "",
     1,
     {kKeyDelete},
     "AC",
     1},
    {"Code255AtTheEndGoesAlone", "A\xFF", "", 1, {kKeyDelete}, "A", 1},
    {"UpFromTheSecondLineStopsInFrontOfItsBreak", "AB\rCD", "", 4, {kKeyUp}, "AB\rCD", 2},
    {"UpOnTheFirstLineGoesToZero", "ABC", "", 2, {kKeyUp}, "ABC", 0},
    {"HomeGoesToTheLineStart", "AB\rCD", "", 4, {kKeyHome}, "AB\rCD", 3},
    {"EndGoesToTheLineEnd", "AB\rCD", "", 3, {kKeyEnd}, "AB\rCD", 5},
    {"EndOnTheFirstLineStopsAtItsBreak", "AB\rCD", "", 1, {kKeyEnd}, "AB\rCD", 2},
    {"DownGoesToTheBreakClosingTheLine", "AB\r", "", 0, {kKeyDown}, "AB\r", 2},
    {"DownOnTheLastLineGoesToTheEnd", "AB\rCD", "", 3, {kKeyDown}, "AB\rCD", 5},
    {"CtrlZTwiceIsNoUndo", "AB", "", 2, {'C', kKeyUndo, kKeyUndo}, "ABC", 3},
    {"CtrlZUndoesTheLastCharacter", "AB", "", 2, {'C', 'D', kKeyUndo}, "ABC", 3},
    {"TypingInsideATimeFieldIsRefused", "AT 10:30 PM", "...11111111", 5, {'X'}, "AT 10:30 PM", 5},
    {"TypingInFrontOfAFieldIsAllowed", "AT 10:30 PM", "...11111111", 3, {'X'}, "AT X 10:30 PM", 4},
    {"DeleteInsideATimeFieldTakesItAndTheSpaceInFront",
     "AT 10:30 PM X",
     "...11111111..",
     5,
     {kKeyDelete},
     "AT X",
     2},
    {"BackspaceBehindATimeFieldTakesItWhole",
     "AT 10:30 PM X",
     "...11111111..",
     11,
     {kKeyBackspace},
     "AT X",
     2},
    {"DeleteOnADateFieldTakesItWhole", "ON 14 12 98.", "...22222222.", 3, {kKeyDelete}, "ON.", 2},
    {"TouchingTimeFieldsGoTogether",
     "A 10:30 PM10:30 PMB",
     "..1111111111111111.",
     4,
     {kKeyDelete},
     "AB",
     1},
    {"CuttingAcrossAFieldEndIsRefused",
     "AT 10:30 PM",
     "...11111111",
     1,
     {kKeyCut},
     "AT 10:30 PM",
     1},
};

class KeyTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyTest, TypedKeysGiveTheTextAndCaret) {
  const KeyCase& c = GetParam();
  EditingFixture x;
  x.setText(c.text, c.caret);
  setMarks(x.s, c.marks);
  x.s.penFont = c.penFont;
  // A cut case selects from the caret into the field.
  if (c.keys[0] == kKeyCut) x.select(c.caret, 5);
  for (int key : c.keys) handleKey(x.e, key);
  EXPECT_EQ(x.text(), c.expectText);
  EXPECT_EQ(x.s.cursor, c.expectCaret);
  EXPECT_EQ(x.s.text[x.s.length], 0);
}

INSTANTIATE_TEST_SUITE_P(Editing, KeyTest, ::testing::ValuesIn(kKeyCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Editing, DeletingCode255ReportsAnInternalMessage) {
  EditingFixture x;
  x.setText(
      "A\xFF"
      "B",
      1);
  x.press(kKeyDelete);
  ASSERT_EQ(x.f.boxes.log().size(), 1u);
  EXPECT_EQ(x.f.boxes.log()[0].caption, "Maintenance");
  EXPECT_NE(x.f.boxes.log()[0].text.find("Internal message"), std::string::npos);
}

TEST(Editing, MovementsAtTheirLimitChangeAndRepaintNothing) {
  struct Row {
    const char* name;
    int caret;
    int key;
  };
  for (const Row& row :
       {Row{"left at 0", 0, kKeyLeft}, Row{"right at the end", 5, kKeyRight},
        Row{"up at 0", 0, kKeyUp}, Row{"down at the end", 5, kKeyDown},
        Row{"page up at 0", 0, kKeyPageUp}, Row{"page down at the end", 5, kKeyPageDown}}) {
    EditingFixture x;
    x.setText("AB\rCD", row.caret);
    x.markPainted();
    x.press(row.key);
    EXPECT_EQ(x.s.cursor, row.caret) << row.name;
    EXPECT_FALSE(x.textWindowRepainted()) << row.name;
  }
}

TEST(Editing, ShiftExtendsTheSelectionAndAMoveWithoutShiftDropsIt) {
  EditingFixture x;
  x.setText("ABCD", 1);
  x.s.shiftHeld = 1;
  x.press(kKeyRight, 2);
  EXPECT_EQ(x.s.selAnchor, 1);
  EXPECT_EQ(x.s.selEnd, 3);
  x.press(kKeyLeft);
  EXPECT_EQ(x.s.selEnd, 2);  // the end follows the caret back
  x.s.shiftHeld = 0;
  x.markPainted();
  x.press(kKeyRight);
  EXPECT_EQ(x.s.selAnchor, 3);
  EXPECT_EQ(x.s.selEnd, 3);
  EXPECT_TRUE(x.textWindow().wholeInvalid || x.textWindow().updates > x.updatesSeen);
}

TEST(Editing, PageDownStepsOverTheLinesTheWindowShows) {
  struct Row {
    const char* name;
    int pageDown, pageUp;
  };
  for (const Row& row : {Row{"the page keys", kKeyPageDown, kKeyPageUp},
                         Row{"their second codes 155 and 170", 155, 170}}) {
    EditingFixture x;
    // A main window 520 pixels high and lines 60 pixels apart: (520 - 150) / 60 = 6 lines.
    std::string t;
    for (int line = 0; line < 10; ++line) t += "A\r";
    x.setText(t, 0);
    x.press(row.pageDown);
    EXPECT_EQ(x.s.cursor, 11) << row.name;  // the break that closes line 5
    x.press(row.pageUp);
    EXPECT_EQ(x.s.cursor, 0) << row.name;
    EXPECT_EQ(x.text(), t) << row.name;
  }
}

TEST(Editing, TheSubstitutionMapAppliesToCharactersAndNavigationCodes) {
  EditingFixture x;
  x.e.settings.characterMap[0] = {196, 142};       // a typed letter to a sign character
  x.e.settings.characterMap[1] = {kKeyLeft, 'L'};  // the Left key now types "L"
  x.setText("AB", 2);
  x.press(196);
  x.press(kKeyLeft);
  EXPECT_EQ(x.text(), "AB\x8EL");
  EXPECT_EQ(x.s.cursor, 4);
}

TEST(Editing, AFullTextTakesNoCharacterNorEnter) {
  EditingFixture x;
  // Lines of 10 characters so that the line breaking keeps the length.
  std::string t;
  while (t.size() + 11 <= static_cast<std::size_t>(kMaxTextLength))
    t += std::string(10, 'I') + "\r";
  t += std::string(kMaxTextLength - t.size(), 'I');
  x.setText(t);
  ASSERT_EQ(x.s.length, kMaxTextLength);
  x.type("X");
  x.press(kKeyEnter);
  EXPECT_EQ(x.text(), t);
  // A paste that would reach 1499 characters does nothing either.
  x.setText(t.substr(0, kMaxTextLength - 2), 0);
  x.select(0, 1);
  x.press(kKeyCopy);
  x.select(0, 0);
  x.press(kKeyPaste);
  EXPECT_EQ(x.s.length, kMaxTextLength - 1);
  x.press(kKeyPaste);
  EXPECT_EQ(x.s.length, kMaxTextLength - 1);
}

TEST(Editing, AHeaderTakesNoMoreThan255Characters) {
  // A sign so wide that 255 narrow letters fit on the header's one line.
  EditingFixture x({1, 16, 600, 2});
  for (int aspect = 0; aspect < kFontAspectCount; ++aspect)
    x.e.fonts.slot[1].advance['I' - 32][aspect] = 1;
  x.s.editingHeader = 1;
  x.setText(std::string(kMaxHeaderLength - 1, 'I'));
  x.select(0, 2);
  x.press(kKeyCopy);
  x.select(x.s.length, x.s.length);
  x.press(kKeyPaste);
  EXPECT_EQ(x.s.length, kMaxHeaderLength - 1);
  x.type("II");
  EXPECT_EQ(x.text(), std::string(kMaxHeaderLength, 'I'));
}

TEST(Editing, ATypedCharacterTakesThePenNotItsNeighbour) {
  EditingFixture x;
  x.setText("AB", 0);
  x.s.colorFlash[0] = 5 | kFlashBit;
  x.s.penColor = 2;
  x.s.penFlash = 0;
  x.s.penMode = 12;
  x.s.penSpeed = 1;
  x.s.penJustify = 1;
  x.press('X');
  EXPECT_EQ(x.s.colorFlash[0], 2);  // in front of a flashing character, it does not flash
  EXPECT_EQ(x.s.pageMode[0], 12);
  EXPECT_EQ(x.s.pageSpeed[0], 1);
  EXPECT_EQ(x.s.lineJustify[0], 1);
}

TEST(Editing, TheCaretMoveShowsThePageModeAndSpeedAtTheCaret) {
  EditingFixture x;
  x.setText("AB\rCD", 0);
  for (int p = 3; p <= 5; ++p) {
    x.s.pageMode[p] = 12;
    x.s.pageSpeed[p] = 5;
  }
  x.press(kKeyDown);
  x.press(kKeyRight);
  EXPECT_EQ(x.s.penMode, 12);
  EXPECT_EQ(x.s.penSpeed, 5);
  EXPECT_EQ(x.view.listValue(ToolbarList::Mode), 12);
  EXPECT_EQ(x.view.listValue(ToolbarList::Speed), 5);
}

// The clipboard: 256 characters at most, survives a change of message.
TEST(Editing, CopyKeepsTheFirst256CharactersAndCutRemovesThoseOnly) {
  EditingFixture x;
  std::string t;
  for (int i = 0; i < 300; ++i) t += static_cast<char>('A' + i % 26);
  for (std::size_t i = 10; i < t.size(); i += 11) t[i] = kCr;
  x.setText(t, 0);
  x.select(0, 300);
  x.press(kKeyCopy);
  EXPECT_EQ(x.s.clipCount, kClipboardSize);
  EXPECT_EQ(x.windows.focus(), x.view.set.mainWindow);
  x.press(kKeyCut);
  EXPECT_EQ(x.s.length, 44);
  EXPECT_EQ(x.text(), t.substr(256));
  EXPECT_EQ(x.s.cursor, 0);
}

TEST(Editing, PastedCharactersArePlainAndKeepTheGapsPageValues) {
  EditingFixture x;
  x.setText("AT 10:30 PM", 0);
  setMarks(x.s, "...11111111");
  x.s.colorFlash[0] = 4 | kFlashBit;
  x.s.font[1] = 5;
  x.select(0, 11);
  x.press(kKeyCopy);
  x.setText("XY", 1);
  x.s.pageMode[1] = 9;
  x.s.pageMode[2] = 7;
  x.press(kKeyPaste);
  EXPECT_EQ(x.text(), "XAT 10:30 PMY");
  EXPECT_EQ(x.marks(), std::string(13, '.'));
  EXPECT_EQ(x.s.colorFlash[1], 4 | kFlashBit);
  EXPECT_EQ(x.s.font[2], 5);
  EXPECT_EQ(x.s.pageMode[1], 9);  // the gap's own values
  EXPECT_EQ(x.s.pageMode[2], 7);
  EXPECT_EQ(x.s.cursor, 12);
}

TEST(Editing, TheClipboardSurvivesAChangeOfMessage) {
  EditingFixture x;
  x.type("HELLO");
  x.select(0, 5);
  x.press(kKeyCopy);
  nextMessage(x.e);
  ASSERT_EQ(x.s.currentMessage, 1);
  x.press(kKeyPaste);
  EXPECT_EQ(x.text(), "HELLO");
}

TEST(Editing, AStaleSelectionBehindTheTextIsNeverCopiedNorRemoved) {
  EditingFixture x;
  x.setText("ABC", 1);
  x.select(1, 40);  // as an undo to a shorter text can leave it
  x.press(kKeyCopy);
  EXPECT_EQ(x.s.clipCount, 2);
  x.press(kKeyCut);
  EXPECT_EQ(x.text(), "ABC");
  x.press(kKeyDelete);
  EXPECT_EQ(x.text(), "ABC");
}

std::string withoutSoftBreaks(std::string t) {
  std::erase(t, '\f');
  return t;
}

// Applying the pen to the selection.
TEST(Editing, ThePenGoesToTheSelectionOnly) {
  struct Row {
    const char* name;
    void (*apply)(EditSession&);
    int penFont, penAspect, penColor, penFlash;
    std::string expectText;
    std::uint8_t expectColorFlash1, expectFont1, expectAspect1, expectFont4;
  };
  // Text "ab", 252, 253, 254 selected from 0 to 4; position 1 starts as
  // colour 3 flashing, font 1, aspect 0. Position 4 is outside the selection.
  const Row rows[] = {
      {"FlashKeepsTheColour", applyFlash, 1, 0, 7, 0, "ab\xFC\xFD\xFE", 3, 1, 0, 1},
      {"ColourKeepsTheFlash", applyColor, 1, 0, 7, 0, "ab\xFC\xFD\xFE", 7 | kFlashBit, 1, 0, 1},
      {"FontZeroRaisesLowerCaseButNot252To254", applyFontAspect, 0, 1, 0, 0, "AB\xFC\xFD\xFE",
       3 | kFlashBit, 0, 1, 1},
      {"FontAllCoversTheWholeTextAndKeepsTheAspect", applyFontAll, 0, 1, 0, 0, "AB\xFC\xFD\xFE",
       3 | kFlashBit, 0, 0, 0},
  };
  for (const Row& row : rows) {
    EditingFixture x;
    x.setText("ab\xFC\xFD\xFE", 0);
    x.s.colorFlash[1] = 3 | kFlashBit;
    x.select(0, 4);
    x.s.penFont = row.penFont;
    x.s.penAspect = row.penAspect;
    x.s.penColor = row.penColor;
    x.s.penFlash = row.penFlash;
    x.markPainted();
    row.apply(x.e);
    // The line breaking puts the wide placeholder behind a soft break.
    EXPECT_EQ(withoutSoftBreaks(x.text()), row.expectText) << row.name;
    EXPECT_EQ(x.s.colorFlash[1], row.expectColorFlash1) << row.name;
    EXPECT_EQ(x.s.font[1], row.expectFont1) << row.name;
    EXPECT_EQ(x.s.aspect[1], row.expectAspect1) << row.name;
    EXPECT_EQ(x.s.font[x.s.length - 1], row.expectFont4) << row.name;
    EXPECT_TRUE(x.textWindow().wholeInvalid) << row.name;
    // One undo gives the text back as it was.
    handleKey(x.e, kKeyUndo);
    EXPECT_EQ(withoutSoftBreaks(x.text()), "ab\xFC\xFD\xFE") << row.name;
  }
}

// Fields.
TEST(Editing, ATimeFieldIsSpelledByItsSampleInNormalAspectWithSpacesAround) {
  EditingFixture x;
  x.type("AT");
  x.s.penAspect = kAspectWide;
  insertTimeField(x.e);
  x.type("X");
  EXPECT_EQ(x.text(), "AT 10:30 PM X");
  EXPECT_EQ(x.marks(), "...11111111..");
  for (int i = 3; i < 11; ++i) EXPECT_EQ(x.s.aspect[i], kAspectNormal) << i;
}

TEST(Editing, OneUndoRemovesAWholeField) {
  EditingFixture x;
  x.type("ON");
  insertDateField(x.e);
  ASSERT_EQ(x.text(), "ON 14 12 98");
  x.press(kKeyUndo);
  EXPECT_EQ(x.text(), "ON");
}

TEST(Editing, AFieldGoesInWholeOrNotAtAll) {
  struct Row {
    const char* name;
    std::string text, marks;
    int caret;
    int length;  // characters to pad the text to, with lines of "I"
    std::string expectMarks;
  };
  const Row rows[] = {
      {"InsideAnotherField", "A 10:30 PM", "..11111111", 4, 0, "..11111111"},
      {"DirectlyInFrontOfAnotherField", "A 10:30 PM", "..11111111", 2, 0, "..22222222.11111111"},
      {"NotEnoughRoomLeft", "A", ".", 1, kMaxTextLength - 7, ""},
  };
  for (const Row& row : rows) {
    EditingFixture x;
    std::string t = row.text;
    while (static_cast<int>(t.size()) < row.length) t += (t.size() % 31 == 30) ? '\r' : 'I';
    x.setText(t, row.caret);
    setMarks(x.s, row.marks);
    insertDateField(x.e);
    if (row.expectMarks.empty()) {
      EXPECT_EQ(x.text(), t) << row.name;
    } else {
      EXPECT_EQ(x.marks(), row.expectMarks) << row.name;
    }
  }
}

// Animations.
struct AnimationCase {
  const char* name;
  testing_support::Sign sign;
  std::string text;
  int caret;
  std::string expectText;  // "@" stands for the placeholder
  std::string expectMarks;
};

const AnimationCase kAnimationCases[] = {
    // The message files keep an animation's code only where a line begins.
    {"MidLineBeginsItsOwnLine", kOneLineSign, "ABCD", 2, "AB\r@\rCD", "...4..."},
    {"AtALineStartTakesNoBreakInFront", kOneLineSign, "AB\rCD", 3, "AB\r@\rCD", "...4..."},
    {"AtTheEndEndsItsLine", kOneLineSign, "AB", 2, "AB\r@\r", "...4."},
    {"InFrontOfAnotherKeepsThatOneAtItsLineStart", kOneLineSign, "@\r", 0, "@\r@\r", "4.4."},
    {"TwoLineMidLineOfAnEvenLine", kTwoLineSign, "ABCD", 2, "AB\r\r@\r\rCD", "..33455.."},
    {"TwoLineOnAnOddLine", kTwoLineSign, "AB\rCD", 5, "AB\rCD\r@\r\r", ".....3455"},
    {"TwoLineAtAnEvenLineStart", kTwoLineSign, "AB\r\r", 4, "AB\r\r@\r\r", "....455"},
};

void PrintTo(const AnimationCase& c, std::ostream* out) { *out << c.name; }
void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.name; }

class AnimationTest : public ::testing::TestWithParam<AnimationCase> {};

std::string shown(const std::string& t) {
  std::string out = t;
  for (char& c : out)
    if (static_cast<unsigned char>(c) == kAnimationPlaceholder) c = '@';
  return out;
}

TEST_P(AnimationTest, ThePlaceholderBeginsALineAndKeepsItsCodeThroughTheFiles) {
  const AnimationCase& c = GetParam();
  EditingFixture x(c.sign);
  std::string t = c.text;
  for (char& ch : t)
    if (ch == '@') ch = static_cast<char>(kAnimationPlaceholder);
  x.setText(t, c.caret);
  if (t[0] == static_cast<char>(kAnimationPlaceholder)) {
    x.s.fieldMark[0] = kAnimationMark;
    x.s.animCode[0] = 'W';
  }
  insertAnimation(x.e, 1);  // "Slot machine", code "9"
  EXPECT_EQ(shown(x.text()), c.expectText);
  EXPECT_EQ(x.marks(), c.expectMarks);
  const int p = static_cast<int>(c.expectMarks.find('4', c.text[0] == '@' ? 0 : 0));
  ASSERT_GE(p, 0);
  EXPECT_EQ(x.s.animCode[p], '9');

  // Saved and loaded back, the code is still there, and the sign is sent it.
  ASSERT_TRUE(saveMessageText(x.e, 0));
  clearBuffers(x.e, false);
  loadMessage(x.e, 0);
  EXPECT_EQ(x.s.animCode[p], '9');
  resetEncoder(x.f.editor->sign.protocol);
  encodeMessage(x.f.editor->sign, 0);
  const EncodedText& out = x.f.editor->sign.protocol.encodedText;
  const std::string sent(reinterpret_cast<const char*>(out.data()), out.storedSize());
  EXPECT_EQ(sent.find('\0'), std::string::npos);
  EXPECT_NE(sent.find("n9"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Editing, AnimationTest, ::testing::ValuesIn(kAnimationCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Editing, AnAnimationInFontZeroKeepsItsPlaceholderCode) {
  EditingFixture x(kOneLineSign);
  x.setText("AB", 2);
  x.s.penFont = 0;  // capitals only: codes above 96 are lowered, but not the placeholder
  insertAnimation(x.e, 1);
  EXPECT_EQ(shown(x.text()), "AB\r@\r");
}

TEST(Editing, OneUndoRemovesAWholeAnimation) {
  EditingFixture x(kTwoLineSign);
  x.type("ABCD");
  x.press(kKeyLeft, 2);
  handleKey(x.e, kKeyRight);  // a fresh undo copy of "ABCD"
  insertAnimation(x.e, 0);
  x.press(kKeyUndo);
  EXPECT_EQ(x.text(), "ABCD");
}

TEST(Editing, EditsThatWouldMoveAnAnimationOffItsLineStartAreRefused) {
  struct Row {
    const char* name;
    int caret;
    std::vector<int> keys;
    std::string expectText;
  };
  // "AB", break, placeholder, break, "CD" on a one-line sign.
  const Row rows[] = {
      {"TypingInFrontOfIt", 3, {'X'}, "AB\r@\rCD"},
      {"DeletingTheBreakInFrontOfIt", 2, {kKeyDelete}, "AB\r@\rCD"},
      {"BackspaceFromItsLineStart", 3, {kKeyBackspace}, "AB\r@\rCD"},
      {"EnterInFrontOfItMovesItDown", 3, {kKeyEnter}, "AB\r\r@\rCD"},
      {"DeletingItIsAllowed", 3, {kKeyDelete}, "AB\r\rCD"},
  };
  for (const Row& row : rows) {
    EditingFixture x;
    x.setText("ABCD", 2);
    insertAnimation(x.e, 0);
    x.s.cursor = row.caret;
    for (int key : row.keys) handleKey(x.e, key);
    EXPECT_EQ(shown(x.text()), row.expectText) << row.name;
  }
  // A cut that ends in front of it and begins inside a line.
  EditingFixture x;
  x.setText("ABCD", 2);
  insertAnimation(x.e, 0);
  x.select(1, 3);
  x.press(kKeyCut);
  EXPECT_EQ(shown(x.text()), "AB\r@\rCD");
}

TEST(Editing, TwoLineStateRefusesTypingBehindThePlaceholderButNotEnter) {
  EditingFixture x(kTwoLineSign);
  insertAnimation(x.e, 0);
  ASSERT_EQ(shown(x.text()), "@\r\r");
  x.s.cursor = 1;
  x.type("X");
  EXPECT_EQ(shown(x.text()), "@\r\r");
  EXPECT_FALSE(x.view.modeListEnabled());  // no mode for an animation's page
  // Delete on any of its characters takes the whole group.
  x.press(kKeyDelete);
  EXPECT_EQ(x.text(), "");
}

// The position of the n-th animation placeholder, -1 when there is none.
int placeholderAt(const MessageStore& s, int n = 0) {
  for (int p = 0; p < s.length; ++p)
    if (s.text[p] == kAnimationPlaceholder && n-- == 0) return p;
  return -1;
}

TEST(Editing, NothingButEnterGoesRightBehindAPlaceholder) {
  struct Row {
    const char* name;
    testing_support::Sign sign;
    int key;
    bool goesIn;
  };
  const Row rows[] = {
      {"TypingOnAOneLineSign", kOneLineSign, 'X', false},
      {"PastingOnAOneLineSign", kOneLineSign, kKeyPaste, false},
      {"EnterOnAOneLineSign", kOneLineSign, kKeyEnter, true},
      {"TypingOnATwoLineSign", kTwoLineSign, 'X', false},
      {"EnterOnATwoLineSign", kTwoLineSign, kKeyEnter, true},
  };
  for (const Row& row : rows) {
    EditingFixture x(row.sign);
    x.setText("XY", 2);
    x.select(0, 1);
    x.press(kKeyCopy);
    x.s.cursor = 2;
    insertAnimation(x.e, 0);
    const int p = placeholderAt(x.s);
    const int length = x.s.length;
    x.s.selAnchor = x.s.selEnd = x.s.cursor = p + 1;
    x.press(row.key);
    EXPECT_EQ(x.s.length > length, row.goesIn) << row.name;
    EXPECT_TRUE(isBreak(x.s.text[p + 1])) << row.name;
  }
}

TEST(Editing, TypingOverASelectionLeavesNoCharacterRightBehindAPlaceholder) {
  // "AB", break, placeholder, two breaks, "CD": the first break behind the
  // placeholder is selected with the caret behind it, where typing is free.
  // On an eight-line sign the placeholder leaves room on its line, so no
  // soft break comes between it and what is typed.
  EditingFixture x({2, 8, 80, 1});
  x.setText("ABCD", 2);
  insertAnimation(x.e, 0);
  x.s.cursor = 5;
  x.press(kKeyEnter);
  ASSERT_EQ(shown(x.text()), "AB\r@\r\rCD");
  x.select(4, 5);
  x.s.cursor = 5;
  x.type("X");
  const int p = placeholderAt(x.s);
  ASSERT_GE(p, 0);
  EXPECT_TRUE(isBreak(x.s.text[p + 1])) << shown(x.text());
}

TEST(Editing, RemovalsThatWouldSplitAnAnimationsPageAreRefused) {
  struct Row {
    const char* name;
    int from, to;  // the selection, relative to the placeholder
    bool removed;
  };
  // Two-line sign: "AB", an empty line, the placeholder with its two breaks, "CD".
  const Row rows[] = {
      {"FromItsFirstBreakBehind", 1, 3, false},
      {"FromBetweenItsBreaksToTheEnd", 2, 5, false},
      {"ItsWholeGroup", 0, 3, true},
      {"TheTextBehindIt", 3, 5, true},
  };
  for (const Row& row : rows) {
    EditingFixture x(kTwoLineSign);
    x.setText("AB\r\rCD", 4);
    insertAnimation(x.e, 0);
    const int p = placeholderAt(x.s);
    ASSERT_EQ(shown(x.text()), "AB\r\r@\r\rCD");
    x.select(p + row.from, p + row.to);
    x.press(kKeyDelete);
    EXPECT_EQ(shown(x.text()) != "AB\r\r@\r\rCD", row.removed)
        << row.name << ": " << shown(x.text());
    const int q = placeholderAt(x.s);
    if (q >= 0) {
      EXPECT_TRUE(isBreak(x.s.text[q + 1]) && isBreak(x.s.text[q + 2])) << row.name;
    }
  }
}

TEST(Editing, ARotateModeOverAnAnimationKeepsTheBreaksAroundIt) {
  EditingFixture x;
  x.setText("AB CD", 2);
  insertAnimation(x.e, 0);
  ASSERT_EQ(shown(x.text()), "AB\r@\r CD");
  x.s.cursor = 0;
  x.select(0, x.s.length);
  x.s.penMode = 4;  // "Rotate s."
  setPageMode(x.e, 0);
  EXPECT_EQ(shown(x.text()), "AB\r@\r CD");
}

TEST(Editing, AWordThatMovesOnInFrontOfAnAnimationKeepsItOnAnEvenLine) {
  EditingFixture x(kTwoLineSign);
  x.type("WORD");
  insertAnimation(x.e, 0);
  // Lengthen the first line with fields, each inserted with a single line
  // breaking pass, until its last word has to move to the next line.
  x.s.cursor = 0;
  for (int i = 0; i < 6; ++i) {
    insertTimeField(x.e);
    const int p = placeholderAt(x.s);
    ASSERT_GE(p, 0);
    ASSERT_EQ(lineOf(x.s, p) % 2, 0) << i << ": " << shown(x.text());
    ASSERT_TRUE(isBreak(x.s.text[p + 1]) && isBreak(x.s.text[p + 2])) << i;
  }
  EXPECT_GT(lineOf(x.s, placeholderAt(x.s)), 2);  // lines did come in front of it
}

TEST(Editing, AFieldAtTheEndOfAFullLineStaysWholeAndGainsNoSpaces) {
  // For every way of filling the line in front of the field, the line
  // breaking settles: further passes change nothing, and the field is whole.
  for (int fill = 0; fill < 40; ++fill) {
    EditingFixture x({1, 7, 32, 1});
    x.type(std::string(fill, 'I'));
    insertTimeField(x.e);
    x.type("X");
    const std::string settled = x.text();
    for (int i = 0; i < 3; ++i) x.press(kKeyLeft);
    for (int i = 0; i < 3; ++i) x.press(kKeyRight);
    EXPECT_EQ(x.text(), settled) << fill;
    const std::size_t at = x.text().find('1');
    ASSERT_NE(at, std::string::npos) << fill;
    EXPECT_EQ(x.text().substr(at, 8), "10:30 PM") << fill;
  }
}

TEST(Editing, AClipboardHoldingAnAnimationPlaceholderIsNotPasted) {
  // Pasted, the placeholder would be a plain character, not an animation:
  // nothing would keep it where a line begins, the only place the message
  // files keep its code.
  for (int caret : {1, 0}) {
    EditingFixture x;
    x.setText("XY", 2);
    insertAnimation(x.e, 1);
    ASSERT_EQ(shown(x.text()), "XY\r@\r");
    x.select(3, 5);
    x.press(kKeyCut);
    ASSERT_EQ(x.text(), "XY\r");
    x.s.selAnchor = x.s.selEnd = x.s.cursor = caret;
    x.press(kKeyPaste);
    EXPECT_EQ(x.text(), "XY\r") << caret;
    // The refused paste leaves the undo copy to the cut.
    x.press(kKeyUndo);
    EXPECT_EQ(shown(x.text()), "XY\r@\r") << caret;
    EXPECT_EQ(x.marks(), "...4.") << caret;
  }
}

TEST(Editing, PastingIntoAFieldIsRefused) {
  EditingFixture x;
  x.type("AB");
  x.select(0, 2);
  x.press(kKeyCopy);
  x.s.selAnchor = x.s.selEnd = x.s.cursor = 2;
  insertTimeField(x.e);
  ASSERT_EQ(x.text(), "AB 10:30 PM");
  x.s.cursor = 5;
  x.press(kKeyPaste);
  EXPECT_EQ(x.text(), "AB 10:30 PM");
}

TEST(Editing, BackspaceOnASelectionKeepsTheCaretForUndo) {
  EditingFixture x;
  x.setText("ABCD", 0);
  x.select(1, 3);
  x.press(kKeyBackspace);
  EXPECT_EQ(x.text(), "AD");
  x.press(kKeyUndo);
  EXPECT_EQ(x.text(), "ABCD");
  EXPECT_EQ(x.s.cursor, 0);
}

TEST(Editing, AnAnimationIsRefusedInAHeaderAndOnLinesWithoutARecord) {
  EditingFixture x(kTwoLineSign);
  x.s.editingHeader = 1;
  x.setText("AB");
  insertAnimation(x.e, 0);
  EXPECT_EQ(x.text(), "AB");
  x.s.editingHeader = 0;
  x.setText(std::string(253, '\r'));
  insertAnimation(x.e, 0);
  EXPECT_EQ(x.text().find(static_cast<char>(kAnimationPlaceholder)), std::string::npos);
  EXPECT_EQ(x.s.lineJustifyRecord[kOnOffSlot], 0);  // the on/off flag is untouched
}

TEST(Editing, ACaretNearTheWindowBottomScrollsTheTextUp) {
  EditingFixture x;
  x.setText("AB", 1);
  x.e.view.caretY = 400;  // where the last layout pass put it: within 200 of 520
  x.press(kKeyRight);
  EXPECT_EQ(x.e.view.scrollPosition, 4);
}

}  // namespace
}  // namespace orvex
