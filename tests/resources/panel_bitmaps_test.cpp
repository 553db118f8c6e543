// The pictures on the pop-up panels' buttons against what the preview draws:
// a palette button shows the colours of its colour index, a font button the
// letter "A" with the dots the renderer lights for its font slot and aspect.
// Both the picture for a screen at 100 % and its @2x twin are checked.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "editor/glyphs/led_preview.h"
#include "editor/render/led_renderer.h"
#include "editor/glyphs/preview_colours.h"
#include "editor/glyphs/sign_fonts.h"
#include "editor/config/boxes.h"
#include "editor/config/settings.h"
#include "platform/headless/headless_canvas.h"
#include "platform/headless/headless_message_boxes.h"
#include "platform/pictures.h"
#include "tests/support/test_folder.h"

namespace orvex {
namespace {

using platform::Rgb;

const std::string kResources = ORVEX_SOURCE_DIR "/editor/resources/bitmap_";

struct Loaded {
  platform::Picture normal;
  platform::Picture twice;
};

// bitmap_<id>.png and bitmap_<id>@2x.png, which must both be there, the
// second twice the size of the first.
Loaded loadBoth(int id, int width, int height) {
  Loaded both;
  const std::string stem = kResources + std::to_string(id);
  EXPECT_TRUE(platform::readPngPicture((stem + ".png").c_str(), both.normal)) << stem;
  EXPECT_TRUE(platform::readPngPicture((stem + "@2x.png").c_str(), both.twice)) << stem;
  EXPECT_EQ(both.normal.width, width) << stem;
  EXPECT_EQ(both.normal.height, height) << stem;
  EXPECT_EQ(both.twice.width, 2 * width) << stem;
  EXPECT_EQ(both.twice.height, 2 * height) << stem;
  return both;
}

// The colours met along a line through the picture, each run once, in order.
std::vector<Rgb> runs(const platform::Picture& p, int x0, int y0, int dx, int dy, int steps) {
  std::vector<Rgb> out;
  for (int i = 0; i < steps; ++i) {
    const Rgb c = p.at(x0 + i * dx, y0 + i * dy);
    if (out.empty() || !(out.back() == c)) out.push_back(c);
  }
  return out;
}

bool holds(const platform::Picture& p, Rgb colour) {
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x)
      if (p.at(x, y) == colour) return true;
  return false;
}

constexpr int kSwatch = 20;
// The palette's bitmaps, colour index 0 first.
constexpr int kSwatchBitmaps[kColourIndexCount] = {159, 161, 162, 163, 164, 165,
                                                   166, 167, 168, 169, 170, 171};

TEST(PaletteBitmaps, EachFixedColourSwatchIsThatColourInItsMiddle) {
  for (int k = 0; k < kColourIndexCount; ++k) {
    if (k == kRainbowColour || k == kMixColour || k == kAutoColour) continue;
    const Loaded both = loadBoth(kSwatchBitmaps[k], kSwatch, kSwatch);
    EXPECT_EQ(both.normal.at(kSwatch / 2, kSwatch / 2), fixedColour(k)) << "colour " << k;
    EXPECT_EQ(both.twice.at(kSwatch, kSwatch), fixedColour(k)) << "colour " << k;
  }
}

// The multi-colour swatches show their colours the way the preview deals
// them out: the rainbow from the top row down (as in a 7-row font), the
// automatic cycle from left to right, the mix every one of its colours.
TEST(PaletteBitmaps, MultiColourSwatchesShowTheirColoursInTheirOrder) {
  std::vector<Rgb> rainbow;
  for (int r = 0; r < 7; ++r) rainbow.push_back(rainbowColour(7, r));
  const AutoColours cycle;
  const std::vector<Rgb> autoColours(cycle.entry, cycle.entry + kAutoColourCount);
  const Loaded rainbowSwatch = loadBoth(kSwatchBitmaps[kRainbowColour], kSwatch, kSwatch);
  const Loaded autoSwatch = loadBoth(kSwatchBitmaps[kAutoColour], kSwatch, kSwatch);
  const Loaded mixSwatch = loadBoth(kSwatchBitmaps[kMixColour], kSwatch, kSwatch);
  for (int scale : {1, 2}) {
    const auto pick = [scale](const Loaded& l) -> const platform::Picture& {
      return scale == 1 ? l.normal : l.twice;
    };
    // Inside the rim: from 2 pixels in to 2 pixels before the far side.
    const int inner = 2 * scale, span = (kSwatch - 4) * scale, middle = kSwatch / 2 * scale;
    EXPECT_EQ(runs(pick(rainbowSwatch), middle, inner, 0, 1, span), rainbow) << "scale " << scale;
    EXPECT_EQ(runs(pick(autoSwatch), inner, middle, 1, 0, span), autoColours) << "scale " << scale;
    for (int r = 0; r < kMixColourCount; ++r)
      EXPECT_TRUE(holds(pick(mixSwatch), mixColour(r, 0)))
          << "mix entry " << r << " scale " << scale;
  }
}

// One letter per dot colour of the font buttons; '.' unlit, '?' any other.
char dotLetter(Rgb c) {
  if (c == platform::kBlack) return '.';
  if (c == fixedColour(4)) return 'Y';
  if (c == fixedColour(0)) return 'R';
  return '?';
}

// Rows of dot letters, cut to the lit dots' bounding box.
using DotRows = std::vector<std::string>;

DotRows trimmed(DotRows rows) {
  while (!rows.empty() && rows.front().find_first_not_of('.') == std::string::npos)
    rows.erase(rows.begin());
  while (!rows.empty() && rows.back().find_first_not_of('.') == std::string::npos) rows.pop_back();
  std::size_t left = std::string::npos, right = 0;
  for (const std::string& r : rows) {
    const std::size_t first = r.find_first_not_of('.');
    if (first == std::string::npos) continue;
    left = std::min(left, first);
    right = std::max(right, r.find_last_not_of('.') + 1);
  }
  for (std::string& r : rows) r = left == std::string::npos ? "" : r.substr(left, right - left);
  return rows;
}

// The dots of a button picture drawn at `pitch` with dots `dot` pixels
// across, read at each dot's middle from the top-left of the lit pixels.
DotRows pictureDots(const platform::Picture& p, int pitch, int dot) {
  int left = p.width, top = p.height;
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x)
      if (!(p.at(x, y) == platform::kBlack)) left = std::min(left, x), top = std::min(top, y);
  DotRows rows;
  for (int y = top + dot / 2; y < p.height; y += pitch) {
    std::string row;
    for (int x = left + dot / 2; x < p.width; x += pitch) row += dotLetter(p.at(x, y));
    rows.push_back(row);
  }
  return trimmed(rows);
}

struct ButtonRow {
  const char* fault;  // what a mismatch in this row means
  int bitmap;
  int slot;
  int aspect;
  int dot;  // pixels across at 100 %; the fancy row's bold dots are 3
};

// The preview at 50 %, whose dots are 2 pixels at a pitch of 3, draws "A"
// with the shipped fonts in colour 4 (yellow; its shadow is red).
TEST(FontBitmaps, EachButtonShowsTheDotsThePreviewDrawsForItsAspect) {
  const ButtonRow rows[] = {
      {"size 5 normal", 178, 0, kAspectNormal, 2},
      {"size 5 wide", 179, 0, kAspectWide, 2},
      {"size 5 double wide", 180, 0, kAspectDoubleWide, 2},
      {"size 5 wide double wide", 181, 0, kAspectWideDoubleWide, 2},
      {"normal face normal", 182, 1, kAspectNormal, 2},
      {"normal face wide", 183, 1, kAspectWide, 2},
      {"normal face double wide", 184, 1, kAspectDoubleWide, 2},
      {"normal face wide double wide", 185, 1, kAspectWideDoubleWide, 2},
      {"normal face shadow", 186, 1, kAspectShadow, 2},
      {"fancy face normal", 188, 1, kAspectNormal, 3},
      {"fancy face wide", 189, 1, kAspectWide, 3},
      {"fancy face double wide", 191, 1, kAspectDoubleWide, 3},
      {"fancy face wide double wide", 192, 1, kAspectWideDoubleWide, 3},
      {"fancy face shadow", 193, 1, kAspectShadow, 3},
  };
  testing_support::TestFolder folder;
  testing_support::copyShippedData();
  auto fonts = std::make_unique<SignFonts>();
  ASSERT_EQ(loadSignFonts(*fonts, 0, 80), 0);
  platform::HeadlessMessageBoxes messageBoxes;
  platform::HeadlessProcess process;
  Boxes boxes{messageBoxes, process};
  DisplayProfile profile;
  profile.xres = 80;
  LedPreview preview;
  setPreviewZoom(preview.metrics, 0);
  const int pitch = preview.metrics.dotPitch;
  for (const ButtonRow& row : rows) {
    platform::HeadlessCanvas canvas{120, 60};
    PreviewPaint paint{canvas, preview, *fonts, profile, boxes};
    drawSignCharacter(paint, 'A', 0, 0, 4, row.slot, false, row.aspect);
    DotRows drawn;
    for (int r = 0; r < cellRows(row.slot); ++r) {
      std::string line;
      for (int c = 0; c < 2 * kGlyphColumnCount + 1; ++c)
        line += dotLetter(canvas.pixel(c * pitch, 2 + r * pitch));
      drawn.push_back(line);
    }
    drawn = trimmed(drawn);
    const Loaded both = loadBoth(row.bitmap, 36, 28);
    EXPECT_EQ(pictureDots(both.normal, pitch, row.dot), drawn) << row.fault;
    EXPECT_EQ(pictureDots(both.twice, 2 * pitch, 2 * row.dot), drawn) << row.fault << " at 2x";
  }
}

}  // namespace
}  // namespace orvex
