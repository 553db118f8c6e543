#include "editor/app/message_thumbnails.h"

#include <algorithm>
#include <cstring>

#include "editor/config/layout_metrics.h"
#include "editor/render/animation_pictures.h"
#include "editor/render/led_renderer.h"
#include "editor/render/text_layout.h"
#include "editor/store/edit_session.h"
#include "editor/store/line_breaking.h"
#include "editor/store/message_files.h"

namespace orvex {
namespace {

// One pixel a dot: a dot column is kUnitsPerColumn layout units.
constexpr PreviewMetrics kOnePixelADot{1, 1, 1.0 / kUnitsPerColumn};
constexpr int kRunColumns = 64;

// The pictures draw in the background of whatever the user does: what the
// renderer or the line breaking would report about one of them is left to
// the preview, which shows that message when it is opened.
class SilentBoxes final : public platform::MessageBoxService {
 public:
  platform::BoxAnswer showBox(const char*, const char*, platform::BoxButtons buttons,
                              platform::BoxIcon) override {
    return buttons == platform::BoxButtons::YesNo ? platform::BoxAnswer::No
                                                  : platform::BoxAnswer::Ok;
  }
};

class StayingProcess final : public platform::ProcessControl {
 public:
  void endProcess(int) override {}
};

int scaledToDots(double units) { return scaledLength(kOnePixelADot, units); }

// What of the buffers (and of the header kept beside them) a picture shows.
std::uint64_t picturedParts(const EditSession& e) {
  const MessageStore& s = e.store;
  std::uint64_t hash = mixFingerprint(kFingerprintStart, &s.chars, sizeof s.chars);
  hash = mixFingerprint(hash, &e.view.header, sizeof e.view.header);
  hash = mixFingerprint(hash, &s.length, sizeof s.length);
  hash = mixFingerprint(hash, &s.headerLineCount, sizeof s.headerLineCount);
  hash = mixFingerprint(hash, &s.penFont, sizeof s.penFont);
  return mixFingerprint(hash, &s.lineJustifyRecord[kOnOffSlot], 1);
}

// The animation pictures without the rotating-mode arrows: at one pixel a
// dot an arrow would be drawn as lit dots over the text.
void keepAnimationPictures(const LedPreview& from, LedPreview& to) {
  to.pictureSet = from.pictureSet;
  to.autoColours = from.autoColours;
  for (int i = 0; i < kAnimationPictureCount; ++i)
    if (const platform::Picture* p =
            from.pictures.find(animationPictureId(from.pictureSet, i, false)))
      to.pictures.keep(*p);
}

}  // namespace

struct MessageThumbnails::Kept {
  MessageThumbnail picture;
  bool valid = false;
  bool fromBuffers = false;
  FileStamp text, header;
  std::uint64_t fingerprint = 0;
};

// The buffers a picture is laid out in, beside the editor's.
struct MessageThumbnails::Work {
  SilentBoxes boxes;
  StayingProcess process;
  EditSession session{boxes, process};
  player::DotFrame frame;
  // Where the layout pass puts the sign's first dot, and the rows between
  // two lines of the eight-line layout.
  int left = 0, top = 0, stripRows = 0;
};

MessageThumbnails::MessageThumbnails(const EditSession& editor)
    : editor_(editor), work_(std::make_unique<Work>()), kept_(kMaxMessages) {
  EditSession& w = work_->session;
  w.settings = editor.settings;
  w.profile = editor.profile;
  w.metrics = editor.metrics;
  w.fonts = editor.fonts;
  w.preview.metrics = kOnePixelADot;
  keepAnimationPictures(editor.preview, w.preview);
  work_->left = scaledToDots(kLineStartUnits);
  work_->top = scaledToDots(w.metrics.textTop) + kCharacterDotTop;
  // As wide as a line may grow: the eight-line signs' lines run into the
  // left margin's width beyond the sign's own.
  columns_ = scaledToDots(w.metrics.wrapWidth + w.metrics.leftMargin);
  rows_ = w.profile.yres;
  if (w.profile.protocol >= 2) {
    work_->stripRows = scaledToDots(kStripHeight);
    rows_ = (kEightLineScreen - 1) * work_->stripRows + w.profile.yres;
  }
  work_->frame.resize(work_->left + columns_, work_->top + rows_);
}

MessageThumbnails::~MessageThumbnails() = default;

const MessageThumbnail& MessageThumbnails::picture(int number, bool checkFiles) {
  Kept& k = kept_[static_cast<std::size_t>(std::clamp(number, 0, kMaxMessages - 1))];
  const MessageStore& s = editor_.store;
  if (number == s.currentMessage && !s.editingHeader) {
    const std::uint64_t parts = picturedParts(editor_);
    if (!k.valid || !k.fromBuffers || k.fingerprint != parts) {
      drawFromBuffers(k);
      k.fingerprint = parts;
      k.fromBuffers = k.valid = true;
    }
    return k.picture;
  }
  if (!checkFiles && k.valid && !k.fromBuffers) return k.picture;
  char name[kFileNameSize];
  textFileName(editor_.profile, number, name);
  const FileStamp text = stampOf(name);
  headerFileName(editor_.profile, number, name);
  const FileStamp header = stampOf(name);
  if (!k.valid || k.fromBuffers || !(k.text == text) || !(k.header == header)) {
    drawFromFiles(k, number);
    k.text = text;
    k.header = header;
    k.fromBuffers = false;
    k.valid = true;
  }
  // While its header is edited, the header is in the buffers.
  if (number == s.currentMessage) k.picture.header = s.length > 0;
  return k.picture;
}

void MessageThumbnails::drawFromBuffers(Kept& k) {
  EditSession& w = work_->session;
  MessageStore& t = w.store;
  const MessageStore& s = editor_.store;
  t.chars = s.chars;
  t.length = s.length;
  t.headerLineCount = s.headerLineCount;
  t.penFont = s.penFont;
  t.editingHeader = 0;
  std::memcpy(t.lineJustifyRecord, s.lineJustifyRecord, sizeof t.lineJustifyRecord);
  w.view.header = editor_.view.header;
  // The lines start where they do at one pixel a dot: the eight-line signs
  // centre by other steps at the preview's zoom of 75 %.
  updatePageGeometry(w.metrics, w.profile, false, t.headerLineCount);
  reflow(w);
  k.picture.on = messageIsOn(s);
  k.picture.header = s.headerLineCount != 0;
  drawWorkPage(k.picture);
}

void MessageThumbnails::drawFromFiles(Kept& k, int number) {
  EditSession& w = work_->session;
  MessageStore& t = w.store;
  clearBuffers(w, true);
  t.currentMessage = number;
  t.editingHeader = 0;
  // A file that cannot be read leaves an empty picture; the editor says
  // why when the message is opened.
  loadMessage(w, number);
  updatePageGeometry(w.metrics, w.profile, false, t.headerLineCount);
  reflow(w);
  k.picture.on = messageIsOn(t);
  k.picture.header = t.headerLineCount != 0;
  drawWorkPage(k.picture);
}

void MessageThumbnails::drawWorkPage(MessageThumbnail& picture) {
  EditSession& w = work_->session;
  MessageStore& t = w.store;
  player::DotFrame& f = work_->frame;
  updatePageGeometry(w.metrics, w.profile, false, t.headerLineCount);
  // At one pixel a dot the preview's pages would overlap: the second page
  // goes below the picture.
  w.metrics.pageStep = kUnitsPerColumn * (work_->top + rows_);
  t.cursor = t.selAnchor = t.selEnd = 0;
  w.view.scrollOffset = 0;
  // Only the first page's lines are drawn: the pass draws the lines that
  // begin above the window's bottom, and the second page begins there. The
  // eight-line signs' first page is the strips the header leaves.
  const int stripLines = std::max(1, kEightLineScreen - t.headerLineCount);
  const int secondPage = work_->stripRows > 0 ? stripLines * work_->stripRows
                                              : scaledToDots(w.metrics.pageStep);
  w.view.mainClientHeight = kBelowTextWindow + scaledToDots(w.metrics.textTop) + secondPage;
  f.clear();
  player::DotCanvas canvas(f);
  if (w.profile.protocol < 2)
    paintMessageText(w, canvas);
  else
    paintMessageTextEightLines(w, canvas);
  w.view.changes = ViewChanges{};
  ++drawn_;

  picture.dots.clear();
  for (int r = 0; r < rows_; ++r) {
    for (int c0 = 0; c0 < columns_; c0 += kRunColumns) {
      const int end = std::min(columns_, c0 + kRunColumns);
      std::uint64_t taken = 0;
      for (int c = c0; c < end; ++c) {
        const std::uint64_t bit = std::uint64_t{1} << (c - c0);
        const int x = work_->left + c, y = work_->top + r;
        if ((taken & bit) || !f.lit(x, y)) continue;
        // Every dot of this colour in the run at once.
        DotRun run{static_cast<std::int16_t>(r), static_cast<std::int16_t>(c0), 0, f.at(x, y)};
        for (int d = c; d < end; ++d)
          if (f.at(work_->left + d, y) == run.colour) run.columns |= std::uint64_t{1} << (d - c0);
        taken |= run.columns;
        picture.dots.push_back(run);
      }
    }
  }
}

}  // namespace orvex
