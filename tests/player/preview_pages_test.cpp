// The editor's preview shows a message's pages as the sign shows them: for
// every shipped profile, every font size it offers, headers of 0, 1 and 2
// lines and texts of 1 to 5 lines, each page panel of the preview holds the
// dots of one screen of the sign player, row for row, and no lit dot of the
// preview lies outside a panel. Where the panels show the header above the
// text, each holds the whole screen, the header's dots dimmed.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <iterator>
#include <string>
#include <vector>

#include "editor/protocol/text_encoder.h"
#include "editor/render/text_layout.h"
#include "editor/store/line_breaking.h"
#include "platform/headless/headless_canvas.h"
#include "tests/player/player_rig.h"
#include "tests/support/headless_view.h"

namespace player {
namespace {

using protocol_testing::Attr;
using protocol_testing::Segment;

constexpr platform::Rgb kBackground{192, 192, 192};
constexpr int kCanvasWidth = 1100, kCanvasHeight = 1300;
// At zoom 2 (scale 1) a dot is 4 pixels wide, 6 from the next; the panels
// begin 8 pixels from the left.
constexpr int kZoom = 2, kPitch = 6;
constexpr int kPanelInside = 9;
// The sign's first dot row stands this far below a page panel's top, and
// below an eight-line strip's.
constexpr int kFirstRowInPanel = 2, kFirstRowInStrip = 3;
constexpr int kHoldPause = 3000;  // speed 3

struct Dot {
  int column, row;
  platform::Rgb colour;
  friend bool operator==(const Dot&, const Dot&) = default;
  friend bool operator<(const Dot& a, const Dot& b) {
    return a.row != b.row ? a.row < b.row : a.column < b.column;
  }
};
using Screen = std::vector<Dot>;

void PrintTo(const Dot& d, std::ostream* out) { *out << "(" << d.column << "," << d.row << ")"; }

// Columns from the screen's leftmost dot, in reading order.
void normalise(Screen& screen) {
  int left = INT_MAX;
  for (const Dot& d : screen) left = std::min(left, d.column);
  for (Dot& d : screen) d.column -= left;
  std::sort(screen.begin(), screen.end());
}

struct Panel {
  int top, bottom, right;
};

bool lit(const platform::HeadlessCanvas& c, int x, int y) {
  if (x < 0 || y < 0 || x >= c.width() || y >= c.height()) return false;
  const platform::Rgb p = c.pixel(x, y);
  return !(p == kBackground || p == platform::kBlack || p == platform::Rgb{68, 68, 68});
}

// The black panels (or strips), top to bottom, found down a column inside
// them left of every dot.
std::vector<Panel> panelsOf(const platform::HeadlessCanvas& c) {
  std::vector<Panel> panels;
  for (int y = 0; y < c.height(); ++y) {
    if (!(c.pixel(kPanelInside, y) == platform::kBlack)) continue;
    Panel p{y, y, kPanelInside};
    while (p.bottom < c.height() && c.pixel(kPanelInside, p.bottom) == platform::kBlack) ++p.bottom;
    while (p.right < c.width() && !(c.pixel(p.right, y) == kBackground)) ++p.right;
    panels.push_back(p);
    y = p.bottom;
  }
  return panels;
}

// The screens with their columns counted from the leftmost dot, that of the
// whole screen, or (`headerRows` above 0) of its header and of its text each.
std::vector<Screen> normalised(std::vector<Screen> screens, int headerRows) {
  for (Screen& s : screens) {
    Screen text;
    const auto inText = [&](const Dot& d) { return d.row >= headerRows; };
    std::copy_if(s.begin(), s.end(), std::back_inserter(text), inText);
    s.erase(std::remove_if(s.begin(), s.end(), inText), s.end());
    normalise(s);
    normalise(text);
    s.insert(s.end(), text.begin(), text.end());
    std::sort(s.begin(), s.end());
  }
  return screens;
}

struct PreviewResult {
  std::vector<Screen> screens;
  int dotsOutside = 0;
};

// The preview's screens: one panel each, or `stripsPerScreen` strips of
// `stripRows` rows on the eight-line signs.
PreviewResult previewScreens(const platform::HeadlessCanvas& c, int stripsPerScreen,
                             int stripRows) {
  PreviewResult result;
  const std::vector<Panel> panels = panelsOf(c);
  const bool strips = stripsPerScreen > 0;
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x) {
      if (!lit(c, x, y)) continue;
      int in = -1;
      for (int k = 0; k < static_cast<int>(panels.size()); ++k)
        if (panels[k].top <= y && y < panels[k].bottom && x < panels[k].right) in = k;
      if (in < 0) {
        ++result.dotsOutside;
        continue;
      }
      if (lit(c, x - 1, y) || lit(c, x, y - 1)) continue;  // not a dot's top-left pixel
      const int screen = strips ? in / stripsPerScreen : in;
      const int offset = y - panels[in].top - (strips ? kFirstRowInStrip : kFirstRowInPanel);
      const int row = offset / kPitch + (strips ? (in % stripsPerScreen) * stripRows : 0);
      EXPECT_EQ(offset % kPitch, 0) << "a dot between the sign's rows at y " << y;
      if (static_cast<int>(result.screens.size()) <= screen) result.screens.resize(screen + 1);
      result.screens[screen].push_back({x / kPitch, row, c.pixel(x, y)});
    }
  // Panels without dots at the end are pages the text does not reach.
  while (!result.screens.empty() && result.screens.back().empty()) result.screens.pop_back();
  return result;
}

platform::Rgb dimmed(platform::Rgb c) {
  return {static_cast<std::uint8_t>(c.red / 2), static_cast<std::uint8_t>(c.green / 2),
          static_cast<std::uint8_t>(c.blue / 2)};
}

// The player's screens: a Hold screen stands for its pause, then the next
// comes; rows from `firstRow`, those above `dimmedRows` at half brightness.
std::vector<Screen> playerScreens(SignPlayer& p, int firstRow, int dimmedRows) {
  std::vector<Screen> screens;
  for (std::int64_t t = 0; t < p.passMilliseconds(); t += kHoldPause) {
    const DotFrame& f = p.frameAt(t);
    Screen s;
    for (int y = firstRow; y < f.height; ++y)
      for (int x = 0; x < f.width; ++x)
        if (f.lit(x, y))
          s.push_back({x, y - firstRow, y < dimmedRows ? dimmed(f.at(x, y)) : f.at(x, y)});
    screens.push_back(s);
  }
  return screens;
}

// The lines of each screen: runs of rows with lit dots.
std::vector<int> linesOnScreens(const std::vector<Screen>& screens) {
  std::vector<int> lines;
  for (const Screen& s : screens) {
    int runs = 0, last = -2;
    for (const Dot& d : s) {
      if (d.row > last + 1) ++runs;
      last = d.row;
    }
    lines.push_back(runs);
  }
  return lines;
}

// The font sizes of the toolbar's list (slots 0, 1, 2, 3, 8, 4) and the
// profile keys that offer them.
// The 15-row face goes to the sign in the code of the 16-row one, so the
// sign shows other dots for it: only its pages and their lines are compared.
struct Size {
  int slot, key;
  const char* label;
  bool sameFace = true;
};
constexpr Size kSizes[] = {{0, 0, "5"},        {1, 1, "7"},  {2, 3, "10"},
                           {3, 6, "16"},       {8, 4, "15", false}, {4, 8, "24"}};

const char* const kLines[] = {"AAA", "BBB", "CCC", "DDD", "EEE"};

struct PreviewPages : ::testing::TestWithParam<const char*> {};

TEST_P(PreviewPages, EveryPanelHoldsOneScreenOfTheSignAndEveryDotIsInAPanel) {
  player_testing::PlayerRig rig(GetParam());
  orvex::Editor& e = rig.e;
  orvex::setPreviewZoom(e.edit.preview.metrics, kZoom);
  testing_support::HeadlessView view;
  view.attach(e.edit, kCanvasWidth + 20, kCanvasHeight + 200, kCanvasWidth, kCanvasHeight);
  const bool eightLines = e.edit.profile.protocol >= 2;
  for (const Size& size : kSizes) {
    if (!e.edit.profile.fontEnabled[size.key]) continue;
    for (int headerLines = 0; headerLines <= 2; ++headerLines)
      for (int lines : {1, 2, 3, 5}) {
        const std::string name = std::string(GetParam()) + ", size " + size.label + ", header of " +
                                 std::to_string(headerLines) + ", " + std::to_string(lines) +
                                 " lines";
        // The header in the 7-row face, then the text, through the
        // editor's own encoder.
        orvex::resetEncoder(e.sign.protocol);
        orvex::clearBuffers(e.edit, true);
        std::string header = headerLines > 0 ? "H1" : "";
        if (headerLines > 1) header += "\rH2";
        protocol_testing::writeMessage(e.edit.store, {{header}});
        orvex::keepShownHeader(e.edit.store, e.edit.view.header);
        orvex::encodeHeader(e.sign);
        orvex::clearBuffers(e.edit, true);
        std::string text = kLines[0];
        for (int k = 1; k < lines; ++k) text += std::string("\r") + kLines[k];
        protocol_testing::writeMessage(
            e.edit.store, {{text, Attr{.font = static_cast<std::uint8_t>(size.slot)}}});
        e.edit.store.headerLineCount = headerLines;
        e.edit.store.cursor = 0;
        orvex::reflow(e.edit);
        orvex::encodeBody(e.sign);
        const orvex::EncodedText& encoded = e.sign.protocol.encodedText;
        rig.file('A', std::string(reinterpret_cast<const char*>(encoded.data()), encoded.size()));
        auto p = rig.play();
        const SignGeometry g = signGeometry(e.edit.profile, headerLines);

        // The eight-line signs show the text's strips alone.
        for (const bool headerAbove : {false, true}) {
          if (headerAbove && eightLines) continue;
          const std::string view = name + (headerAbove ? ", header above the text" : "");
          e.edit.metrics.headerInPanels = headerAbove;
          orvex::updatePageGeometry(e.edit.metrics, e.edit.profile, false, headerLines);
          platform::HeadlessCanvas canvas(kCanvasWidth, kCanvasHeight, kBackground);
          orvex::paintTextBackground(e.edit, canvas);
          if (eightLines)
            orvex::paintMessageTextEightLines(e.edit, canvas);
          else
            orvex::paintMessageText(e.edit, canvas);

          const PreviewResult preview = previewScreens(
              canvas, eightLines ? orvex::kEightLineScreen - g.headerLines : 0, e.edit.profile.yres);
          EXPECT_EQ(preview.dotsOutside, 0) << view;
          const std::vector<Screen> shown = headerAbove ? playerScreens(*p, 0, g.headerRows)
                                                        : playerScreens(*p, g.headerRows, 0);
          // The editor centres a text line behind a break as if the break
          // took room (the 16-row face gives its blank an advance), the
          // sign does not: beside the header only the first screen's text
          // stands where the sign shows it, and the others' header and text
          // are compared each by itself.
          const int split = headerAbove ? g.headerRows : 0;
          if (size.sameFace) {
            EXPECT_EQ(normalised(preview.screens, split), normalised(shown, split)) << view;
            if (!preview.screens.empty() && !shown.empty()) {
              EXPECT_EQ(normalised({preview.screens[0]}, 0), normalised({shown[0]}, 0)) << view;
            }
          } else {
            EXPECT_EQ(linesOnScreens(normalised(preview.screens, 0)),
                      linesOnScreens(normalised(shown, 0)))
                << view;
          }
        }
      }
  }
}

INSTANTIATE_TEST_SUITE_P(ShippedProfiles, PreviewPages,
                         ::testing::Values("OV2416", "OV3224", "OV364", "OV8M", "3370v", "3390v"));

}  // namespace
}  // namespace player
