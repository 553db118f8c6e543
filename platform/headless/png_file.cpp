#include "platform/headless/png_file.h"

#include <png.h>

#include <cstring>

#include "platform/headless/headless_canvas.h"

namespace platform {

bool writePngFile(const char* path, int width, int height, const std::uint8_t* rgb) {
  if (width <= 0 || height <= 0 || rgb == nullptr) return false;
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGB;
  const bool written = png_image_write_to_file(&image, path, 0, rgb, 0, nullptr) != 0;
  png_image_free(&image);
  return written;
}

bool writeCanvasPng(const HeadlessCanvas& canvas, const char* path) {
  return writePngFile(path, canvas.width(), canvas.height(), canvas.pixels());
}

}  // namespace platform
