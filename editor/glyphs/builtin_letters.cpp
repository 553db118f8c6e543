#include "editor/glyphs/builtin_letters.h"

#include <array>

#include "editor/glyphs/sign_fonts.h"

namespace orvex {

namespace {

constexpr int kLetterCount = 4;  // M, m, W, w in this order
constexpr int kDrawingCount = 8;

// One set of the four letters as drawn: "X" a lit cell, "o" an unlit one,
// columns from the left; rows[r][letter].
struct LetterDrawings {
  int slot;
  int aspect;
  int rowCount;
  int width;
  const char* rows[kBuiltInLetterRowCapacity][kLetterCount];
};

// clang-format off
constexpr LetterDrawings kDrawings[kDrawingCount] = {
    // Slot 1, Wide: 7 rows of 8 columns.
    {1, kAspectWide, 7, 8, {
        // M          m          W          w
        {"XXoooXXo", "oooooooo", "XXoooXXo", "oooooooo"},
        {"XXXoXXXo", "oooooooo", "XXoooXXo", "oooooooo"},
        {"XXoXoXXo", "oXoooXoo", "XXoooXXo", "XXoooXXo"},
        {"XXoooXXo", "XXXoXXXo", "XXoooXXo", "XXoooXXo"},
        {"XXoooXXo", "XXoXoXXo", "XXoXoXXo", "XXoXoXXo"},
        {"XXoooXXo", "XXoooXXo", "XXXoXXXo", "XXXoXXXo"},
        {"XXoooXXo", "XXoooXXo", "XXoooXXo", "oXoooXoo"},
    }},
    // Slot 5, Wide: 7 rows of 8 columns.
    {5, kAspectWide, 7, 8, {
        // M          m          W          w
        {"XXooooXX", "oooooooo", "XXXooXXX", "oooooooo"},
        {"XXXooXXX", "oooooooo", "XXXooXXX", "oooooooo"},
        {"XXXXXXXX", "XXXXoXXo", "XXXooXXX", "XXXoooXX"},
        {"XXXooXXX", "XXXoXoXX", "XXXXXXXX", "XXXoooXX"},
        {"XXXooXXX", "XXXoooXX", "XXXXXXXX", "XXXoooXX"},
        {"XXXooXXX", "XXXoooXX", "XXXooXXX", "XXXoXoXX"},
        {"XXXooXXX", "XXXoooXX", "XXooooXX", "oXXXoXXo"},
    }},
    // Slot 1, Wide double wide: 7 rows of 16 columns.
    {1, kAspectWideDoubleWide, 7, 16, {
        // M                  m                  W                  w
        {"XXXXooooooXXXXoo", "oooooooooooooooo", "XXXXooooooXXXXoo", "oooooooooooooooo"},
        {"XXXXXXooXXXXXXoo", "oooooooooooooooo", "XXXXooooooXXXXoo", "oooooooooooooooo"},
        {"XXXXooXXooXXXXoo", "ooXXooooooXXoooo", "XXXXooooooXXXXoo", "XXXXooooooXXXXoo"},
        {"XXXXooooooXXXXoo", "XXXXXXooXXXXXXoo", "XXXXooooooXXXXoo", "XXXXooooooXXXXoo"},
        {"XXXXooooooXXXXoo", "XXXXooXXooXXXXoo", "XXXXooXXooXXXXoo", "XXXXooXXooXXXXoo"},
        {"XXXXooooooXXXXoo", "XXXXooooooXXXXoo", "XXXXXXooXXXXXXoo", "XXXXXXooXXXXXXoo"},
        {"XXXXooooooXXXXoo", "XXXXooooooXXXXoo", "XXXXooooooXXXXoo", "ooXXooooooXXoooo"},
    }},
    // Slot 5, Wide double wide: 7 rows of 16 columns.
    {5, kAspectWideDoubleWide, 7, 16, {
        // M                  m                  W                  w
        {"XXXXooooooooXXXX", "oooooooooooooooo", "XXXXXXooooXXXXXX", "oooooooooooooooo"},
        {"XXXXXXooooXXXXXX", "oooooooooooooooo", "XXXXXXooooXXXXXX", "oooooooooooooooo"},
        {"XXXXXXXXXXXXXXXX", "XXXXXXXXooXXXXoo", "XXXXXXooooXXXXXX", "XXXXXXooooooXXXX"},
        {"XXXXXXooooXXXXXX", "XXXXXXooXXooXXXX", "XXXXXXXXXXXXXXXX", "XXXXXXooooooXXXX"},
        {"XXXXXXooooXXXXXX", "XXXXXXooooooXXXX", "XXXXXXXXXXXXXXXX", "XXXXXXooooooXXXX"},
        {"XXXXXXooooXXXXXX", "XXXXXXooooooXXXX", "XXXXXXooooXXXXXX", "XXXXXXooXXooXXXX"},
        {"XXXXXXooooXXXXXX", "XXXXXXooooooXXXX", "XXXXooooooooXXXX", "ooXXXXXXooXXXXXo"},
    }},
    // Slot 3, Wide: 16 rows of 16 columns, stems three dots thick; capitals
    // on rows 2 to 12 and small letters on rows 5 to 12, as in the font.
    {3, kAspectWide, 16, 16, {
        // M                  m                  W                  w
        {"oooooooooooooooo", "oooooooooooooooo", "oooooooooooooooo", "oooooooooooooooo"},
        {"oooooooooooooooo", "oooooooooooooooo", "oooooooooooooooo", "oooooooooooooooo"},
        {"XXXoooooooooXXXo", "oooooooooooooooo", "XXXoooooooooXXXo", "oooooooooooooooo"},
        {"XXXXoooooooXXXXo", "oooooooooooooooo", "XXXoooooooooXXXo", "oooooooooooooooo"},
        {"XXXXXoooooXXXXXo", "oooooooooooooooo", "XXXoooooooooXXXo", "oooooooooooooooo"},
        {"XXXoXXoooXXoXXXo", "oXXXXXXXXXXXXXoo", "XXXoooooooooXXXo", "XXXoooXXXoooXXXo"},
        {"XXXooXXoXXooXXXo", "XXXXXXXXXXXXXXXo", "XXXooooXooooXXXo", "XXXoooXXXoooXXXo"},
        {"XXXoooXXXoooXXXo", "XXXoooXXXoooXXXo", "XXXoooXXXoooXXXo", "XXXoooXXXoooXXXo"},
        {"XXXooooXooooXXXo", "XXXoooXXXoooXXXo", "XXXooXXoXXooXXXo", "XXXoooXXXoooXXXo"},
        {"XXXoooooooooXXXo", "XXXoooXXXoooXXXo", "XXXoXXoooXXoXXXo", "XXXoooXXXoooXXXo"},
        {"XXXoooooooooXXXo", "XXXoooXXXoooXXXo", "XXXXXoooooXXXXXo", "XXXoooXXXoooXXXo"},
        {"XXXoooooooooXXXo", "XXXoooXXXoooXXXo", "XXXXoooooooXXXXo", "XXXXXXXXXXXXXXXo"},
        {"XXXoooooooooXXXo", "XXXoooXXXoooXXXo", "XXXoooooooooXXXo", "oXXXXXXXXXXXXXoo"},
        {"oooooooooooooooo", "oooooooooooooooo", "oooooooooooooooo", "oooooooooooooooo"},
        {"oooooooooooooooo", "oooooooooooooooo", "oooooooooooooooo", "oooooooooooooooo"},
        {"oooooooooooooooo", "oooooooooooooooo", "oooooooooooooooo", "oooooooooooooooo"},
    }},
    // Slot 6, Wide: the fancy face's letters, with serifs.
    {6, kAspectWide, 16, 16, {
        // M                  m                  W                  w
        {"oooooooooooooooo", "oooooooooooooooo", "oooooooooooooooo", "oooooooooooooooo"},
        {"oooooooooooooooo", "oooooooooooooooo", "oooooooooooooooo", "oooooooooooooooo"},
        {"XXXXoooooooXXXXo", "oooooooooooooooo", "XXXXXoooooXXXXXo", "oooooooooooooooo"},
        {"oXXXXoooooXXXXoo", "oooooooooooooooo", "oXXXoooooooXXXoo", "oooooooooooooooo"},
        {"oXXXXXoooXXXXXoo", "oooooooooooooooo", "oXXXoooooooXXXoo", "oooooooooooooooo"},
        {"oXXXoXXoXXoXXXoo", "XXXXXXXXXXXXXXoo", "oXXXoooooooXXXoo", "XXXXXoXXXoXXXXXo"},
        {"oXXXooXXXooXXXoo", "oXXXooXXXooXXXoo", "oXXXoooooooXXXoo", "oXXXooXXXooXXXoo"},
        {"oXXXoooXoooXXXoo", "oXXXooXXXooXXXoo", "oXXXoooXoooXXXoo", "oXXXooXXXooXXXoo"},
        {"oXXXoooooooXXXoo", "oXXXooXXXooXXXoo", "oXXXooXXXooXXXoo", "oXXXooXXXooXXXoo"},
        {"oXXXoooooooXXXoo", "oXXXooXXXooXXXoo", "oXXXoXXoXXoXXXoo", "oXXXooXXXooXXXoo"},
        {"oXXXoooooooXXXoo", "oXXXooXXXooXXXoo", "oXXXXXoooXXXXXoo", "oXXXooXXXooXXXoo"},
        {"oXXXoooooooXXXoo", "oXXXooXXXooXXXoo", "oXXXXoooooXXXXoo", "oXXXooXXXooXXXoo"},
        {"XXXXXoooooXXXXXo", "XXXXXoXXXoXXXXXo", "oXXXoooooooXXXoo", "oXXXXXXXXXXXXXoo"},
        {"oooooooooooooooo", "oooooooooooooooo", "oooooooooooooooo", "oooooooooooooooo"},
        {"oooooooooooooooo", "oooooooooooooooo", "oooooooooooooooo", "oooooooooooooooo"},
        {"oooooooooooooooo", "oooooooooooooooo", "oooooooooooooooo", "oooooooooooooooo"},
    }},
    // Slot 3, Wide double wide: 16 rows of 18 columns, stems six dots thick
    // (five in the three-stem small letters).
    {3, kAspectWideDoubleWide, 16, 18, {
        // M                    m                    W                    w
        {"oooooooooooooooooo", "oooooooooooooooooo", "oooooooooooooooooo", "oooooooooooooooooo"},
        {"oooooooooooooooooo", "oooooooooooooooooo", "oooooooooooooooooo", "oooooooooooooooooo"},
        {"XXXXXXXooooXXXXXXX", "oooooooooooooooooo", "XXXXXXooooooXXXXXX", "oooooooooooooooooo"},
        {"XXXXXXXXooXXXXXXXX", "oooooooooooooooooo", "XXXXXXooooooXXXXXX", "oooooooooooooooooo"},
        {"XXXXXXoXXXXoXXXXXX", "oooooooooooooooooo", "XXXXXXooooooXXXXXX", "oooooooooooooooooo"},
        {"XXXXXXooXXooXXXXXX", "oXXXXXXXXXXXXXXXXo", "XXXXXXooooooXXXXXX", "XXXXXooXXXXooXXXXX"},
        {"XXXXXXooooooXXXXXX", "XXXXXXXXXXXXXXXXXX", "XXXXXXooooooXXXXXX", "XXXXXooXXXXooXXXXX"},
        {"XXXXXXooooooXXXXXX", "XXXXXooXXXXooXXXXX", "XXXXXXooooooXXXXXX", "XXXXXooXXXXooXXXXX"},
        {"XXXXXXooooooXXXXXX", "XXXXXooXXXXooXXXXX", "XXXXXXooooooXXXXXX", "XXXXXooXXXXooXXXXX"},
        {"XXXXXXooooooXXXXXX", "XXXXXooXXXXooXXXXX", "XXXXXXooXXooXXXXXX", "XXXXXooXXXXooXXXXX"},
        {"XXXXXXooooooXXXXXX", "XXXXXooXXXXooXXXXX", "XXXXXXoXXXXoXXXXXX", "XXXXXooXXXXooXXXXX"},
        {"XXXXXXooooooXXXXXX", "XXXXXooXXXXooXXXXX", "XXXXXXXXooXXXXXXXX", "XXXXXXXXXXXXXXXXXX"},
        {"XXXXXXooooooXXXXXX", "XXXXXooXXXXooXXXXX", "XXXXXXXooooXXXXXXX", "oXXXXXXXXXXXXXXXXo"},
        {"oooooooooooooooooo", "oooooooooooooooooo", "oooooooooooooooooo", "oooooooooooooooooo"},
        {"oooooooooooooooooo", "oooooooooooooooooo", "oooooooooooooooooo", "oooooooooooooooooo"},
        {"oooooooooooooooooo", "oooooooooooooooooo", "oooooooooooooooooo", "oooooooooooooooooo"},
    }},
    // Slot 6, Wide double wide: 16 rows of 24 columns, stems six dots thick.
    {6, kAspectWideDoubleWide, 16, 24, {
        // M                          m                          W                          w
        {"oooooooooooooooooooooooo", "oooooooooooooooooooooooo", "oooooooooooooooooooooooo", "oooooooooooooooooooooooo"},
        {"oooooooooooooooooooooooo", "oooooooooooooooooooooooo", "oooooooooooooooooooooooo", "oooooooooooooooooooooooo"},
        {"XXXXXXXXXooooooXXXXXXXXX", "oooooooooooooooooooooooo", "XXXXXXooooooooooooXXXXXX", "oooooooooooooooooooooooo"},
        {"XXXXXXoXXXooooXXXoXXXXXX", "oooooooooooooooooooooooo", "XXXXXXooooooooooooXXXXXX", "oooooooooooooooooooooooo"},
        {"XXXXXXooXXXooXXXooXXXXXX", "oooooooooooooooooooooooo", "XXXXXXooooooooooooXXXXXX", "oooooooooooooooooooooooo"},
        {"XXXXXXoooXXXXXXoooXXXXXX", "oXXXXXXXXXXXXXXXXXXXXXXo", "XXXXXXooooooooooooXXXXXX", "XXXXXXoooXXXXXXoooXXXXXX"},
        {"XXXXXXooooXXXXooooXXXXXX", "XXXXXXXXXXXXXXXXXXXXXXXX", "XXXXXXooooooooooooXXXXXX", "XXXXXXoooXXXXXXoooXXXXXX"},
        {"XXXXXXoooooXXoooooXXXXXX", "XXXXXXoooXXXXXXoooXXXXXX", "XXXXXXoooooXXoooooXXXXXX", "XXXXXXoooXXXXXXoooXXXXXX"},
        {"XXXXXXooooooooooooXXXXXX", "XXXXXXoooXXXXXXoooXXXXXX", "XXXXXXooooXXXXooooXXXXXX", "XXXXXXoooXXXXXXoooXXXXXX"},
        {"XXXXXXooooooooooooXXXXXX", "XXXXXXoooXXXXXXoooXXXXXX", "XXXXXXoooXXXXXXoooXXXXXX", "XXXXXXoooXXXXXXoooXXXXXX"},
        {"XXXXXXooooooooooooXXXXXX", "XXXXXXoooXXXXXXoooXXXXXX", "XXXXXXooXXXooXXXooXXXXXX", "XXXXXXoooXXXXXXoooXXXXXX"},
        {"XXXXXXooooooooooooXXXXXX", "XXXXXXoooXXXXXXoooXXXXXX", "XXXXXXoXXXooooXXXoXXXXXX", "XXXXXXXXXXXXXXXXXXXXXXXX"},
        {"XXXXXXooooooooooooXXXXXX", "XXXXXXoooXXXXXXoooXXXXXX", "XXXXXXXXXooooooXXXXXXXXX", "oXXXXXXXXXXXXXXXXXXXXXXo"},
        {"oooooooooooooooooooooooo", "oooooooooooooooooooooooo", "oooooooooooooooooooooooo", "oooooooooooooooooooooooo"},
        {"oooooooooooooooooooooooo", "oooooooooooooooooooooooo", "oooooooooooooooooooooooo", "oooooooooooooooooooooooo"},
        {"oooooooooooooooooooooooo", "oooooooooooooooooooooooo", "oooooooooooooooooooooooo", "oooooooooooooooooooooooo"},
    }},
};
// clang-format on

struct LetterBits {
  std::array<std::array<std::uint32_t, kBuiltInLetterRowCapacity>, kLetterCount> rows{};
};

constexpr std::array<LetterBits, kDrawingCount> parseDrawings() {
  std::array<LetterBits, kDrawingCount> bits{};
  for (int d = 0; d < kDrawingCount; ++d) {
    for (int r = 0; r < kDrawings[d].rowCount; ++r) {
      for (int l = 0; l < kLetterCount; ++l) {
        for (int c = 0; c < kDrawings[d].width; ++c) {
          if (kDrawings[d].rows[r][l][c] == 'X') bits[d].rows[l][r] |= 1u << c;
        }
      }
    }
  }
  return bits;
}

constexpr std::array<LetterBits, kDrawingCount> kLetterBits = parseDrawings();

int letterIndex(int code) {
  switch (code) {
    case 'M':
      return 0;
    case 'm':
      return 1;
    case 'W':
      return 2;
    default:
      return 3;
  }
}

}  // namespace

bool findBuiltInLetter(int slot, int aspect, int code, BuiltInLetter& letter) {
  if (!isBuiltInLetterCode(code)) return false;
  for (int d = 0; d < kDrawingCount; ++d) {
    if (kDrawings[d].slot != slot || kDrawings[d].aspect != aspect) continue;
    letter.rowCount = kDrawings[d].rowCount;
    letter.width = kDrawings[d].width;
    letter.rows = kLetterBits[d].rows[letterIndex(code)].data();
    return true;
  }
  return false;
}

}  // namespace orvex
