#include "editor/render/led_renderer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "editor/render/animation_pictures.h"
#include "editor/glyphs/builtin_letters.h"
#include "editor/glyphs/sign_fonts.h"
#include "editor/config/boxes.h"
#include "editor/config/settings.h"
#include "platform/headless/headless_canvas.h"
#include "platform/headless/headless_message_boxes.h"

namespace orvex {
namespace {

using platform::Rgb;

constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kGreen{0, 255, 0};
constexpr Rgb kYellow{255, 221, 0};
constexpr Rgb kOrange{255, 165, 0};
constexpr Rgb kRedOrange{255, 102, 0};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kGrey{102, 102, 102};

// One letter per colour in the dot maps below; '.' is black, '?' any other.
char colourLetter(Rgb c) {
  struct Named {
    Rgb colour;
    char letter;
  };
  static const Named kNames[] = {
      {{0, 0, 0}, '.'},     {{255, 0, 0}, 'R'},     {{221, 0, 0}, 'r'},    {{0, 255, 0}, 'G'},
      {{0, 221, 0}, 'g'},   {{255, 221, 0}, 'Y'},   {{255, 165, 0}, 'O'},  {{255, 102, 0}, 'A'},
      {{255, 136, 0}, 'a'}, {{255, 255, 255}, 'W'}, {{102, 102, 102}, '#'}};
  for (const Named& n : kNames) {
    if (n.colour == c) return n.letter;
  }
  return '?';
}

// A renderer on a fresh headless framebuffer, with fonts that a test fills
// glyph by glyph.
struct RendererFixture : ::testing::Test {
  RendererFixture() {
    profile.xres = 80;
    setPreviewZoom(preview.metrics, 2);
  }

  // Draws the glyph of `code` in `slot` from rows of 'X' (lit) and '.',
  // bottom-aligned in the cell as the loader places them; the Normal advance
  // is `normal`, the other aspects as the width derivation makes them.
  void setGlyph(int slot, int code, const std::vector<std::string>& rows, int normal) {
    const int g = code - 32;
    const int first = cellRows(slot) - static_cast<int>(rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
      std::uint16_t bits = 0;
      for (std::size_t c = 0; c < rows[r].size(); ++c) {
        if (rows[r][c] == 'X') bits = static_cast<std::uint16_t>(bits | 1u << c);
      }
      fonts->slot[slot].rows[g][first + r] = bits;
    }
    int* a = fonts->slot[slot].advance[g];
    a[kAspectNormal] = normal;
    a[kAspectWide] = normal + 1;
    a[kAspectDoubleWide] = 2 * normal;
    a[kAspectWideDoubleWide] = 2 * normal + 1;
    a[kAspectShadow] = normal + 1;
  }

  void draw(int code, int x0, int y0, int colour, int slot, bool selected, int aspect) {
    drawSignCharacter(paint, code, x0, y0, colour, slot, selected, aspect);
  }

  // The colour of every dot position of cell row `row` of a character drawn
  // at (x0, y0), `columns` dot columns from the left.
  std::string dotRow(int x0, int y0, int row, int columns) const {
    const int p = preview.metrics.dotPitch;
    std::string out;
    for (int k = 0; k < columns; ++k)
      out += colourLetter(canvas.pixel(x0 + k * p, y0 + 2 + row * p));
    return out;
  }

  // True when (x, y) is the top-left corner of a dot of exactly the preview's
  // dot size: filled in one colour, black just right of it and just below.
  bool isDot(int x, int y) const {
    const int s = preview.metrics.dotSize;
    const Rgb c = canvas.pixel(x, y);
    if (c == platform::kBlack) return false;
    for (int dy = 0; dy < s; ++dy) {
      for (int dx = 0; dx < s; ++dx) {
        if (!(canvas.pixel(x + dx, y + dy) == c)) return false;
      }
      if (!(canvas.pixel(x + s, y + dy) == platform::kBlack)) return false;
    }
    for (int dx = 0; dx < s; ++dx) {
      if (!(canvas.pixel(x + dx, y + s) == platform::kBlack)) return false;
    }
    return true;
  }

  int countPixels(Rgb colour) const {
    int n = 0;
    for (int y = 0; y < canvas.height(); ++y) {
      for (int x = 0; x < canvas.width(); ++x) n += canvas.pixel(x, y) == colour;
    }
    return n;
  }

  std::unique_ptr<SignFonts> fonts = std::make_unique<SignFonts>();
  platform::HeadlessMessageBoxes messageBoxes;
  platform::HeadlessProcess process;
  Boxes boxes{messageBoxes, process};
  DisplayProfile profile;
  LedPreview preview;
  platform::HeadlessCanvas canvas{700, 260};
  PreviewPaint paint{canvas, preview, *fonts, profile, boxes};
};

// "T" of slot 0: row 0 lit in columns 0 to 4, column 2 below it.
const std::vector<std::string> kLetterT = {"XXXXX", "..X..", "..X..", "..X..", "..X.."};

struct ZoomRow {
  const char* name;
  int zoom;
  int dotSize;
  int dotPitch;
  double scale;
};

TEST_F(RendererFixture, EachZoomDrawsDotsOfItsSizeAtItsPitch) {
  const ZoomRow rows[] = {
      {"zoom0", 0, 2, 3, 0.5}, {"zoom1", 1, 3, 4, 0.75}, {"zoom2", 2, 4, 6, 1.0}};
  setGlyph(0, 'T', kLetterT, 5);
  for (const ZoomRow& row : rows) {
    SCOPED_TRACE(row.name);
    ASSERT_TRUE(setPreviewZoom(preview.metrics, row.zoom));
    EXPECT_EQ(preview.metrics.dotSize, row.dotSize);
    EXPECT_EQ(preview.metrics.dotPitch, row.dotPitch);
    EXPECT_EQ(preview.metrics.scale, row.scale);
    canvas.clear(platform::kBlack);
    draw('T', 20, 10, 0, 0, false, kAspectNormal);
    for (int c = 0; c < 5; ++c) EXPECT_TRUE(isDot(20 + c * row.dotPitch, 12)) << "column " << c;
    for (int r = 1; r < 5; ++r) EXPECT_TRUE(isDot(20 + 2 * row.dotPitch, 12 + r * row.dotPitch));
    EXPECT_EQ(countPixels(kRed), 9 * row.dotSize * row.dotSize);
  }
}

TEST_F(RendererFixture, ZoomOutsideTheThreeLevelsKeepsTheMetrics) {
  for (const int zoom : {-1, 3}) {
    EXPECT_FALSE(setPreviewZoom(preview.metrics, zoom));
    EXPECT_EQ(preview.metrics.dotPitch, 6);
    EXPECT_EQ(preview.metrics.dotSize, 4);
  }
  EXPECT_EQ(scaledLength(preview.metrics, 43), 43);
  setPreviewZoom(preview.metrics, 1);
  EXPECT_EQ(scaledLength(preview.metrics, 43), 32);  // 32.25 truncated
}

TEST_F(RendererFixture, LetterTInDoubleWideGivesTenSquaresAcrossRowZero) {
  setGlyph(0, 'T', kLetterT, 5);
  draw('T', 30, 20, 0, 0, false, kAspectDoubleWide);
  for (int k = 0; k < 10; ++k) EXPECT_TRUE(isDot(30 + 6 * k, 22)) << "square " << k;
  EXPECT_EQ(dotRow(30, 20, 0, 12), "RRRRRRRRRR..");
  // The stem (column 2) becomes dot columns 4 and 5.
  EXPECT_EQ(dotRow(30, 20, 1, 12), "....RR......");
  // Ten dot columns fill exactly the Double wide advance of 2 x 5.
  EXPECT_EQ(glyphAdvance(*fonts, 0, 'T' - 32, kAspectDoubleWide) * 6, 60);
}

struct AspectRow {
  const char* name;
  int aspect;
  const char* cells;  // row 0 of the glyph
  int normal;         // the glyph's Normal advance
  const char* dots;   // dot columns of row 0 as drawn in colour 0
};

TEST_F(RendererFixture, AspectsSpreadEachLitCellAsDescribed) {
  const AspectRow rows[] = {
      {"normal_one_dot_per_cell", kAspectNormal, "X.X", 3, "R.R....."},
      {"wide_lights_the_column_to_the_right", kAspectWide, "X.X", 3, "RRRR...."},
      {"double_wide_draws_each_column_twice", kAspectDoubleWide, "X.X", 3, "RR..RR.."},
      {"wide_double_wide_adds_one_more", kAspectWideDoubleWide, "X.X", 3, "RRR.RRR."},
      {"shadow_right_of_each_dot", kAspectShadow, "X.X", 3, "RGRG...."},
      {"shadow_only_right_of_a_run", kAspectShadow, "XX", 2, "RRG....."},
      {"columns_past_the_normal_advance_unlit", kAspectNormal, "X..X", 3, "R......."},
      {"double_wide_columns_past_the_advance_unlit", kAspectDoubleWide, "X..X", 3, "RR......"},
  };
  for (const AspectRow& row : rows) {
    SCOPED_TRACE(row.name);
    canvas.clear(platform::kBlack);
    setGlyph(0, 'A', {row.cells, "", "", "", ""}, row.normal);
    draw('A', 40, 30, 0, 0, false, row.aspect);
    EXPECT_EQ(dotRow(40, 30, 0, 8), row.dots);
    EXPECT_EQ(countPixels(platform::kBlack) + countPixels(kRed) + countPixels(kGreen),
              canvas.width() * canvas.height());
  }
}

struct ShadowRow {
  const char* name;
  int colour;
  const char* dots;  // row 0 of a single lit cell and its shadow
};

TEST_F(RendererFixture, ShadowColourDependsOnTheLetterColour) {
  const ShadowRow rows[] = {
      {"red_gets_green_shadow", 0, "RG"},        {"dark_red_gets_green_shadow", 1, "rG"},
      {"green_gets_red_shadow", 2, "GR"},        {"amber_gets_red_shadow", 7, "aR"},
      {"white_gets_red_shadow", 11, "WR"},       {"rainbow_row_colour_green_shadow", 8, "RG"},
      {"mix_takes_rainbow_row_colour", 9, "RG"}, {"auto_takes_rainbow_row_colour", 10, "RG"},
  };
  setGlyph(0, 'A', {"X", "", "", "", ""}, 1);
  for (const ShadowRow& row : rows) {
    SCOPED_TRACE(row.name);
    canvas.clear(platform::kBlack);
    draw('A', 13, 30, row.colour, 0, false, kAspectShadow);  // x0 13 would shift a mix colour
    EXPECT_EQ(dotRow(13, 30, 0, 2), row.dots);
  }
}

TEST_F(RendererFixture, AutoColourStepsPerCharacterAndRepeatsAfterFive) {
  setGlyph(0, 'A', {"X", "", "", "", ""}, 1);
  const Rgb expected[] = {kRed, kRedOrange, kOrange, kYellow, kGreen, kRed};
  for (int i = 0; i < 6; ++i) {
    draw('A', 10 + 12 * i, 10, kAutoColour, 0, false, kAspectNormal);
    stepAutoColour(paint);
  }
  for (int i = 0; i < 6; ++i) EXPECT_EQ(canvas.pixel(10 + 12 * i, 12), expected[i]) << i;
}

TEST_F(RendererFixture, AutoColourCycleStartsWithOrangeOnlyForProtocolTwo) {
  setGlyph(0, 'A', {"X", "", "", "", ""}, 1);
  const struct {
    int protocol;
    Rgb first;
  } rows[] = {{2, kOrange}, {3, kRed}, {1, kRed}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.protocol);
    setAutoColourCycle(preview.autoColours, row.protocol);
    paint.autoColourStep = 0;
    draw('A', 10, 10, kAutoColour, 0, false, kAspectNormal);
    EXPECT_EQ(canvas.pixel(10, 12), row.first);
    EXPECT_EQ(preview.autoColours.entry[1], kRedOrange);
  }
}

TEST_F(RendererFixture, MixColourShiftsWithTheCharactersLeftEdge) {
  // Entry (row + 3 x0) mod 7 of green, green, dark green, red, red, yellow,
  // yellow.
  setGlyph(0, 'A', {"X", "X", "X", "X", "X"}, 1);
  draw('A', 10, 10, kMixColour, 0, false, kAspectNormal);  // 30 mod 7 = 2
  draw('A', 11, 60, kMixColour, 0, false, kAspectNormal);  // 33 mod 7 = 5
  std::string left, right;
  for (int r = 0; r < 5; ++r) {
    left += dotRow(10, 10, r, 1);
    right += dotRow(11, 60, r, 1);
  }
  EXPECT_EQ(left, "gRRYY");
  EXPECT_EQ(right, "YYGGg");
}

struct RainbowRow {
  const char* name;
  int slot;
  const char* rows;  // the colour of each cell row, top first
};

TEST_F(RendererFixture, RainbowColoursEachRowByTheFontsCellHeight) {
  const RainbowRow rows[] = {
      {"five_rows", 0, "RAOYG"},
      {"seven_rows", 1, "rRAOYGg"},
      {"ten_rows", 2, "RRRYYYYGGG"},
      {"sixteen_rows", 3, "RRRRRYYYYYYGGGGG"},
      {"twenty_four_rows", 4, "RRRRRRRRYYYYYYYYGGGGGGGG"},
  };
  for (const RainbowRow& row : rows) {
    SCOPED_TRACE(row.name);
    canvas.clear(platform::kBlack);
    // A Wide column with both dots: every dot of a cell takes its row colour.
    setGlyph(row.slot, 'A', std::vector<std::string>(cellRows(row.slot), "X"), 1);
    draw('A', 10, 10, kRainbowColour, row.slot, false, kAspectWide);
    std::string left, right;
    for (int r = 0; r < cellRows(row.slot); ++r) {
      left += dotRow(10, 10, r, 1);
      right += dotRow(16, 10, r, 1);
    }
    EXPECT_EQ(left, row.rows);
    EXPECT_EQ(right, row.rows);
  }
}

struct BoxRow {
  const char* name;
  int zoom;
  int aspect;
  int right;  // first column right of the box, from x0
};

TEST_F(RendererFixture, SelectionBoxSpansTheAdvanceOfTheAspect) {
  // Slot 0, Normal advance 5, box height 5; x0 = 100, y0 = 50.
  const BoxRow rows[] = {
      {"normal_counts_dot_pitches", 2, kAspectNormal, 5 * 6 + 2},
      {"double_wide_adds_eight", 2, kAspectDoubleWide, 10 * 6 + 8},
      {"wide_adds_two", 2, kAspectWide, 6 * 6 + 2},
      {"shadow_adds_two", 2, kAspectShadow, 6 * 6 + 2},
      {"wide_at_three_quarters", 1, kAspectWide, 29},              // 6 x 6 x 0.75 + 2
      {"wide_double_wide_at_half", 0, kAspectWideDoubleWide, 41},  // 11 x 6 x 0.5 + 8
  };
  setGlyph(0, 'T', kLetterT, 5);
  for (const BoxRow& row : rows) {
    SCOPED_TRACE(row.name);
    setPreviewZoom(preview.metrics, row.zoom);
    canvas.clear(platform::kBlack);
    draw('T', 100, 50, 0, 0, true, row.aspect);
    const int bottom = 50 + 2 + static_cast<int>(5 * 6 * preview.metrics.scale);
    EXPECT_EQ(canvas.pixel(96, 49), kGrey);
    EXPECT_EQ(canvas.pixel(95, 49), platform::kBlack);
    EXPECT_EQ(canvas.pixel(96, 48), platform::kBlack);
    EXPECT_EQ(canvas.pixel(100 + row.right - 1, bottom - 1), kGrey);
    EXPECT_EQ(canvas.pixel(100 + row.right, bottom - 1), platform::kBlack);
    EXPECT_EQ(canvas.pixel(100 + row.right - 1, bottom), platform::kBlack);
    // The dots are drawn over the box.
    EXPECT_EQ(canvas.pixel(100, 52), kRed);
  }
}

TEST_F(RendererFixture, UnselectedCharacterHasNoBox) {
  setGlyph(0, 'T', kLetterT, 5);
  draw('T', 100, 50, 0, 0, false, kAspectWide);
  EXPECT_EQ(countPixels(kGrey), 0);
}

TEST_F(RendererFixture, AspectOutsideTheFiveIsReportedAndNothingDrawn) {
  setGlyph(0, 'T', kLetterT, 5);
  for (const int aspect : {5, -1}) {
    messageBoxes.clearLog();
    draw('T', 100, 50, 0, 0, true, aspect);
    ASSERT_EQ(messageBoxes.log().size(), 1u);
    EXPECT_EQ(messageBoxes.log()[0].text, "Attribute : " + std::to_string(aspect));
  }
  EXPECT_EQ(countPixels(platform::kBlack), canvas.width() * canvas.height());
}

TEST_F(RendererFixture, ControlCodesDrawTheBlankGlyph) {
  fonts->slot[0].rows[0][0] = 0x1F;  // a lit space would show
  fonts->slot[0].advance[kBlankGlyph][kAspectNormal] = 3;
  draw(13, 10, 10, 0, 0, false, kAspectNormal);
  EXPECT_EQ(countPixels(platform::kBlack), canvas.width() * canvas.height());
}

struct BuiltInRow {
  const char* name;
  int slot;
  int aspect;
  int code;
  int row;           // a cell row of the drawing
  const char* dots;  // its dot columns
};

TEST_F(RendererFixture, ProtocolOneDrawsWideLettersFromBuiltInDrawings) {
  profile.protocol = 1;
  const BuiltInRow rows[] = {
      {"slot1_wide_M_row1", 1, kAspectWide, 'M', 1, "RRR.RRR.."},
      {"slot1_wide_w_row6", 1, kAspectWide, 'w', 6, ".R...R..."},
      {"slot5_wide_m_row3", 5, kAspectWide, 'm', 3, "RRR.R.RR."},
      {"slot1_wdw_M_row2", 1, kAspectWideDoubleWide, 'M', 2, "RRRR..RR..RRRR..."},
      {"slot5_wdw_w_row6", 5, kAspectWideDoubleWide, 'w', 6, "..RRRRRR..RRRRR.."},
      {"slot5_wdw_W_row3", 5, kAspectWideDoubleWide, 'W', 3, "RRRRRRRRRRRRRRRR."},
  };
  for (const BuiltInRow& row : rows) {
    SCOPED_TRACE(row.name);
    canvas.clear(platform::kBlack);
    // The file glyph is a single dot and wide enough for the whole drawing:
    // what shows must come from the built-in drawing.
    setGlyph(row.slot, row.code, std::vector<std::string>(cellRows(row.slot), "X"), 20);
    draw(row.code, 10, 10, 0, row.slot, false, row.aspect);
    EXPECT_EQ(dotRow(10, 10, row.row, static_cast<int>(std::string(row.dots).size())), row.dots);
  }
}

TEST_F(RendererFixture, BuiltInLettersStopAtTheAdvanceAndAtTheirWidth) {
  profile.protocol = 1;
  // Slot 1 Wide "M" row 0 is XXoooXXo; with a Wide advance of 6 only the
  // first six columns show.
  setGlyph(1, 'M', {"X"}, 5);
  draw('M', 10, 10, 0, 1, false, kAspectWide);
  EXPECT_EQ(dotRow(10, 10, 0, 8), "RR...R..");

  // The 16-row drawings reach their width and no further, however wide the
  // advance. The Wide ones keep their last column unlit as the gap, like
  // the 7-row drawings.
  struct {
    int slot, aspect, width;
  } sizes[] = {{3, kAspectWide, 15},
               {6, kAspectWide, 15},
               {3, kAspectWideDoubleWide, 18},
               {6, kAspectWideDoubleWide, 24}};
  for (const auto& size : sizes) {
    SCOPED_TRACE(size.slot * 10 + size.aspect);
    for (const int code : {'M', 'm', 'W', 'w'}) {
      canvas.clear(platform::kBlack);
      setGlyph(size.slot, code, {}, 20);
      fonts->slot[size.slot].advance[code - 32][size.aspect] = 40;
      draw(code, 0, 10, 0, size.slot, false, size.aspect);
      int widest = 0;
      for (int r = 0; r < 16; ++r) {
        const std::string dots = dotRow(0, 10, r, 40);
        widest = std::max(widest, static_cast<int>(dots.find_last_not_of('.') + 1));
      }
      EXPECT_EQ(widest, size.width) << static_cast<char>(code);
    }
  }
}

TEST_F(RendererFixture, FancyWideDoubleWideLetterWTakesItsDrawnWidth) {
  profile.protocol = 1;
  setGlyph(6, 'w', {}, 9);
  fonts->slot[6].advance['w' - 32][kAspectWideDoubleWide] = 9;
  draw('w', 0, 10, 0, 6, true, kAspectWideDoubleWide);
  EXPECT_EQ(glyphAdvance(*fonts, 6, 'w' - 32, kAspectWideDoubleWide), 24);
  // The box follows the new advance: 24 x 6 + 2.
  EXPECT_EQ(canvas.pixel(24 * 6 + 1, 10), kGrey);
  EXPECT_EQ(canvas.pixel(24 * 6 + 2, 10), platform::kBlack);
}

TEST_F(RendererFixture, WideLettersUseTheFileGlyphOtherwise) {
  const struct {
    const char* name;
    int protocol, slot, aspect;
  } rows[] = {{"protocol_zero", 0, 1, kAspectWide},
              {"slot_zero", 1, 0, kAspectWide},
              {"slot_without_drawing", 1, 2, kAspectWide},
              {"double_wide_aspect", 1, 1, kAspectDoubleWide}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    profile.protocol = row.protocol;
    canvas.clear(platform::kBlack);
    std::vector<std::string> cells(cellRows(row.slot), "");
    cells[0] = "X";
    setGlyph(row.slot, 'M', cells, 1);
    draw('M', 10, 10, 0, row.slot, false, row.aspect);
    EXPECT_EQ(dotRow(10, 10, 0, 4), "RR..");
    EXPECT_EQ(dotRow(10, 10, 1, 4), "....");
  }
}

TEST_F(RendererFixture, SelectedBuiltInLetterBoxAddsTwo) {
  profile.protocol = 1;
  setPreviewZoom(preview.metrics, 1);
  setGlyph(1, 'M', {"X"}, 5);  // Wide advance 6
  draw('M', 100, 50, 0, 1, true, kAspectWide);
  const int right = 100 + 29;  // trunc(6 x 6 x 0.75 + 2)
  EXPECT_EQ(canvas.pixel(right - 1, 50), kGrey);
  EXPECT_EQ(canvas.pixel(right, 50), platform::kBlack);
}

TEST(AnimationCodes, LettersAndPicturesFollowTheButtons) {
  DisplayProfile profile;
  const char expected[] = {'8', '9', 'S', 'U', 'W', 'X', 'Y', 'Z', 'V'};
  for (int button = 0; button < 9; ++button) {
    EXPECT_EQ(animationCodeForButton(button, profile), expected[button]) << button;
  }
  EXPECT_EQ(animationCodeForButton(9, profile), '8');
  profile.protocol = 2;
  EXPECT_EQ(animationCodeForButton(2, profile), 'B');
  profile.protocol = 0;
  std::snprintf(profile.signature, sizeof profile.signature, "364");
  EXPECT_EQ(animationCodeForButton(2, profile), 'B');

  const struct {
    char letter;
    int picture;
  } pictures[] = {{'8', 0}, {'9', 1}, {'B', 2}, {'S', 2}, {'U', 3}, {'V', 4},
                  {'W', 5}, {'X', 6}, {'Y', 7}, {'Z', 8}, {'A', 0}, {'s', 0}};
  for (const auto& p : pictures) EXPECT_EQ(pictureIndexForCode(p.letter), p.picture) << p.letter;
}

TEST(AnimationCodes, SixthAnimationNameChoosesThePictureSet) {
  const struct {
    const char* name;
    AnimationPictureSet set;
    std::int32_t picture2;
  } rows[] = {
      {"Animal", AnimationPictureSet::setA, 207},    {"animal", AnimationPictureSet::setA, 207},
      {"Fireworks", AnimationPictureSet::setF, 206}, {"Fish", AnimationPictureSet::setF, 206},
      {"Dog", AnimationPictureSet::none, 0},         {"", AnimationPictureSet::none, 0}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    DisplayProfile profile;
    std::snprintf(profile.animationName[5], sizeof profile.animationName[5], "%s", row.name);
    const AnimationPictureSet set = animationPictureSetFor(profile);
    EXPECT_EQ(set, row.set);
    EXPECT_EQ(animationPictureId(set, 2, false), row.picture2);
  }
  EXPECT_EQ(animationPictureId(AnimationPictureSet::setF, 5, true), 217);
  EXPECT_EQ(animationPictureId(AnimationPictureSet::setA, 7, true), 222);
  EXPECT_EQ(animationPictureId(AnimationPictureSet::setA, 9, false), 0);
}

const char* const kResources = ORVEX_SOURCE_DIR "/editor/resources";

TEST(PreviewPictures, ShippedPicturesHaveTheirSizesAndTwoForms) {
  for (const auto set : {AnimationPictureSet::setA, AnimationPictureSet::setF}) {
    LedPreview preview;
    preview.pictureSet = set;
    ASSERT_EQ(loadPreviewPictures(preview, kResources), 0);
    for (int i = 0; i < kAnimationPictureCount; ++i) {
      const platform::Picture* normal = preview.pictures.find(animationPictureId(set, i, false));
      const platform::Picture* selected = preview.pictures.find(animationPictureId(set, i, true));
      ASSERT_NE(normal, nullptr);
      ASSERT_NE(selected, nullptr);
      EXPECT_EQ(normal->width, 482);
      EXPECT_EQ(normal->height, 50);
      EXPECT_EQ(selected->width, 482);
      EXPECT_EQ(selected->height, 50);
      EXPECT_EQ(normal->at(0, 0), platform::kBlack);
      EXPECT_EQ(selected->at(0, 0), kGrey);
      int lit = 0;
      for (int x = 0; x < 482; ++x) lit += !(normal->at(x, 26) == platform::kBlack);
      EXPECT_GT(lit, 0) << "picture " << i << " shows nothing on its middle rows";
    }
    const platform::Picture* arrow = preview.pictures.find(kArrowPicture);
    const platform::Picture* small = preview.pictures.find(kSmallArrowPicture);
    ASSERT_NE(arrow, nullptr);
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(arrow->width * 100 + arrow->height, 1111);
    EXPECT_EQ(small->width * 100 + small->height, 708);
  }
}

TEST(PreviewPictures, MissingFolderCountsEveryPicture) {
  LedPreview preview;
  preview.pictureSet = AnimationPictureSet::setF;
  EXPECT_EQ(loadPreviewPictures(preview, "/nonexistent/resources"), 20);
  preview.pictureSet = AnimationPictureSet::none;
  EXPECT_EQ(loadPreviewPictures(preview, "/nonexistent/resources"), 2);
}

TEST_F(RendererFixture, AnimationPictureSpansThePanelAtItsScale) {
  preview.pictureSet = AnimationPictureSet::setF;
  ASSERT_EQ(loadPreviewPictures(preview, kResources), 0);
  const struct {
    const char* name;
    int zoom;
    int left, width, height;
  } rows[] = {{"zoom1_uses_0_67", 1, 6, 321, 33},
              {"zoom2_full_size", 2, 8, 480, 50},
              {"zoom0_half", 0, 4, 240, 25}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    setPreviewZoom(preview.metrics, row.zoom);
    canvas.clear(platform::kBlack);
    drawAnimationPicture(paint, 40, 'W', true);  // fish, selected form on grey
    const int right = row.left + row.width - 1;
    const int bottom = 40 + row.height - 1;
    EXPECT_EQ(canvas.pixel(row.left, 40), kGrey);
    EXPECT_EQ(canvas.pixel(row.left - 1, 40), platform::kBlack);
    EXPECT_EQ(canvas.pixel(right, bottom), kGrey);
    EXPECT_EQ(canvas.pixel(right + 1, bottom), platform::kBlack);
    EXPECT_EQ(canvas.pixel(right, bottom + 1), platform::kBlack);
    EXPECT_EQ(canvas.pixel(row.left, 39), platform::kBlack);
  }
  // Normal form: black background with lit dots.
  canvas.clear(platform::kBlack);
  drawAnimationPicture(paint, 40, 'W', false);
  EXPECT_EQ(countPixels(kGrey), 0);
  EXPECT_GT(canvas.width() * canvas.height() - countPixels(platform::kBlack), 0);
}

TEST_F(RendererFixture, AnimationWithoutPictureSetDrawsNothing) {
  ASSERT_EQ(loadPreviewPictures(preview, kResources), 0);
  drawAnimationPicture(paint, 40, '8', false);
  EXPECT_EQ(countPixels(platform::kBlack), canvas.width() * canvas.height());
}

TEST_F(RendererFixture, RotateArrowIsTheSmallOneAtPitchThree) {
  ASSERT_EQ(loadPreviewPictures(preview, kResources), 0);
  const struct { int zoom, width, height; } rows[] = {{0, 7, 8}, {1, 11, 11}, {2, 11, 11}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.zoom);
    setPreviewZoom(preview.metrics, row.zoom);
    canvas.clear(kGrey);
    drawRotateArrow(paint, 50, 60);
    // The arrow's black background covers exactly its own size.
    EXPECT_EQ(canvas.pixel(50 + row.width - 1, 60), platform::kBlack);
    EXPECT_EQ(canvas.pixel(50 + row.width, 60), kGrey);
    EXPECT_EQ(canvas.pixel(50 + row.width - 1, 60 + row.height), kGrey);
    EXPECT_EQ(canvas.pixel(50, 60 + row.height / 2), kWhite);  // the arrow's point
  }
}

TEST(DrawingPrimitives, FillsAndPicturesCoverTheirRectangles) {
  platform::HeadlessCanvas canvas(40, 30, kWhite);
  drawDot(canvas, 2, 3, 4, kRed);
  EXPECT_EQ(canvas.pixel(5, 6), kRed);
  EXPECT_EQ(canvas.pixel(6, 6), kWhite);
  EXPECT_EQ(canvas.pixel(5, 7), kWhite);
  fillBox(canvas, 10, 10, 12, 11, kGreen);
  EXPECT_EQ(canvas.pixel(11, 10), kGreen);
  EXPECT_EQ(canvas.pixel(12, 10), kWhite);
  fillBlack(canvas, 20, 0, 21, 30);
  EXPECT_EQ(canvas.pixel(20, 29), platform::kBlack);
  drawLine(canvas, 0, 25, 5, 25);
  EXPECT_EQ(canvas.pixel(4, 25), platform::kBlack);
  EXPECT_EQ(canvas.pixel(5, 25), kWhite);

  platform::Picture picture;
  picture.width = 4;
  picture.height = 2;
  picture.rgb.assign(4 * 2 * 3, 200);
  drawPicture(canvas, picture, 30, 20, 1.5);           // 6 x 3
  drawSignWidePicture(canvas, picture, 0, 0, 0.5, 3);  // 9 x 1
  EXPECT_EQ(canvas.pixel(35, 22), (Rgb{200, 200, 200}));
  EXPECT_EQ(canvas.pixel(36, 22), kWhite);
  EXPECT_EQ(canvas.pixel(35, 23), kWhite);
  EXPECT_EQ(canvas.pixel(8, 0), (Rgb{200, 200, 200}));
  EXPECT_EQ(canvas.pixel(9, 0), kWhite);
  EXPECT_EQ(canvas.pixel(0, 1), kWhite);
}

}  // namespace
}  // namespace orvex
