#pragma once
// A canvas that passes drawing on to another but keeps the LED dots within a
// band of pixel rows: the preview draws the characters of a page through it,
// so a line taller than the sign's rows is cut off at the sign's edge, as the
// sign shows it, instead of running over the panel's border. Fills (the
// selection's grey box) and pictures pass as they are. Dimmed, it lights the
// dots at half their brightness: the preview shows so what it shows beside
// the text but does not edit there (the header above the text's lines).
#include "platform/canvas.h"

namespace orvex {

class RowClipCanvas : public platform::Canvas {
 public:
  explicit RowClipCanvas(platform::Canvas& target) : target_(target) {}

  // Dot rows that begin at top <= y < bottom are drawn.
  void setRows(int top, int bottom) {
    top_ = top;
    bottom_ = bottom;
  }
  void setDimmed(bool dimmed) { dimmed_ = dimmed; }

  void fillRect(int left, int top, int right, int bottom, platform::Rgb colour) override;
  void drawText(int x, int y, const char* text, int length, const platform::Font& font,
                platform::Rgb colour) override;
  int textWidth(const char* text, int length, const platform::Font& font) const override;
  void drawPicture(const platform::Picture& picture, int left, int top, int width,
                   int height) override;
  void fillDotRow(int x, int y, std::uint64_t columns, int pitch, int size,
                  platform::Rgb colour) override;

 private:
  platform::Canvas& target_;
  int top_ = -(1 << 30), bottom_ = 1 << 30;
  bool dimmed_ = false;
};

}  // namespace orvex
