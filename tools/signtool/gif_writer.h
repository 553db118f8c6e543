#pragma once
// An animated GIF written frame by frame through giflib: one global palette
// (the LED colours exactly, every other colour to the nearest of a 6 x 6 x 6
// cube), every frame the whole picture with the same delay, looping for ever.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/headless/headless_canvas.h"

struct GifFileType;

namespace signtool {

class GifWriter {
 public:
  ~GifWriter();

  // Opens `path` for frames of width x height pixels shown `delayCentiseconds`
  // each. False with error() saying why.
  bool open(const std::string& path, int width, int height, int delayCentiseconds);
  // The canvas must be the size given to open.
  bool addFrame(const platform::HeadlessCanvas& canvas);
  // Writes the end of the file; false when it could not be written.
  bool close();

  const std::string& error() const { return error_; }

 private:
  std::uint8_t indexOf(platform::Rgb colour);
  bool fail(const char* what, int code);

  GifFileType* gif_ = nullptr;
  int width_ = 0, height_ = 0, delay_ = 0;
  std::vector<platform::Rgb> palette_;
  int cubeStart_ = 0;  // where the colour cube begins in the palette
  std::unordered_map<std::uint32_t, std::uint8_t> known_;
  std::vector<std::uint8_t> row_;
  std::string error_;
};

}  // namespace signtool
