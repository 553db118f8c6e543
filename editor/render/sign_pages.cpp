#include "editor/render/sign_pages.h"

#include <algorithm>

#include "editor/config/settings.h"

namespace orvex {
namespace {

constexpr int kEightLineProtocol = 2;
constexpr int kEightLines = 8;

int signRows(const DisplayProfile& profile) { return std::max(1, static_cast<int>(profile.yres)); }

// The rows of a whole screen: the eight-line signs stack a strip of the
// profile's rows for each line.
int screenRows(const DisplayProfile& profile) {
  const int rows = signRows(profile);
  return profile.protocol >= kEightLineProtocol ? rows * kEightLines : rows;
}

}  // namespace

int signLines(const DisplayProfile& profile) {
  if (profile.protocol >= kEightLineProtocol) return kEightLines;
  return std::max(1, static_cast<int>(profile.lineCount));
}

int shownHeaderLines(const DisplayProfile& profile, int headerLines) {
  return headerLines > 0 && headerLines < signLines(profile) ? headerLines : 0;
}

PageRoom headerRoom(const DisplayProfile& profile, int headerLines) {
  const int lines = signLines(profile);
  const int shown = shownHeaderLines(profile, headerLines);
  PageRoom room;
  room.lines = shown;
  room.rows = screenRows(profile) * shown / lines;
  room.bands = shown;
  room.strips = profile.protocol >= kEightLineProtocol;
  return room;
}

PageRoom textRoom(const DisplayProfile& profile, int headerLines) {
  const PageRoom header = headerRoom(profile, headerLines);
  PageRoom room;
  room.lines = signLines(profile) - header.lines;
  room.top = header.rows;
  room.rows = screenRows(profile) - header.rows;
  room.strips = profile.protocol >= kEightLineProtocol;
  if (room.strips) room.bands = room.lines;
  return room;
}

PageRoom headerEditingRoom(const DisplayProfile& profile) {
  PageRoom room;
  room.lines = signLines(profile);
  room.rows = screenRows(profile);
  room.bands = room.lines;
  room.strips = profile.protocol >= kEightLineProtocol;
  return room;
}

int PageFiller::place(int rows, bool ownScreen) {
  const bool full = count_ >= room_.lines || (!room_.strips && used_ + rows > room_.rows);
  if (page_ < 0 || ownScreen || (count_ > 0 && full)) {
    ++page_;
    count_ = 0;
    used_ = 0;
  }
  ++count_;
  used_ += rows;
  return page_;
}

int lineTopRow(const PageRoom& room, int k, int count, int rows) {
  const int bands = room.bands > 0 ? room.bands : std::max(1, count);
  const int bandTop = room.top + room.rows * k / bands;
  const int bandRows = room.top + room.rows * (k + 1) / bands - bandTop;
  return bandTop + std::max(0, (bandRows - rows) / 2);
}

}  // namespace orvex
