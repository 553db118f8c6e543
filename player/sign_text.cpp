#include "player/sign_text.h"

#include <cstring>
#include <string_view>

#include "editor/glyphs/sign_fonts.h"
#include "editor/config/settings.h"
#include "signmodel/text_codes.h"

namespace player {
namespace {

using namespace virtualsign;  // the text codes

struct SlotAspect {
  char code;
  std::uint8_t slot, aspect;
};
// The font codes of protocol 0, and of the signs with the short font table,
// where slot 5 takes slot 2's codes.
constexpr SlotAspect kFontTable[] = {
    {'1', 0, 0}, {'2', 0, 1}, {';', 0, 2}, {'>', 0, 3}, {'3', 1, 0}, {'4', 1, 1}, {'<', 1, 2},
    {'9', 1, 3}, {'7', 1, 4}, {'5', 2, 0}, {'6', 2, 1}, {'=', 2, 2}, {'8', 2, 3}, {':', 2, 4},
};
// The font codes of the other signs, which send the aspect apart. Slots 8
// and 9 share their codes with 3 and 6 and read back as those.
constexpr SlotAspect kSlotTable[] = {{'1', 0, 0}, {'3', 1, 0}, {'6', 2, 0},
                                     {'9', 3, 0}, {'5', 5, 0}, {'8', 6, 0}};

enum class FontTable { protocolZero, shortTable, separateAspect };

FontTable fontTableOf(const orvex::DisplayProfile& profile) {
  if (profile.protocol == 0) return FontTable::protocolZero;
  for (const char* signature : {"364", "144", "145"})
    if (std::strcmp(profile.signature, signature) == 0) return FontTable::shortTable;
  return FontTable::separateAspect;
}

class Reader {
 public:
  Reader(std::span<const std::uint8_t> text, const orvex::DisplayProfile& profile)
      : text_(text), eightLines_(profile.protocol == 2), fonts_(fontTableOf(profile)) {}

  SignText read() {
    while (at_ < text_.size()) step(text_[at_++]);
    for (SignSegment& segment : result_.segments) trimEmptyLines(segment.lines);
    trimEmptyLines(result_.header);
    return std::move(result_);
  }

 private:
  bool more(std::size_t count = 1) const { return at_ + count <= text_.size(); }
  std::uint8_t take() { return text_[at_++]; }

  std::vector<SignLine>& lines() {
    if (inHeader_) return result_.header;
    if (result_.segments.empty() || result_.segments.back().animation) {
      SignSegment next;
      next.mode = mode_;
      next.speed = speed_;
      result_.segments.push_back(next);
    }
    return result_.segments.back().lines;
  }
  SignLine& line() {
    std::vector<SignLine>& l = lines();
    if (l.empty()) l.emplace_back();
    return l.back();
  }

  void add(std::uint8_t code, Field field = Field::none, bool numeric = false) {
    SignLine& l = line();
    l.leftJustified = leftJustified_;
    l.characters.push_back({code, colour_, flash_, slot_, aspect_, field, numeric});
  }

  // A segment that holds nothing yet takes the new mode instead of standing
  // empty before it.
  void startSegment(int mode) {
    mode_ = mode;
    if (!result_.segments.empty()) {
      SignSegment& last = result_.segments.back();
      if (!last.animation && last.lines.empty()) {
        last.mode = mode;
        return;
      }
    }
    SignSegment next;
    next.mode = mode;
    next.speed = speed_;
    result_.segments.push_back(next);
  }

  // ESC, position, then a mode code or 'n' and an animation letter.
  void modeSequence() {
    if (!more(2)) {
      at_ = text_.size();
      return;
    }
    const std::uint8_t position = take();
    const std::uint8_t code = take();
    inHeader_ = position == kHeaderPosition;
    int mode = -1;
    if (eightLines_) {
      const std::size_t m = kEightLineModeCodes.find(static_cast<char>(code));
      if (m != std::string_view::npos) mode = static_cast<int>(m);
    } else {
      const char second = more() ? static_cast<char>(text_[at_]) : 0;
      for (int m = 0; m < kModeCodeCount && mode < 0; ++m) {
        const std::string_view c = kModeCodes[m];
        if (c[0] != static_cast<char>(code)) continue;
        if (c.size() == 1) mode = m;
        if (c.size() == 2 && c[1] == second) {
          mode = m;
          ++at_;
        }
      }
    }
    if (code == kTwoByteMode && mode < 0) {
      if (!more()) return;
      SignSegment picture;
      picture.mode = mode_;
      picture.speed = speed_;
      picture.animation = static_cast<char>(take());
      inHeader_ = false;
      result_.segments.push_back(picture);
      return;
    }
    if (mode < 0) return;
    if (inHeader_)
      result_.headerMode = mode;
    else
      startSegment(mode);
  }

  void fontCode() {
    if (!more()) return;
    const char code = static_cast<char>(text_[at_]);
    if (fonts_ == FontTable::separateAspect) {
      for (const SlotAspect& s : kSlotTable)
        if (s.code == code) {
          ++at_;
          slot_ = s.slot;
          return;
        }
      return;
    }
    for (const SlotAspect& s : kFontTable)
      if (s.code == code) {
        ++at_;
        // The short table's shadow follows the slot's own code: it keeps the slot.
        if (s.aspect == orvex::kAspectShadow && fonts_ == FontTable::shortTable) {
          aspect_ = orvex::kAspectShadow;
          return;
        }
        slot_ = fonts_ == FontTable::shortTable && s.slot == 2 ? 5 : s.slot;
        aspect_ = s.aspect;
        return;
      }
  }

  void attributeCode() {
    if (!more(2)) {
      at_ = text_.size();
      return;
    }
    const std::uint8_t part = take();
    const bool on = take() == '1';
    switch (part) {
      case '0':
        wide_ = on;
        break;
      case '1':
        doubleWide_ = on;
        break;
      case '2':
        // The 24-row faces: slot 3's code with it is slot 4, slot 6's is slot 7.
        if (slot_ == 3) slot_ = 4;
        if (slot_ == 6) slot_ = 7;
        return;
      case '4':
        leftJustified_ = on;
        if (more(2) && text_[at_] == kJustifyPart) at_ += 2;
        return;
      default:
        return;
    }
    aspect_ = static_cast<std::uint8_t>((wide_ ? 1 : 0) + (doubleWide_ ? 2 : 0));
  }

  void setSpeed(int speed) {
    speed_ = speed;
    if (!inHeader_ && !result_.segments.empty() && !result_.segments.back().animation)
      result_.segments.back().speed = speed;
  }

  void step(std::uint8_t b) {
    switch (b) {
      case kEsc:
        modeSequence();
        return;
      case kColourCode:
        if (more()) {
          const std::size_t v = kColourCodes.find(static_cast<char>(take()));
          if (v != std::string_view::npos) colour_ = static_cast<std::uint8_t>(v);
        }
        return;
      case kFlashCode:
        if (more()) flash_ = take() == '1';
        return;
      case kFontCode:
        fontCode();
        return;
      case kAttributeCode:
        attributeCode();
        return;
      case kTimeCode:
        add(' ', Field::time);
        return;
      case kDateCode:
        if (more()) add(' ', Field::date, take() == '7');
        return;
      case kExtendedCode:
        if (more()) add(static_cast<std::uint8_t>(take() + kExtendedOffset));
        return;
      case kNoHoldCode:
        setSpeed(kNoHoldSpeed);
        return;
      case kSoftBreakCode:
      case kHardBreakCode:
        line().endSlot = slot_;
        lines().emplace_back();
        return;
      default:
        break;
    }
    if (b >= kSlowestSpeedCode && b <= kFastestSpeedCode) {
      setSpeed(kFastestSpeedCode + 1 - b);
      return;
    }
    if (b >= ' ') add(b);
  }

  static void trimEmptyLines(std::vector<SignLine>& lines) {
    while (!lines.empty() && lines.back().characters.empty()) lines.pop_back();
  }

  std::span<const std::uint8_t> text_;
  std::size_t at_ = 0;
  bool eightLines_;
  FontTable fonts_;
  SignText result_;
  bool inHeader_ = false;
  int mode_ = kHoldMode;
  int speed_ = 3;
  std::uint8_t colour_ = 0, slot_ = 1, aspect_ = 0;
  bool flash_ = false, wide_ = false, doubleWide_ = false, leftJustified_ = false;
};

}  // namespace

SignText readSignText(std::span<const std::uint8_t> text, const orvex::DisplayProfile& profile) {
  return Reader(text, profile).read();
}

}  // namespace player
