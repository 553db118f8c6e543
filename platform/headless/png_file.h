#pragma once
// Writes RGB framebuffers as PNG files, for looking at what the headless
// backend painted (signtool's previews, test failures).
#include <cstdint>

namespace platform {

class HeadlessCanvas;

// Writes width x height pixels of three bytes each, rows top to bottom, as an
// 8-bit RGB PNG at `path`. Returns false when the file could not be written.
bool writePngFile(const char* path, int width, int height, const std::uint8_t* rgb);

bool writeCanvasPng(const HeadlessCanvas& canvas, const char* path);

}  // namespace platform
