#include "editor/store/line_breaking.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/editor_fixture.h"

namespace orvex {
namespace {

// Widths in layout units with the advances set below (slot 1, Normal, gap 6):
// "A" 36, "I" 12, "W" 24, "M" 126, the space 24, a break 1.
struct LineBreakingTest : ::testing::Test {
  testing_support::EditorFixture f;
  EditSession& e = f.editor->edit;
  MessageStore& s = e.store;
  ViewState& v = e.view;

  LineBreakingTest() {
    f.configureSign(1, 7, 16);  // a line limit of 109 units
    clearBuffers(e, true);
    advance('A', 5);
    advance('I', 1);
    advance('W', 3);
    advance('M', 20);
    advance(' ', 3);
    advance('2', 5);
    advance('3', 5);
    advance(':', 1);
    advance('0', 5);
    advance('X', 5);
  }
  void advance(char c, int columns) {
    for (int aspect = 0; aspect < kFontAspectCount; ++aspect)
      e.fonts.slot[1].advance[static_cast<std::uint8_t>(c) - 32][aspect] = columns;
  }
  void setText(const std::string& t) { f.setText(t); }
  std::string text() const { return f.text(); }
  // Marks positions from..from+count-1 as part of a field.
  void mark(int from, int count, std::uint8_t fieldMark) {
    for (int i = from; i < from + count; ++i) s.fieldMark[i] = fieldMark;
  }
  // Removes `count` characters at p the way a deletion would.
  void erase(int p, int count) {
    for (int i = 0; i < count; ++i) removeCharAt(s, p);
  }
  const std::vector<platform::LoggedBox>& boxes() const { return f.boxes.log(); }
};

TEST_F(LineBreakingTest, AdvanceCountsSixUnitsAColumnPlusTheGapOfTheAspect) {
  setText("A\r");
  EXPECT_EQ(characterAdvance(e, 0), 36);
  EXPECT_EQ(characterAdvance(e, 1), 1);  // blank glyph: gap 1
  s.aspect[0] = kAspectDoubleWide;
  EXPECT_EQ(characterAdvance(e, 0), 6 * 5 + 12);
  s.aspect[0] = kAspectWideDoubleWide;
  EXPECT_EQ(characterAdvance(e, 0), 6 * 5 + 12);
  s.aspect[0] = kAspectShadow;
  EXPECT_EQ(characterAdvance(e, 0), 36);
  EXPECT_EQ(lineLimit(e.metrics), 109);
}

TEST_F(LineBreakingTest, AWordThatNoLongerFitsMovesOnAndItsSpaceStaysAHardBreak) {
  setText("A IIA");  // the second "A" ends at 132
  reflow(e);
  EXPECT_EQ(text(), "A\rIIA");
  EXPECT_EQ(v.lineStartX[0], (109 - 48) / 2 + 12);
  // Behind a break x goes on from 12 plus the break's own width.
  EXPECT_EQ(v.lineStartX[1], (109 - 73) / 2 + 12);
  erase(2, 2);  // "A A" would fit on one line again
  reflow(e);
  EXPECT_EQ(text(), "A\rA");
}

TEST_F(LineBreakingTest, ACharacterBehindASpaceGetsASoftBreakInFrontOfIt) {
  setText("AA A");  // the space ends at 108, the last "A" at 144
  reflow(e);
  EXPECT_EQ(text(), "AA \fA");
  EXPECT_EQ(v.lineStartX[0], 12);  // closed by a soft break of this pass
}

TEST_F(LineBreakingTest, ALongWordGetsSoftBreaksThatGoAgainWhenItFits) {
  setText("AAAAA");
  s.cursor = 5;
  reflow(e);
  // Two "A" per line: a line after a soft break starts counting at 13.
  EXPECT_EQ(text(), "AA\fAA\fA");
  EXPECT_EQ(s.cursor, 7);
  EXPECT_EQ(v.lineStartX[0], 12);
  EXPECT_EQ(v.lineStartX[1], 12);
  EXPECT_EQ(v.lineStartX[2], (109 - (13 + 36)) / 2 + 12);

  erase(0, 4);  // "A\fA": the soft break is no longer needed
  reflow(e);
  EXPECT_EQ(text(), "AA");
  EXPECT_EQ(s.cursor, 2);

  // A wider sign takes every soft break of a word out in one pass.
  setText("AA\fAA\fA");
  f.configureSign(1, 7, 40);
  reflow(e);
  EXPECT_EQ(text(), "AAAAA");
}

TEST_F(LineBreakingTest, ACenteredLineStartsHalfItsFreeWidthIn) {
  setText("AA\fAI");  // the second line ends at 13 + 36 + 12 = 61
  reflow(e);
  EXPECT_EQ(text(), "AA\fAI");
  EXPECT_EQ(v.lineStartX[1], (109 - 61) / 2 + 12);
  EXPECT_EQ(v.lineStartX[1], 36);
}

TEST_F(LineBreakingTest, ALeftJustifiedLineAlwaysStartsAt12) {
  setText("A\rI");
  s.lineJustify[1] = 1;  // the break closing line 0
  s.lineJustify[3] = 1;  // the end of the text closes line 1
  reflow(e);
  EXPECT_EQ(v.lineStartX[0], 12);
  EXPECT_EQ(v.lineStartX[1], 12);
  s.lineJustify[3] = 0;
  reflow(e);
  EXPECT_EQ(v.lineStartX[1], (109 - 25) / 2 + 12);
}

TEST_F(LineBreakingTest, EightLineSignsCentreInStepsOfWholeCharacterCells) {
  f.configureSign(2, 7, 80);  // a line limit of 6 x 80 + 121 = 601
  setText("A");               // ends at 48: half the free width is 276, 7 cells of 36
  setPreviewZoom(e.preview.metrics, 2);
  reflow(e);
  EXPECT_EQ(v.lineStartX[0], 36 * 7 + 12);
  setPreviewZoom(e.preview.metrics, 1);  // dot pitch 4
  reflow(e);
  EXPECT_EQ(v.lineStartX[0], 32 * 7 + 12);
  f.configureSign(3, 7, 80);  // protocol 3 centres to the unit
  reflow(e);
  EXPECT_EQ(v.lineStartX[0], (601 - 48) / 2 + 12);
}

TEST_F(LineBreakingTest, ABreakTakesTheColourAndFlashOfTheCharacterInFrontOfIt) {
  setText("A\rI");
  s.colorFlash[0] = 5 | kFlashBit;
  s.colorFlash[1] = 2;
  reflow(e);
  EXPECT_EQ(s.colorFlash[1], 5 | kFlashBit);
}

struct FieldRow {
  const char* name;
  std::string before;
  int fieldAt;
  int fieldLength;
  std::uint8_t fieldMark;
  std::string after;
};

TEST_F(LineBreakingTest, FieldsKeepASpaceOnEachSide) {
  f.configureSign(1, 7, 96);
  e.settings.timeFormat = 1;
  e.settings.dateFormat = 1;
  buildTimeDateSamples(e.settings);  // "23:30" and "14 12 98"
  const FieldRow rows[] = {
      {"time field typed behind AT", "AT23:30", 2, 5, kTimeFieldMark, "AT 23:30"},
      {"X typed behind a time field", "AT 23:30X", 3, 5, kTimeFieldMark, "AT 23:30 X"},
      {"time field at the very start", "23:30", 0, 5, kTimeFieldMark, " 23:30"},
      {"date field between letters, its inner 1 left alone", "ON14 12 98X", 2, 8, kDateFieldMark,
       "ON 14 12 98 X"},
      {"a field already spaced", "A 23:30 B", 2, 5, kTimeFieldMark, "A 23:30 B"},
  };
  for (const FieldRow& row : rows) {
    clearBuffers(e, true);
    setText(row.before);
    mark(row.fieldAt, row.fieldLength, row.fieldMark);
    s.cursor = s.length;
    reflow(e);
    EXPECT_EQ(text(), row.after) << row.name;
    EXPECT_EQ(s.cursor, s.length) << row.name;  // the caret stays behind the last character
  }
}

TEST_F(LineBreakingTest, EnterInAOneLineHeaderCutsTheBreakAndEverythingBehindIt) {
  e.profile.lineCount = 2;
  s.editingHeader = 1;
  setText("AB\rCD");
  s.cursor = 3;
  reflow(e);
  EXPECT_EQ(text(), "AB");
  EXPECT_EQ(s.text[2], 0);
  EXPECT_EQ(s.cursor, 2);
  EXPECT_EQ(s.selAnchor, 2);
  EXPECT_EQ(s.selEnd, 2);
  EXPECT_EQ(s.undoLength, 5);  // the cut can be undone
  EXPECT_TRUE(boxes().empty());

  e.profile.lineCount = 3;  // two header lines
  setText("AB\rCD\rEF");
  reflow(e);
  EXPECT_EQ(text(), "AB\rCD");

  s.editingHeader = 0;  // the text itself keeps every line
  setText("AB\rCD\rEF");
  reflow(e);
  EXPECT_EQ(text(), "AB\rCD\rEF");
}

TEST_F(LineBreakingTest, AHeaderCutThatWouldSplitAFieldIsRefused) {
  e.profile.lineCount = 2;
  s.editingHeader = 1;
  setText("AB\r23:30");
  mark(3, 6, kTimeFieldMark);  // the end of the text (slot 8) still carries a field mark
  reflow(e);
  EXPECT_EQ(text(), "AB\r23:30");
  EXPECT_EQ(s.selAnchor, 2);
  EXPECT_EQ(s.selEnd, 8);
}

TEST_F(LineBreakingTest, TwoLineSignsGiveAnAnimationAPageOfItsOwn) {
  f.configureSign(1, 16, 96);
  s.penFont = 1;
  const std::string placeholder(1, static_cast<char>(kAnimationPlaceholder));

  setText("AB\r" + placeholder);  // the placeholder stands on line 1
  mark(3, 1, kAnimationMark);
  s.cursor = 4;
  reflow(e);
  EXPECT_EQ(text(), "AB\r\r" + placeholder);
  EXPECT_EQ(s.fieldMark[3], kBreakBeforeAnimation);
  EXPECT_EQ(s.cursor, 4);  // these passes leave the caret alone

  clearBuffers(e, false);
  setText(placeholder + "\rX");
  mark(0, 1, kAnimationMark);
  reflow(e);
  EXPECT_EQ(text(), placeholder + "\r\rX");
  EXPECT_EQ(s.fieldMark[2], kBreakAfterAnimation);

  // Outside the two-line small-font state nothing is added.
  s.penFont = 2;
  clearBuffers(e, false);
  setText(placeholder + "\rX");
  mark(0, 1, kAnimationMark);
  reflow(e);
  EXPECT_EQ(text(), placeholder + "\rX");
}

TEST_F(LineBreakingTest, TwoLineSignsDropAPageOfTwoEmptyLines) {
  f.configureSign(1, 16, 96);
  s.penFont = 1;
  setText("AB\rC\r\r\rD\r\r\rE");
  reflow(e);
  // Page 0 is "AB", "C"; page 1 was two empty lines and goes; what moved in
  // behind it is counted on: "D" and an empty line, then "E".
  EXPECT_EQ(text(), "AB\rC\rD\r\r\rE");
}

TEST_F(LineBreakingTest, ACharacterWiderThanALineStaysWhereItIs) {
  setText("AM");  // "M" is 126 units wide, more than a whole line
  reflow(e);
  EXPECT_EQ(text(), "A\fM");
  reflow(e);
  EXPECT_EQ(text(), "A\fM");
}

TEST_F(LineBreakingTest, AFullBufferTakesNoMoreBreaks) {
  setText(std::string(kMaxTextLength, 'A'));
  reflow(e);
  EXPECT_EQ(s.length, kMaxTextLength);
  EXPECT_EQ(s.text[kMaxTextLength], 0);
  EXPECT_TRUE(boxes().empty());
}

TEST_F(LineBreakingTest, LinesBehind255GetNoStartAndNothingBehindTheTableChanges) {
  std::string many;
  for (int i = 0; i < 300; ++i) many += "I\r";
  setText(many);
  v.scrollPosition = 77;  // the field behind the table
  reflow(e);
  EXPECT_EQ(v.lineStartX[kLineStartCount - 1], (109 - 25) / 2 + 12);
  EXPECT_EQ(v.scrollPosition, 77);
}

TEST_F(LineBreakingTest, ALengthThatDisagreesWithTheTerminatorIsReportedAndRepaired) {
  const struct {
    const char* name;
    std::string text;
    int length;
    std::string report;
    std::string repaired;
  } rows[] = {
      {"count_above_the_text", "AIA", 5, "len, nbcar : 3 : 5", "AIA"},
      // A soft break that is no longer needed is removed through `length`:
      // with a count of 0 the removal shifted nothing and counted on forever.
      {"count_below_a_soft_break", "A\fB", 0, "len, nbcar : 3 : 0", "AB"},
      {"count_below_a_hard_break", "A\rA", 1, "len, nbcar : 3 : 1", "A\rA"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    f.boxes.clearLog();
    setText(row.text);
    s.length = row.length;
    reflow(e);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, row.report);
    EXPECT_EQ(boxes()[0].caption, "Maintenance");
    EXPECT_EQ(text(), row.repaired);
    EXPECT_EQ(s.length, static_cast<int>(row.repaired.size()));
  }
}

}  // namespace
}  // namespace orvex
