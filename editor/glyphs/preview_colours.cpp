#include "editor/glyphs/preview_colours.h"

namespace orvex {

namespace {

using platform::Rgb;

constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kDarkRed{221, 0, 0};
constexpr Rgb kGreen{0, 255, 0};
constexpr Rgb kDarkGreen{0, 221, 0};
constexpr Rgb kYellow{255, 221, 0};
constexpr Rgb kOrange{255, 165, 0};
constexpr Rgb kRedOrange{255, 102, 0};
constexpr Rgb kAmber{255, 136, 0};
constexpr Rgb kWhite{255, 255, 255};

constexpr Rgb kFixedColours[kColourIndexCount] = {
    kRed,       kDarkRed, kGreen, kDarkGreen, kYellow, kOrange,
    kRedOrange, kAmber,   kWhite, kWhite,     kWhite,  // 8, 9 and 10 are worked out per dot
    kWhite};

constexpr Rgb kMixColours[kMixColourCount] = {kGreen, kGreen,  kDarkGreen, kRed,
                                              kRed,   kYellow, kYellow};

// Rainbow rows of the short fonts, one colour a row.
constexpr Rgb kFiveRowRainbow[] = {kRed, kRedOrange, kOrange, kYellow, kGreen};
constexpr Rgb kSevenRowRainbow[] = {kDarkRed, kRed,   kRedOrange, kOrange,
                                    kYellow,  kGreen, kDarkGreen};

// Taller fonts go red, yellow, green in three bands: the first row of the
// yellow and of the green band.
struct RainbowBands {
  int yellowFrom;
  int greenFrom;
};

constexpr RainbowBands rainbowBands(int cellRows) {
  if (cellRows <= 10) return {3, 7};
  if (cellRows <= 16) return {5, 11};
  return {8, 16};
}

template <int N>
Rgb rowOf(const Rgb (&rows)[N], int row) {
  return rows[row < 0 ? 0 : (row < N ? row : N - 1)];
}

}  // namespace

void setAutoColourCycle(AutoColours& colours, std::int32_t protocol) {
  colours.entry[0] = protocol == 2 ? kOrange : kRed;
}

platform::Rgb fixedColour(int index) {
  return index >= 0 && index < kColourIndexCount ? kFixedColours[index] : kWhite;
}

platform::Rgb rainbowColour(int cellRows, int row) {
  if (cellRows < 7) return rowOf(kFiveRowRainbow, row);
  if (cellRows <= 8) return rowOf(kSevenRowRainbow, row);
  const RainbowBands bands = rainbowBands(cellRows);
  if (row < bands.yellowFrom) return kRed;
  return row < bands.greenFrom ? kYellow : kGreen;
}

platform::Rgb mixColour(int row, int x0) {
  const int entry = static_cast<int>((row + 3LL * x0) % kMixColourCount);
  return kMixColours[entry < 0 ? entry + kMixColourCount : entry];
}

}  // namespace orvex
