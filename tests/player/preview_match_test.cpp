// A still frame of the player is the editor's preview of the message's first
// page, dot for dot: the message goes from the editor's buffers through its
// own encoder into the sign's state, and the player draws it.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <vector>

#include "editor/render/text_layout.h"
#include "editor/protocol/text_encoder.h"
#include "editor/store/line_breaking.h"
#include "platform/headless/headless_canvas.h"
#include "tests/player/player_rig.h"
#include "tests/support/headless_view.h"

namespace player {
namespace {

using protocol_testing::Attr;
using protocol_testing::Segment;

constexpr platform::Rgb kBackground{192, 192, 192};

struct LitDot {
  int x, y;
  platform::Rgb colour;
  friend bool operator==(const LitDot&, const LitDot&) = default;
};

// The lit dots of the preview, by dot column and row from the first lit one.
std::vector<LitDot> previewDots(const platform::HeadlessCanvas& canvas, int pitch) {
  std::vector<LitDot> lit;
  int left = INT_MAX, top = INT_MAX;
  for (int y = 0; y < canvas.height(); ++y)
    for (int x = 0; x < canvas.width(); ++x) {
      const platform::Rgb c = canvas.pixel(x, y);
      if (c == kBackground || c == platform::kBlack) continue;
      left = std::min(left, x);
      top = std::min(top, y);
    }
  for (int y = top; y < canvas.height(); y += pitch)
    for (int x = left; x < canvas.width(); x += pitch) {
      const platform::Rgb c = canvas.pixel(x, y);
      if (!(c == kBackground || c == platform::kBlack)) lit.push_back({(x - left) / pitch, (y - top) / pitch, c});
    }
  return lit;
}

std::vector<LitDot> frameDots(const DotFrame& f) {
  std::vector<LitDot> lit;
  int left = INT_MAX, top = INT_MAX;
  for (int y = 0; y < f.height; ++y)
    for (int x = 0; x < f.width; ++x)
      if (f.lit(x, y)) left = std::min(left, x), top = std::min(top, y);
  for (int y = 0; y < f.height; ++y)
    for (int x = 0; x < f.width; ++x)
      if (f.lit(x, y)) lit.push_back({x - left, y - top, f.at(x, y)});
  return lit;
}

struct PreviewRow {
  const char* name;
  std::vector<Segment> message;
  const char* display = nullptr;  // the profile, when not that of Editor.ini
};

const PreviewRow kPreviewRows[] = {
    {"FixedColours", {{"Hi", {.color = 2}}, {"yo", {.color = 4}}}},
    {"RainbowRowsAndTheAutoCycle", {{"AB", {.color = 8}}, {"CDEF", {.color = 10}}}},
    {"WideAndDoubleWideAspects", {{"Mw", {.aspect = 1}}, {"Xx", {.aspect = 2}}}},
    {"AnotherFontSlot", {{"ab"}, {"Q9", {.font = 3}}}},
    // Only the signs of the short font tables are told of the shadow aspect.
    {"ShadowOnASignThatKnowsIt", {{"ab", {.aspect = 4}}, {"cd", {.color = 2, .aspect = 4}}}, "OV364"},
    {"ExtendedCharacters", {{"\x82\x81\x94", {.color = 11}}}},
};

struct PreviewMatch : ::testing::TestWithParam<PreviewRow> {};

TEST_P(PreviewMatch, StillFrameEqualsTheEditorsPreviewDotForDot) {
  player_testing::PlayerRig rig(GetParam().display);
  orvex::Editor& e = rig.e;
  testing_support::HeadlessView view;
  view.attach(e.edit, 900, 600, 880, 400);
  orvex::clearBuffers(e.edit, true);
  protocol_testing::writeMessage(e.edit.store, GetParam().message);
  e.edit.store.cursor = e.edit.store.length;
  orvex::updatePageGeometry(e.edit.metrics, e.edit.profile, false, 0);
  orvex::reflow(e.edit);
  platform::HeadlessCanvas canvas(880, 400, kBackground);
  orvex::paintTextBackground(e.edit, canvas);
  orvex::paintMessageText(e.edit, canvas);

  orvex::resetEncoder(e.sign.protocol);
  orvex::encodeBody(e.sign);
  const orvex::EncodedText& encoded = e.sign.protocol.encodedText;
  rig.file('A', std::string(reinterpret_cast<const char*>(encoded.data()), encoded.size()));
  auto p = rig.play();
  const std::vector<LitDot> frame = frameDots(p->frameAt(0));
  ASSERT_FALSE(frame.empty());
  EXPECT_EQ(frame, previewDots(canvas, e.edit.preview.metrics.dotPitch));
}

INSTANTIATE_TEST_SUITE_P(Messages, PreviewMatch, ::testing::ValuesIn(kPreviewRows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace player
