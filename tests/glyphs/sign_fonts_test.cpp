#include "editor/glyphs/sign_fonts.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace orvex {
namespace {

namespace fs = std::filesystem;

const fs::path kDataDir = fs::path(ORVEX_SOURCE_DIR) / "data";
const fs::path kFixtures = fs::path(ORVEX_SOURCE_DIR) / "tests" / "fixtures" / "fonts";
const char* const kFontFiles[] = {"Char_5.asm",   "Char_7.asm",   "Char_7f.asm",
                                  "Char_10f.asm", "Char_15.asm",  "Char_15f.asm",
                                  "Char_16.asm",  "Char_16f.asm"};

// A fresh working folder holding the shipped font files (all but the ones
// named), made current for the life of the object.
class FontFolder {
 public:
  explicit FontFolder(std::vector<std::string> leftOut = {}) : previous_(fs::current_path()) {
    folder_ = fs::temp_directory_path() /
              ("orvex_fonts_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    for (const char* name : kFontFiles) {
      if (std::find(leftOut.begin(), leftOut.end(), name) == leftOut.end()) {
        fs::copy_file(kDataDir / name, folder_ / name);
      }
    }
    fs::current_path(folder_);
  }
  ~FontFolder() {
    fs::current_path(previous_);
    fs::remove_all(folder_);
  }

 private:
  fs::path previous_;
  fs::path folder_;
};

std::unique_ptr<SignFonts> loadShipped(std::int32_t protocol, std::int32_t xres,
                                       std::vector<std::string> leftOut, int& failures,
                                       FontLoadReport* report = nullptr) {
  FontFolder folder(std::move(leftOut));
  auto fonts = std::make_unique<SignFonts>();
  failures = loadSignFonts(*fonts, protocol, xres, report);
  return fonts;
}

// The rightmost lit column of a glyph, 0 when nothing is lit.
int rightmostColumn(const SignFonts& fonts, int slot, int glyph) {
  int right = 0;
  for (int r = 0; r < cellRows(slot); ++r) {
    const std::uint16_t bits = glyphRow(fonts, slot, glyph, r);
    for (int c = 0; c < kGlyphColumnCount; ++c) {
      if ((bits >> c) & 1u) right = std::max(right, c);
    }
  }
  return right;
}

bool slotBlank(const SignFonts& fonts, int slot) {
  for (int g = 0; g < kGlyphCount; ++g) {
    for (int r = 0; r < kGlyphRowCapacity; ++r) {
      if (glyphRow(fonts, slot, g, r) != 0) return false;
    }
  }
  return true;
}

bool isWideLetter(int glyph) {
  return glyph == 'M' - 32 || glyph == 'W' - 32 || glyph == 'm' - 32 || glyph == 'w' - 32;
}

// Final Normal advance of an ordinary glyph whose rightmost lit column is c:
// max(floor, c + offset). The floors and offsets follow from how often the
// width derivation has run over a slot before and after its own load.
struct NormalRule {
  int floor;
  int offset;
};
using SlotRules = NormalRule[kFontSlotCount];

constexpr SlotRules kAllFilesRules = {{3, 1},  {3, 1},  {3, 1},  {9, 2},  {12, 8},
                                      {3, 1},  {9, 2},  {12, 5}, {12, 4}, {12, 3}};
// Without Char_7f.asm the derivation runs nine times.
constexpr SlotRules kWithout7fRules = {{3, 1},  {3, 1},  {3, 1},  {9, 2},  {11, 7},
                                       {3, 1},  {9, 2},  {11, 5}, {11, 4}, {11, 3}};
// Without Char_15.asm (slots 4 and 8) it runs eight times.
constexpr SlotRules kWithout15Rules = {{3, 1}, {3, 1}, {3, 1}, {9, 2},  {0, 0},
                                       {3, 1}, {9, 2}, {10, 4}, {0, 0}, {10, 3}};

bool stretchedOrPadded(int slot) { return slot == 4 || slot == 7 || slot == 8 || slot == 9; }

bool ordinaryGlyph(int slot, int glyph, std::int32_t protocol) {
  if (glyph == 0 || (glyph >= 220 && glyph <= 222) || glyph >= 224) return false;
  if (protocol == 1 && slot >= 1 && isWideLetter(glyph)) return false;
  return true;
}

void expectOrdinaryAdvances(const SignFonts& fonts, const SlotRules& rules, std::int32_t protocol,
                            const std::vector<int>& slots) {
  for (int slot : slots) {
    for (int g = 0; g < 224; ++g) {
      if (!ordinaryGlyph(slot, g, protocol)) continue;
      const int n = std::max(rules[slot].floor, rightmostColumn(fonts, slot, g) + rules[slot].offset);
      SCOPED_TRACE("slot " + std::to_string(slot) + " glyph " + std::to_string(g));
      ASSERT_EQ(glyphAdvance(fonts, slot, g, kAspectNormal), n);
      ASSERT_EQ(glyphAdvance(fonts, slot, g, kAspectWide), n + 1);
      ASSERT_EQ(glyphAdvance(fonts, slot, g, kAspectShadow), n + 1);
      const int doubled = stretchedOrPadded(slot) ? 2 * n - 1 : 2 * n;
      ASSERT_EQ(glyphAdvance(fonts, slot, g, kAspectDoubleWide), doubled);
      const int wideDoubled = slot == 6 && g == 119 ? 9 : doubled + 1;
      ASSERT_EQ(glyphAdvance(fonts, slot, g, kAspectWideDoubleWide), wideDoubled);
    }
  }
}

const std::vector<int> kAllSlots = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

TEST(SignFontsLoad, AllFilesGiveTheDerivedAdvancesOfEveryOrdinaryGlyph) {
  for (std::int32_t protocol : {0, 1}) {
    SCOPED_TRACE("protocol " + std::to_string(protocol));
    int failures = -1;
    FontLoadReport report;
    const auto fonts = loadShipped(protocol, 80, {}, failures, &report);
    EXPECT_EQ(failures, 0);
    EXPECT_TRUE(report.empty()) << report.boxText();
    expectOrdinaryAdvances(*fonts, kAllFilesRules, protocol, kAllSlots);
  }
}

TEST(SignFontsLoad, SpaceBlankGlyphAndWideFieldsHaveFixedAdvances) {
  struct Row {
    const char* name;
    int glyph;
    std::int32_t xres;
    int slots[4];
    int advances[kFontAspectCount];
  };
  const Row rows[] = {
      {"space in small faces", 0, 80, {0, 1, 2, 5}, {3, 4, 6, 7, 4}},
      {"space in 16-row faces", 0, 80, {3, 6, 3, 6}, {9, 9, 9, 9, 9}},
      {"space in 15- and 24-row faces", 0, 80, {4, 7, 8, 9}, {4, 5, 7, 8, 5}},
      {"control code in small faces", 255, 80, {0, 1, 2, 5}, {0, 1, 0, 1, 1}},
      {"control code in 16-row faces", 255, 80, {3, 6, 3, 6}, {9, 9, 9, 9, 9}},
      {"control code in 15- and 24-row faces", 255, 80, {4, 7, 8, 9}, {1, 2, 1, 2, 2}},
      {"code 252 at Xres 80", 220, 80, {0, 1, 2, 5}, {77, 77, 77, 77, 77}},
      {"code 253 at Xres 60", 221, 60, {0, 1, 3, 6}, {57, 57, 57, 57, 57}},
      {"code 253 capped at 77 on a wide sign", 221, 200, {0, 1, 2, 5}, {77, 77, 77, 77, 77}},
      {"placeholder on a wide sign", 222, 200, {0, 1, 3, 6}, {197, 197, 197, 197, 197}},
      {"placeholder in padded faces", 222, 60, {4, 7, 8, 9}, {58, 58, 58, 58, 58}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    int failures = -1;
    const auto fonts = loadShipped(0, row.xres, {}, failures);
    for (int slot : row.slots) {
      for (int a = 0; a < kFontAspectCount; ++a) {
        EXPECT_EQ(glyphAdvance(*fonts, slot, row.glyph, a), row.advances[a])
            << "slot " << slot << " aspect " << a;
      }
    }
  }
}

TEST(SignFontsLoad, ProtocolOneGivesTheBuiltInLettersTheirOwnWideAdvances) {
  // Wide = N + wide[slot]; Wide double wide = 2N + wideDouble[slot].
  const int wide[kFontSlotCount] = {1, 2, 0, 2, 0, 0, 2, 0, 2, 2};
  const int wideDouble[kFontSlotCount] = {1, 4, 0, 2, -1, 0, 0, -1, 1, -1};
  int failures = -1;
  const auto fonts = loadShipped(1, 80, {}, failures);
  for (int slot = 0; slot < kFontSlotCount; ++slot) {
    for (char letter : {'M', 'W', 'm', 'w'}) {
      const int g = letter - 32;
      const int n = std::max(kAllFilesRules[slot].floor,
                             rightmostColumn(*fonts, slot, g) + kAllFilesRules[slot].offset);
      SCOPED_TRACE(std::string("slot ") + std::to_string(slot) + " letter " + letter);
      EXPECT_EQ(glyphAdvance(*fonts, slot, g, kAspectNormal), n);
      EXPECT_EQ(glyphAdvance(*fonts, slot, g, kAspectWide), n + wide[slot]);
      EXPECT_EQ(glyphAdvance(*fonts, slot, g, kAspectWideDoubleWide), 2 * n + wideDouble[slot]);
    }
  }
}

TEST(SignFontsLoad, SlotZeroTIsFiveColumnsWide) {
  int failures = -1;
  const auto fonts = loadShipped(0, 80, {}, failures);
  const int t = 'T' - 32;
  EXPECT_EQ(glyphRow(*fonts, 0, t, 0), 0x1F);
  for (int r = 1; r < 5; ++r) EXPECT_EQ(glyphRow(*fonts, 0, t, r), 1u << 2);
  EXPECT_EQ(glyphAdvance(*fonts, 0, t, kAspectNormal), 5);
  EXPECT_EQ(glyphAdvance(*fonts, 0, t, kAspectDoubleWide), 10);
}

TEST(SignFontsLoad, MissingFilesAreCountedAndChangeTheOtherSlotsWidths) {
  {
    SCOPED_TRACE("without Char_7f.asm");
    int failures = -1;
    const auto fonts = loadShipped(0, 80, {"Char_7f.asm"}, failures);
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(slotBlank(*fonts, 5));
    EXPECT_EQ(glyphAdvance(*fonts, 5, 'A' - 32, kAspectNormal), 3);
    expectOrdinaryAdvances(*fonts, kWithout7fRules, 0, {0, 1, 2, 3, 4, 6, 7, 8, 9});
  }
  {
    SCOPED_TRACE("without Char_15.asm, which serves two slots");
    int failures = -1;
    const auto fonts = loadShipped(0, 80, {"Char_15.asm"}, failures);
    EXPECT_EQ(failures, 2);
    EXPECT_TRUE(slotBlank(*fonts, 4));
    EXPECT_TRUE(slotBlank(*fonts, 8));
    // Eight derivation runs over a glyph that was never read.
    EXPECT_EQ(glyphAdvance(*fonts, 4, 'A' - 32, kAspectNormal), 10);
    EXPECT_EQ(glyphAdvance(*fonts, 8, 'A' - 32, kAspectNormal), 10);
    expectOrdinaryAdvances(*fonts, kWithout15Rules, 0, {0, 1, 2, 3, 5, 6, 7, 9});
  }
  {
    SCOPED_TRACE("no font files at all");
    int failures = -1;
    const auto fonts = loadShipped(0, 80, {"Char_5.asm", "Char_7.asm", "Char_7f.asm",
                                           "Char_10f.asm", "Char_15.asm", "Char_15f.asm",
                                           "Char_16.asm", "Char_16f.asm"},
                                   failures);
    EXPECT_EQ(failures, 10);
    for (int slot = 0; slot < kFontSlotCount; ++slot) {
      EXPECT_TRUE(slotBlank(*fonts, slot));
      EXPECT_EQ(glyphAdvance(*fonts, slot, 'A' - 32, kAspectNormal), 0);
    }
  }
}

// The 812th record of Char_7.asm loses its closing B; returns its line.
int breakRecord812OfChar7() {
  std::ifstream in("Char_7.asm", std::ios::binary);
  std::string text, line;
  int records = 0, number = 0, brokenLine = 0;
  while (std::getline(in, line)) {
    ++number;
    if (line.rfind("DB", 0) == 0 && ++records == 812) {
      line.pop_back();
      brokenLine = number;
    }
    text += line + "\n";
  }
  in.close();
  std::ofstream("Char_7.asm", std::ios::binary) << text;
  return brokenLine;
}

TEST(SignFontsLoad, WhatCouldNotBeReadIsToldOnceInOneBox) {
  struct Row {
    const char* name;
    std::vector<std::string> leftOut;
    void (*spoil)(std::string& expected);
    int failures;
    std::string box;
  };
  const Row rows[] = {
      {"AMissingFile",
       {"Char_7f.asm"},
       nullptr,
       1,
       "Cannot open font file\nfont file Char_7f.asm: No such file or directory"},
      {"AMissingFileOfTwoSlots",
       {"Char_15.asm"},
       nullptr,
       2,
       "Cannot open font file\nfont file Char_15.asm: No such file or directory"},
      {"AFolderInPlaceOfTheFile",
       {},
       [](std::string&) {
         fs::remove("Char_7.asm");
         fs::create_directory("Char_7.asm");
       },
       1,
       "Cannot open font file\nfont file Char_7.asm: Is a directory"},
      // Opening a FIFO would wait for a writer that never comes.
      {"AFifoInPlaceOfTheFile",
       {},
       [](std::string&) {
         fs::remove("Char_7.asm");
         mkfifo("Char_7.asm", 0600);
       },
       1,
       "Cannot open font file\nfont file Char_7.asm: not a regular file"},
      {"ABrokenRecord",
       {},
       [](std::string& expected) {
         expected += std::to_string(breakRecord812OfChar7()) + ") has no closing B";
       },
       0,
       "font file Char_7.asm: record 812 (line "},
      {"MoreProblemsThanTheBoxHolds",
       {"Char_5.asm", "Char_7.asm", "Char_7f.asm", "Char_10f.asm", "Char_15.asm", "Char_15f.asm",
        "Char_16.asm", "Char_16f.asm"},
       [](std::string&) {
         for (int k = 0; k < 3; ++k) std::ofstream("Char_5.asm", std::ios::app) << "DB 0B\n";
       },
       9,
       ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    FontFolder folder(row.leftOut);
    std::string expected = row.box;
    if (row.spoil) row.spoil(expected);
    auto fonts = std::make_unique<SignFonts>();
    FontLoadReport report;
    EXPECT_EQ(loadSignFonts(*fonts, 0, 80, &report), row.failures);
    if (!expected.empty()) {
      EXPECT_EQ(std::string(report.boxText()), expected);
    } else {  // seven missing files and three broken records: eight lines, then a count
      const std::string box = report.boxText();
      EXPECT_EQ(std::count(box.begin(), box.end(), '\n'), 9) << box;
      EXPECT_NE(box.find("\n(and 2 more)"), std::string::npos) << box;
    }
  }
}

TEST(SignFontsLoad, ProtocolTwoMakesEverySuppliedGlyphFiveWide) {
  int failures = -1;
  const auto fonts = loadShipped(2, 80, {}, failures);
  EXPECT_EQ(failures, 0);
  EXPECT_EQ(glyphAdvance(*fonts, 3, 'A' - 32, kAspectNormal), 5);
  EXPECT_EQ(glyphAdvance(*fonts, 0, 'A' - 32, kAspectNormal), 5);
  EXPECT_EQ(glyphAdvance(*fonts, 0, 'A' - 32, kAspectWide), 0);
  EXPECT_EQ(glyphAdvance(*fonts, 0, 200, kAspectNormal), 0);  // beyond Char_5.asm
  EXPECT_EQ(glyphAdvance(*fonts, 4, kBlankGlyph, kAspectNormal), 0);
  for (int g = 220; g <= 222; ++g) {
    EXPECT_EQ(glyphAdvance(*fonts, 1, g, kAspectNormal), 77);
    EXPECT_EQ(glyphAdvance(*fonts, 5, g, kAspectNormal), 5);
  }
}

TEST(SignFontsLoad, StretchedFacesRepeatTheChosenRowsOfTheFifteenRowFace) {
  const int source[kGlyphRowCapacity] = {0, 0, 1, 1, 2,  3,  4,  5,  5,  6,  6,  7,
                                         8, 8, 9, 9, 10, 10, 11, 12, 13, 13, 14, 14};
  int failures = -1;
  const auto fonts = loadShipped(0, 80, {}, failures);
  for (const auto& [stretched, plain] : {std::pair{4, 8}, std::pair{7, 9}}) {
    for (int g = 0; g < kGlyphCount; ++g) {
      for (int r = 0; r < kGlyphRowCapacity; ++r) {
        ASSERT_EQ(glyphRow(*fonts, stretched, g, r), glyphRow(*fonts, plain, g, source[r]))
            << "slot " << stretched << " glyph " << g << " row " << r;
      }
    }
  }
}

// Record parsing, one fixture per fault.

std::unique_ptr<SignFont> readFixture(const char* name, int slot, std::int32_t protocol = 0) {
  auto font = std::make_unique<SignFont>();
  EXPECT_TRUE(readFontFile(*font, kSignFontLayouts[slot], (kFixtures / name).c_str(), protocol));
  return font;
}

TEST(SignFontRecords, BlanksAndTabsAnywhereDoNotCount) {
  struct Row {
    const char* name;
    int slot;
    int firstRow;             // cell row of the file's first row
    std::uint16_t rows[2];
    int normal;
  };
  const Row rows[] = {
      {"8-column slot takes columns 5 and 6", 2, 0, {0x60, 0x10}, 7},
      {"6-column slot loses column 6", 0, 0, {0x20, 0x10}, 6},
      {"DB record in a 16-column slot leaves columns 8 on unlit", 3, 0, {0x60, 0x10}, 8},
      {"15 rows in a 24-row cell start at row 9", 4, 9, {0x60, 0x10}, 8},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const auto font = readFixture("blanks_and_tabs.asm", row.slot);
    EXPECT_EQ(font->rows[0][row.firstRow], row.rows[0]);
    EXPECT_EQ(font->rows[0][row.firstRow + 1], row.rows[1]);
    EXPECT_EQ(font->advance[0][kAspectNormal], row.normal);
    for (int r = 0; r < kGlyphRowCapacity; ++r) {
      if (r != row.firstRow && r != row.firstRow + 1) {
        EXPECT_EQ(font->rows[0][r], 0) << r;
      }
    }
  }
}

TEST(SignFontRecords, CrlfLineEndsReadLikeLineFeedsAndALoneCrIsADigit) {
  const auto font = readFixture("crlf.asm", 0);
  const std::uint16_t expected[5] = {0x01, 0x02, 0x06, 0x08, 0x10};
  for (int r = 0; r < 5; ++r) EXPECT_EQ(font->rows[0][r], expected[r]) << r;
  EXPECT_EQ(font->advance[0][kAspectNormal], 5);
  EXPECT_EQ(font->rows[1][0], 0);
}

TEST(SignFontRecords, TruncatedFileKeepsTheRowsReadSoFar) {
  const auto font = readFixture("truncated.asm", 0);
  const std::uint16_t box[5] = {0x1F, 0x11, 0x11, 0x11, 0x1F};
  for (int r = 0; r < 5; ++r) EXPECT_EQ(font->rows[0][r], box[r]) << r;
  EXPECT_EQ(font->rows[1][0], 0x04);
  EXPECT_EQ(font->rows[1][1], 0x06);
  for (int r = 2; r < 5; ++r) EXPECT_EQ(font->rows[1][r], 0) << "cut row " << r;
  EXPECT_EQ(font->advance[0][kAspectNormal], 5);
  EXPECT_EQ(font->advance[1][kAspectNormal], 3);
  EXPECT_EQ(font->advance[2][kAspectNormal], 0);
}

TEST(SignFontRecords, GarbageIsSkippedOneCharacterAtATime) {
  // Lower-case "db", a record with seven digits, an unknown tag, a NUL, and
  // records cut by the end of the file surround the one real record.
  const auto font = readFixture("garbage.asm", 0);
  EXPECT_EQ(font->rows[0][0], 0x03);
  for (int g = 0; g < kGlyphCount; ++g) {
    for (int r = 0; r < kGlyphRowCapacity; ++r) {
      if (g != 0 || r != 0) {
        ASSERT_EQ(font->rows[g][r], 0) << g << " " << r;
      }
    }
  }
}

TEST(SignFontRecords, ABrokenRecordIsSkippedAndNamedWithItsNumberAndLine) {
  struct Row {
    const char* fixture;
    std::string problem;
    std::uint16_t rows[5];  // glyph 0 as read: the records behind the broken one move up
  };
  const Row rows[] = {
      {"missing_closing_b.asm",
       "record 3 (line 4) has no closing B",
       {0x1F, 0x11, 0x11, 0x1F, 0x04}},
      {"short_record.asm", "record 2 (line 3) has 7 digits, not 8", {0x01, 0x04, 0, 0, 0}},
      {"truncated.asm",
       "record 8 (line 8) is cut off by the end of the file",
       {0x1F, 0x11, 0x11, 0x11, 0x1F}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.fixture);
    const std::string path = (kFixtures / row.fixture).string();
    auto font = std::make_unique<SignFont>();
    FontLoadReport report;
    ASSERT_TRUE(readFontFile(*font, kSignFontLayouts[0], path.c_str(), 0, &report));
    EXPECT_EQ(std::string(report.boxText()), "font file " + path + ": " + row.problem);
    for (int r = 0; r < 5; ++r) EXPECT_EQ(font->rows[0][r], row.rows[r]) << r;
  }
}

TEST(SignFontRecords, OnlyTheFirst80000BytesCount) {
  // The head of the file comes from the fixture; filler and one record are
  // placed so that the record ends exactly at the limit or one byte beyond.
  std::ifstream headFile(kFixtures / "overlong_head.asm", std::ios::binary);
  const std::string head((std::istreambuf_iterator<char>(headFile)), std::istreambuf_iterator<char>());
  const std::string record = "DB11111111B";
  const fs::path path = fs::temp_directory_path() / "orvex_overlong.asm";
  for (const auto& [name, end, counted] :
       {std::tuple{"record ending at the limit", kFontFileLimit, true},
        std::tuple{"record crossing the limit", kFontFileLimit + 1, false}}) {
    SCOPED_TRACE(name);
    std::string text = head + std::string(end - record.size() - head.size(), ';') + record +
                       "\nDB11111111B\nDB11111111B\n";
    ASSERT_EQ(text.size(), end + 25);
    std::ofstream(path, std::ios::binary) << text;
    auto font = std::make_unique<SignFont>();
    ASSERT_TRUE(readFontFile(*font, kSignFontLayouts[2], path.c_str(), 0));
    EXPECT_EQ(font->rows[0][0], 0x01);
    EXPECT_EQ(font->rows[0][2], 0x04);
    EXPECT_EQ(font->rows[0][3], counted ? 0xFF : 0x00);
    EXPECT_EQ(font->rows[0][4], 0x00);
  }
  fs::remove(path);
}

TEST(SignFontRecords, MissingFileChangesNothing) {
  auto font = std::make_unique<SignFont>();
  font->advance[3][0] = 7;
  EXPECT_FALSE(readFontFile(*font, kSignFontLayouts[0], (kFixtures / "absent.asm").c_str(), 0));
  EXPECT_EQ(font->advance[3][0], 7);
}

TEST(SignFontRecords, RecordsBeyondGlyph254AreIgnoredSoGlyph255StaysBlank) {
  std::string text;
  for (int k = 0; k < 256 * 5; ++k) text += "DB11000000B\n";
  auto font = std::make_unique<SignFont>();
  readFontText(*font, kSignFontLayouts[0], text.data(), text.size(), 2);
  EXPECT_EQ(font->rows[254][4], 0x03);
  EXPECT_EQ(font->rows[kBlankGlyph][0], 0);
  EXPECT_EQ(font->advance[kBlankGlyph][kAspectNormal], 0);
}

TEST(SignFontLookups, OutOfRangeIsUnlitAndZero) {
  auto fonts = std::make_unique<SignFonts>();
  fonts->slot[0].rows[33][4] = 0xFFFF;
  fonts->slot[0].advance[33][kAspectShadow] = 6;
  EXPECT_TRUE(glyphLit(*fonts, 0, 33, 4, 15));
  EXPECT_FALSE(glyphLit(*fonts, 0, 33, 4, 16));
  EXPECT_FALSE(glyphLit(*fonts, 0, 33, 4, -1));
  EXPECT_FALSE(glyphLit(*fonts, 0, 33, 5, 0));  // slot 0 has five rows
  EXPECT_FALSE(glyphLit(*fonts, 10, 33, 4, 0));
  EXPECT_FALSE(glyphLit(*fonts, 0, 256, 4, 0));
  EXPECT_EQ(glyphAdvance(*fonts, 0, 33, kAspectShadow), 6);
  EXPECT_EQ(glyphAdvance(*fonts, 0, 33, 5), 0);
  EXPECT_EQ(glyphAdvance(*fonts, -1, 33, 0), 0);
  const int rows[kFontSlotCount] = {5, 7, 10, 16, 24, 7, 16, 24, 15, 15};
  const int boxes[kFontSlotCount] = {5, 7, 10, 15, 23, 14, 15, 23, 14, 14};
  for (int slot = 0; slot < kFontSlotCount; ++slot) {
    EXPECT_EQ(cellRows(slot), rows[slot]);
    EXPECT_EQ(boxHeight(slot), boxes[slot]);
  }
  EXPECT_EQ(cellRows(10), 0);
}

// The shipped font files.

std::string readWhole(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

TEST(ShippedFonts, EveryFaceDrawsItsCharactersWithinItsColumns) {
  struct Row {
    int slot;
    int lastRequired;  // codes 33 up to this one must be drawn
  };
  // The 5-row face has capitals, digits and punctuation; the 10-row face at
  // least ASCII; the others every printable code but the three reserved ones.
  const Row rows[] = {{0, 126}, {1, 255}, {2, 126}, {3, 255}, {5, 255},
                      {6, 255}, {8, 255}, {9, 255}};
  for (const Row& row : rows) {
    const SignFontLayout& layout = kSignFontLayouts[row.slot];
    SCOPED_TRACE(layout.fileName);
    const std::string text = readWhole(kDataDir / layout.fileName);
    ASSERT_LE(text.size(), kFontFileLimit);
    // Read with all 16 columns and no padding rows, so that a digit lit past
    // the face's own columns shows.
    const SignFontLayout wide = {layout.fileName, layout.glyphRows, kGlyphColumnCount,
                                 layout.glyphRows, layout.boxHeight};
    auto font = std::make_unique<SignFont>();
    readFontText(*font, wide, text.data(), text.size(), 0);
    for (int code = 33; code <= 255; ++code) {
      const int g = code - 32;
      std::uint16_t all = 0;
      for (int r = 0; r < kGlyphRowCapacity; ++r) all |= font->rows[g][r];
      const bool reserved = code >= 252 && code <= 254;
      if (reserved) {
        EXPECT_EQ(all, 0) << "code " << code << " is reserved and must stay blank";
      } else if (code <= row.lastRequired) {
        EXPECT_NE(all, 0) << "code " << code << " has no glyph";
      }
      EXPECT_EQ(all >> layout.columnCount, 0) << "code " << code << " is wider than the face";
    }
  }
}

}  // namespace
}  // namespace orvex
