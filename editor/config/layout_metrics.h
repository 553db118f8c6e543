#pragma once
// Sizes of the text entry window's layout, fixed at start-up from the display
// profile. pageHeight, pageStep and lineStep change again when the number of
// lines shown changes.
#include <cstdint>

namespace orvex {

struct DisplayProfile;

// Lengths of the layout are in layout units, 6 to a dot column of the sign;
// the preview multiplies them by its scale and truncates them when it draws.
constexpr std::int32_t kUnitsPerColumn = 6;

// Where the text entry window draws, in layout units. The black panels that
// stand for the sign's screens begin kPanelLeft from the left; the first
// page panel begins kPanelTop from the top, and every page panel reaches
// kPanelBelowPage below its page's height.
constexpr std::int32_t kPanelLeft = 8;
constexpr std::int32_t kPanelTop = 9;
constexpr std::int32_t kPanelBelowPage = 5;

// Eight-line signs show a screen of line strips: each kStripHeight high, of
// which the first kStripSeparator are a dark bar between it and the strip
// above; the header's lines take strips from the screen.
constexpr std::int32_t kEightLineScreen = 8;
constexpr std::int32_t kStripHeight = 50;
constexpr std::int32_t kStripSeparator = 5;

// The grey band that says "HEADER" while the header is edited, and the top
// of its label, which stands kHeaderLabelLeftOfMiddle left of the band's
// middle.
constexpr std::int32_t kHeaderBandTop = 180;
constexpr std::int32_t kHeaderBandBottom = 220;
constexpr std::int32_t kHeaderLabelTop = 185;
constexpr std::int32_t kHeaderLabelLeftOfMiddle = 30;

// In pixels: the main window is kBelowTextWindow taller than the text entry
// window (the message bar, the toolbar and the status line stand below it),
// and the text entry window is kTextWindowBeyondBand wider than the band it
// shows when the main window leaves room.
constexpr std::int32_t kBelowTextWindow = 120;
constexpr std::int32_t kTextWindowBeyondBand = 24;

struct LayoutMetrics {
  std::int32_t leftMargin = 0;
  std::int32_t wrapWidth = 0;
  std::int32_t bandWidth = 0;
  std::int32_t textTop = 0;
  std::int32_t pageHeight = 0;
  std::int32_t pageStep = 0;
  std::int32_t lineStep = 0;
  std::int32_t signLineCount = 1;
  // The page panels show the header above the text lines, as the sign
  // does: while the text is edited they are as tall as the whole sign.
  bool headerInPanels = false;
  std::int32_t sampleWidth = 0, sampleHeight = 0;
  std::int32_t paletteWidth = 123, paletteHeight = 94;
};

LayoutMetrics computeLayoutMetrics(const DisplayProfile& profile);

// Sets pageHeight, pageStep and lineStep from the number of lines shown: all
// the sign's lines while the header is edited, else those the header leaves.
// When the panels show the header above the text, a page is the whole sign
// and a line the page's share of each of the text lines it holds.
// Runs whenever that number changes: header editing begins or ends, the
// header's lines are counted again, a new message is inserted.
void updatePageGeometry(LayoutMetrics& metrics, const DisplayProfile& profile, bool editingHeader,
                        std::int32_t headerLineCount);

// The width of the band the text entry window shows, before the left margin:
// bandWidth, less a twelfth of it at dot pitch 4.
std::int32_t shownBandWidth(const LayoutMetrics& metrics, std::int32_t dotPitch);

// The right edge of the eight-line strips, before the left margin.
std::int32_t stripRight(std::int32_t dotPitch);

// The strips the text entry window's background shows on eight-line signs:
// two while the header is edited, else those the header leaves.
std::int32_t backgroundStripCount(bool editingHeader, std::int32_t headerLineCount);

}  // namespace orvex
