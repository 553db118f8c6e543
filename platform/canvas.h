#pragma once
// Painting: what the editor draws into a window during its paint. The
// headless backend paints into an RGB framebuffer; the Qt backend maps the
// same calls onto a QPainter. Coordinates are pixels of the window's client
// area, y growing downwards; rectangles include their left and top edges and
// exclude their right and bottom edges, and nothing is drawn outside the
// target.
#include <cstdint>

namespace platform {

struct Rgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

constexpr Rgb kBlack{0, 0, 0};

// A font made by face, character height in pixels and weight (400 regular,
// 700 bold). An empty face or a height of 0 means the window's own font.
struct Font {
  char face[32] = {};
  std::int32_t height = 0;
  std::int32_t weight = 400;
};

// A font record for the face (cut to 31 bytes), height and weight.
Font makeFont(const char* face, std::int32_t height, std::int32_t weight);

struct Picture;

class Canvas {
 public:
  virtual ~Canvas() = default;

  // Fills left <= x < right, top <= y < bottom; an empty rectangle fills
  // nothing.
  virtual void fillRect(int left, int top, int right, int bottom, Rgb colour) = 0;

  // A one-pixel line from (x1, y1) up to, but not including, (x2, y2). The
  // default walks the line and fills pixel by pixel, so that every backend
  // draws the same pixels.
  virtual void drawLine(int x1, int y1, int x2, int y2, Rgb colour);

  // Windows-1252 text whose cell has its top-left corner at (x, y); only the
  // letters are painted, the background shows through.
  virtual void drawText(int x, int y, const char* text, int length, const Font& font,
                        Rgb colour) = 0;
  // The width in pixels that drawText gives the same text.
  virtual int textWidth(const char* text, int length, const Font& font) const = 0;

  // Copies the whole picture into the rectangle of width x height at
  // (left, top), stretching or shrinking it as needed.
  virtual void drawPicture(const Picture& picture, int left, int top, int width, int height) = 0;

  // One row of equal squares, the way LED dots are drawn: for every bit k set
  // in `columns`, the square of size x size at (x + k * pitch, y). A preview
  // repaint draws tens of thousands of dots, so backends that can write
  // pixels directly override this; the default fills square by square.
  virtual void fillDotRow(int x, int y, std::uint64_t columns, int pitch, int size, Rgb colour);
};

}  // namespace platform
