#include "platform/pictures.h"

#include <png.h>

#include <cstdio>
#include <cstring>

namespace platform {

namespace {
// The program's pictures are small; a larger file is not one of them, and
// refusing it keeps a damaged file from asking for gigabytes.
constexpr png_uint_32 kPictureSideLimit = 4096;
}  // namespace

bool readPngPicture(const char* path, Picture& picture) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&image, path) == 0) return false;
  if (image.width > kPictureSideLimit || image.height > kPictureSideLimit) {
    png_image_free(&image);
    return false;
  }
  image.format = PNG_FORMAT_RGB;
  std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(image));
  const png_color black{0, 0, 0};
  if (png_image_finish_read(&image, &black, rgb.data(), 0, nullptr) == 0) {
    png_image_free(&image);
    return false;
  }
  picture.width = static_cast<std::int32_t>(image.width);
  picture.height = static_cast<std::int32_t>(image.height);
  picture.rgb = std::move(rgb);
  return true;
}

bool PictureLibrary::load(const char* folder, std::int32_t id) {
  char path[512];
  const int length =
      std::snprintf(path, sizeof path, "%s/bitmap_%d.png", folder, static_cast<int>(id));
  if (length < 0 || length >= static_cast<int>(sizeof path)) return false;
  Picture picture;
  if (!readPngPicture(path, picture)) return false;
  picture.id = id;
  keep(std::move(picture));
  return true;
}

void PictureLibrary::keep(Picture picture) {
  for (Picture& kept : pictures_) {
    if (kept.id == picture.id) {
      kept = std::move(picture);
      return;
    }
  }
  pictures_.push_back(std::move(picture));
}

const Picture* PictureLibrary::find(std::int32_t id) const {
  for (const Picture& kept : pictures_) {
    if (kept.id == id) return &kept;
  }
  return nullptr;
}

}  // namespace platform
