#include "tools/signtool/gif_writer.h"

#include <gif_lib.h>

#include "editor/glyphs/preview_colours.h"
#include "player/frame_painter.h"

namespace signtool {
namespace {

constexpr int kPaletteSize = 256;
constexpr int kCubeSteps = 6;  // 6 x 6 x 6 = 216 colours beside the LED ones

std::uint32_t key(platform::Rgb c) {
  return static_cast<std::uint32_t>(c.red) << 16 | static_cast<std::uint32_t>(c.green) << 8 | c.blue;
}

int cubeLevel(int value) { return (value * (kCubeSteps - 1) + 127) / 255; }

}  // namespace

GifWriter::~GifWriter() {
  if (gif_) {
    int ignored = 0;
    EGifCloseFile(gif_, &ignored);
  }
}

bool GifWriter::fail(const char* what, int code) {
  error_ = std::string(what) + ": " + GifErrorString(code);
  return false;
}

bool GifWriter::open(const std::string& path, int width, int height, int delayCentiseconds) {
  width_ = width;
  height_ = height;
  delay_ = delayCentiseconds;
  row_.assign(static_cast<std::size_t>(width), 0);
  // The colours the sign shows come first, exactly; the cube catches the rest
  // (the pixels of animation pictures).
  palette_ = {platform::kBlack, player::kUnlitDot};
  for (int i = 0; i < orvex::kColourIndexCount; ++i) palette_.push_back(orvex::fixedColour(i));
  const orvex::AutoColours cycle;
  for (const platform::Rgb& c : cycle.entry) palette_.push_back(c);
  cubeStart_ = static_cast<int>(palette_.size());
  for (int r = 0; r < kCubeSteps; ++r)
    for (int g = 0; g < kCubeSteps; ++g)
      for (int b = 0; b < kCubeSteps; ++b)
        palette_.push_back({static_cast<std::uint8_t>(r * 51), static_cast<std::uint8_t>(g * 51),
                            static_cast<std::uint8_t>(b * 51)});
  palette_.resize(kPaletteSize);

  int code = 0;
  gif_ = EGifOpenFileName(path.c_str(), false, &code);
  if (!gif_) return fail("cannot open", code);
  EGifSetGifVersion(gif_, true);
  GifColorType colours[kPaletteSize];
  for (int i = 0; i < kPaletteSize; ++i)
    colours[i] = {palette_[i].red, palette_[i].green, palette_[i].blue};
  ColorMapObject* map = GifMakeMapObject(kPaletteSize, colours);
  const int status = EGifPutScreenDesc(gif_, width, height, 8, 0, map);
  GifFreeMapObject(map);
  if (status == GIF_ERROR) return fail("cannot write the screen", gif_->Error);
  // The Netscape extension that makes viewers loop the frames for ever.
  static const GifByteType kLoop[] = {1, 0, 0};
  if (EGifPutExtensionLeader(gif_, APPLICATION_EXT_FUNC_CODE) == GIF_ERROR ||
      EGifPutExtensionBlock(gif_, 11, "NETSCAPE2.0") == GIF_ERROR ||
      EGifPutExtensionBlock(gif_, sizeof kLoop, kLoop) == GIF_ERROR ||
      EGifPutExtensionTrailer(gif_) == GIF_ERROR)
    return fail("cannot write the loop", gif_->Error);
  return true;
}

std::uint8_t GifWriter::indexOf(platform::Rgb colour) {
  const auto found = known_.find(key(colour));
  if (found != known_.end()) return found->second;
  std::uint8_t index = 0;
  bool exact = false;
  for (int i = 0; i < kPaletteSize && !exact; ++i)
    if (palette_[i] == colour) index = static_cast<std::uint8_t>(i), exact = true;
  if (!exact) {
    const int r = cubeLevel(colour.red), g = cubeLevel(colour.green), b = cubeLevel(colour.blue);
    index = static_cast<std::uint8_t>(cubeStart_ + (r * kCubeSteps + g) * kCubeSteps + b);
  }
  known_[key(colour)] = index;
  return index;
}

bool GifWriter::addFrame(const platform::HeadlessCanvas& canvas) {
  GraphicsControlBlock control{};
  control.DisposalMode = DISPOSAL_UNSPECIFIED;
  control.DelayTime = delay_;
  control.TransparentColor = NO_TRANSPARENT_COLOR;
  GifByteType extension[4];
  EGifGCBToExtension(&control, extension);
  if (EGifPutExtension(gif_, GRAPHICS_EXT_FUNC_CODE, sizeof extension, extension) == GIF_ERROR ||
      EGifPutImageDesc(gif_, 0, 0, width_, height_, false, nullptr) == GIF_ERROR)
    return fail("cannot write a frame", gif_->Error);
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) row_[x] = indexOf(canvas.pixel(x, y));
    if (EGifPutLine(gif_, row_.data(), width_) == GIF_ERROR)
      return fail("cannot write a frame", gif_->Error);
  }
  return true;
}

bool GifWriter::close() {
  int code = 0;
  const int status = EGifCloseFile(gif_, &code);
  gif_ = nullptr;
  return status == GIF_ERROR ? fail("cannot finish the file", code) : true;
}

}  // namespace signtool
