#pragma once
// The small LED pictures of the message overview: the first page of each
// message as the preview draws it (the same layout pass and LED renderer),
// at one pixel a dot, then kept as rows of dots that any dot size can paint.
// A message's picture is kept until its files change on the disk; the
// message in the buffers is drawn from them, so its picture follows typing.
#include <cstdint>
#include <memory>
#include <vector>

#include "editor/store/change_record.h"
#include "platform/canvas.h"
#include "player/dot_frame.h"

namespace orvex {

struct EditSession;

// Up to 64 lit dots of one colour in one row of the sign, from `column` on.
struct DotRun {
  std::int16_t row = 0, column = 0;
  std::uint64_t columns = 0;  // bit k: the dot at column + k
  platform::Rgb colour;
  friend bool operator==(const DotRun&, const DotRun&) = default;
};

struct MessageThumbnail {
  std::vector<DotRun> dots;
  bool on = true;       // Send All sends it
  bool header = false;  // it has a header
};

class MessageThumbnails {
 public:
  // Draws with a copy of the editor's profile, fonts and pictures; reads
  // the buffers of `editor` for the message they hold.
  explicit MessageThumbnails(const EditSession& editor);
  ~MessageThumbnails();
  MessageThumbnails(const MessageThumbnails&) = delete;
  MessageThumbnails& operator=(const MessageThumbnails&) = delete;

  // The sign's dots a picture has: its columns, and the rows of its first page.
  std::int32_t columns() const { return columns_; }
  std::int32_t rows() const { return rows_; }

  // The picture of message `number` (0 to 254), drawn anew when its files,
  // or the buffers for the message they hold, changed since it was drawn.
  // Without `checkFiles` a picture drawn from files is taken as it was kept,
  // without looking at them again.
  const MessageThumbnail& picture(int number, bool checkFiles = true);

  // How many pictures have been drawn so far (a picture taken as it was
  // kept does not count).
  std::int64_t drawn() const { return drawn_; }

 private:
  struct Kept;
  struct Work;

  void drawFromBuffers(Kept& kept);
  void drawFromFiles(Kept& kept, int number);
  void drawWorkPage(MessageThumbnail& picture);

  const EditSession& editor_;
  std::unique_ptr<Work> work_;
  std::vector<Kept> kept_;
  std::int32_t columns_ = 0, rows_ = 0;
  std::int64_t drawn_ = 0;
};

}  // namespace orvex
