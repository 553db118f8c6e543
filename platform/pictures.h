#pragma once
// Bitmap resources by number. The program's pictures ship as PNG files named
// "bitmap_<number>.png" in its resource folder (editor/resources/ in the
// source tree); both backends read them through this one loader, so the
// headless framebuffer and the desktop show the same pixels.
#include <cstdint>
#include <vector>

#include "platform/canvas.h"

namespace platform {

// An RGB picture, rows top to bottom, three bytes a pixel.
struct Picture {
  std::int32_t id = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::vector<std::uint8_t> rgb;

  // The pixel at (x, y), which must lie inside the picture.
  Rgb at(int x, int y) const {
    const std::uint8_t* p = &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
    return {p[0], p[1], p[2]};
  }
};

// Reads a PNG file of any colour type as 8-bit RGB (an alpha channel is laid
// over black). Returns false, leaving `picture` as it was, when the file is
// missing or is not a PNG that can be read.
bool readPngPicture(const char* path, Picture& picture);

// The pictures that a program loads at start-up and keeps for its run.
class PictureLibrary {
 public:
  // Reads "<folder>/bitmap_<id>.png" and keeps it under `id`, replacing a
  // picture of the same number. False when the file could not be read.
  bool load(const char* folder, std::int32_t id);
  // Keeps a copy of a picture under its own number, replacing one of the
  // same number.
  void keep(Picture picture);
  // The picture of that number, or nullptr when it was never loaded.
  const Picture* find(std::int32_t id) const;

 private:
  std::vector<Picture> pictures_;
};

}  // namespace platform
