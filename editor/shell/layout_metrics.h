#pragma once
// Sizes of the text entry window's layout, fixed at start-up from the display
// profile. pageHeight, pageStep and lineStep change again when the number of
// lines shown changes.
#include <cstdint>

namespace orvex {

struct DisplayProfile;

struct LayoutMetrics {
  std::int32_t leftMargin = 0;
  std::int32_t wrapWidth = 0;
  std::int32_t bandWidth = 0;
  std::int32_t textTop = 0;
  std::int32_t pageHeight = 0;
  std::int32_t pageStep = 0;
  std::int32_t lineStep = 0;
  std::int32_t signLineCount = 1;
  std::int32_t sampleWidth = 0, sampleHeight = 0;
  std::int32_t paletteWidth = 123, paletteHeight = 94;
};

LayoutMetrics computeLayoutMetrics(const DisplayProfile& profile);

// Sets pageHeight, pageStep and lineStep from the number of lines shown: all
// the sign's lines while the header is edited, else those the header leaves.
// Runs whenever that number changes: header editing begins or ends, the
// header's lines are counted again, a new message is inserted.
void updatePageGeometry(LayoutMetrics& metrics, const DisplayProfile& profile, bool editingHeader,
                        std::int32_t headerLineCount);

}  // namespace orvex
