#include "platform/headless/headless_canvas.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/headless/png_file.h"
#include "platform/pictures.h"

namespace platform {
namespace {

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kBlue{0, 0, 255};

// The pixels of a canvas as text, one letter a pixel: '.' black, 'W' white,
// 'R' red, 'B' blue, '?' anything else.
std::string picture(const HeadlessCanvas& canvas) {
  std::string out;
  for (int y = 0; y < canvas.height(); ++y) {
    for (int x = 0; x < canvas.width(); ++x) {
      const Rgb c = canvas.pixel(x, y);
      out += c == kBlack ? '.' : c == kWhite ? 'W' : c == kRed ? 'R' : c == kBlue ? 'B' : '?';
    }
    out += '\n';
  }
  return out;
}

TEST(HeadlessCanvas, FillRectIncludesLeftTopAndClipsToTheFramebuffer) {
  HeadlessCanvas canvas(5, 3);
  canvas.fillRect(1, 0, 3, 2, kWhite);
  canvas.fillRect(4, 2, 9, 9, kRed);     // runs off the right and bottom
  canvas.fillRect(-5, -5, 1, 1, kBlue);  // off the left and top
  canvas.fillRect(3, 1, 2, 2, kRed);     // inverted: nothing
  EXPECT_EQ(picture(canvas),
            "BWW..\n"
            ".WW..\n"
            "....R\n");
}

// Forwards only fillRect, so that fillDotRow takes the interface's square by
// square way.
class SquareBySquare final : public Canvas {
 public:
  explicit SquareBySquare(HeadlessCanvas& target) : target_(target) {}
  void fillRect(int l, int t, int r, int b, Rgb c) override { target_.fillRect(l, t, r, b, c); }
  void drawLine(int, int, int, int, Rgb) override {}
  void drawText(int, int, const char*, int, const Font&, Rgb) override {}
  int textWidth(const char*, int, const Font&) const override { return 0; }
  void drawPicture(const Picture&, int, int, int, int) override {}

 private:
  HeadlessCanvas& target_;
};

TEST(HeadlessCanvas, DotRowFastPathPaintsWhatSquareBySquareFillsPaint) {
  struct {
    const char* name;
    int x, y;
    std::uint64_t columns;
    int pitch, size;
  } rows[] = {{"inside", 3, 4, 0b1011, 6, 4},
              {"clipped_left_and_top", -7, -2, 0b111, 3, 2},
              {"clipped_right_and_bottom", 30, 18, 0b1111111, 4, 3},
              {"high_columns", 0, 0, std::uint64_t{1} << 40 | 1, 1, 1},
              {"no_columns", 5, 5, 0, 6, 4}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    HeadlessCanvas fast(40, 20);
    HeadlessCanvas slow(40, 20);
    SquareBySquare generic(slow);
    fast.fillDotRow(row.x, row.y, row.columns, row.pitch, row.size, kRed);
    generic.fillDotRow(row.x, row.y, row.columns, row.pitch, row.size, kRed);
    EXPECT_EQ(picture(fast), picture(slow));
  }
  HeadlessCanvas canvas(12, 3);
  canvas.fillDotRow(1, 0, 0b101, 4, 2, kWhite);
  EXPECT_EQ(picture(canvas),
            ".WW......WW.\n"
            ".WW......WW.\n"
            "............\n");
}

TEST(HeadlessCanvas, LineLeavesOutItsEndPoint) {
  HeadlessCanvas canvas(5, 4);
  canvas.drawLine(0, 0, 4, 0, kWhite);
  canvas.drawLine(0, 1, 3, 4, kRed);
  canvas.drawLine(4, 3, 4, 3, kBlue);  // a line of no length draws nothing
  EXPECT_EQ(picture(canvas),
            "WWWW.\n"
            "R....\n"
            ".R...\n"
            "..R..\n");
}

TEST(HeadlessCanvas, PictureIsStretchedToTheRectangleByNearestPixel) {
  Picture two;
  two.width = 2;
  two.height = 1;
  two.rgb = {255, 0, 0, 0, 0, 255};
  HeadlessCanvas canvas(6, 3);
  canvas.drawPicture(two, 1, 0, 4, 2);
  canvas.drawPicture(two, -1, 2, 4, 1);  // its left half is off the canvas
  EXPECT_EQ(picture(canvas),
            ".RRBB.\n"
            ".RRBB.\n"
            "RBB...\n");
  HeadlessCanvas shrunk(1, 1);
  shrunk.drawPicture(two, 0, 0, 1, 1);
  EXPECT_EQ(picture(shrunk), "R\n");
}

TEST(HeadlessCanvas, TextPaintsOnlyItsLettersWithinItsWidth) {
  HeadlessCanvas canvas(20, 16, kBlue);
  const Font font = makeFont("Arial", 15, 400);
  canvas.drawText(1, 0, "Hi", 2, font, kWhite);
  EXPECT_EQ(canvas.textWidth("Hi", 2, font), 12);
  int white = 0;
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 20; ++x) {
      const Rgb c = canvas.pixel(x, y);
      EXPECT_TRUE(c == kBlue || c == kWhite);
      if (c == kWhite) {
        ++white;
        EXPECT_GE(x, 1);
        EXPECT_LT(x, 13);
      }
    }
  }
  EXPECT_GT(white, 10);
  // The same text again paints the same pixels; bold paints more.
  HeadlessCanvas again(20, 16, kBlue);
  again.drawText(1, 0, "Hi", 2, font, kWhite);
  EXPECT_EQ(picture(again), picture(canvas));
  HeadlessCanvas bold(20, 16, kBlue);
  bold.drawText(1, 0, "Hi", 2, makeFont("Arial", 15, 600), kWhite);
  EXPECT_NE(picture(bold), picture(canvas));
  // A taller font draws larger letters.
  EXPECT_EQ(canvas.textWidth("Hi", 2, makeFont("Arial", 30, 400)), 24);
}

TEST(HeadlessCanvas, FontFaceIsCutToItsField) {
  const Font font = makeFont("A face name far longer than thirty-one bytes", 15, 600);
  EXPECT_EQ(std::string(font.face), "A face name far longer than thi");
  EXPECT_EQ(font.height, 15);
  EXPECT_EQ(font.weight, 600);
}

class TemporaryFolder {
 public:
  TemporaryFolder()
      : path_(std::filesystem::temp_directory_path() /
              ("orvex_canvas_" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(path_);
  }
  ~TemporaryFolder() { std::filesystem::remove_all(path_); }
  std::string file(const char* name) const { return (path_ / name).string(); }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

TEST(PngFiles, FramebufferWrittenAsPngReadsBackPixelForPixel) {
  TemporaryFolder folder;
  HeadlessCanvas canvas(7, 5, kBlue);
  canvas.fillRect(1, 1, 4, 3, kRed);
  canvas.fillRect(6, 4, 7, 5, Rgb{1, 2, 3});
  ASSERT_TRUE(writeCanvasPng(canvas, folder.file("bitmap_7.png").c_str()));

  Picture read;
  ASSERT_TRUE(readPngPicture(folder.file("bitmap_7.png").c_str(), read));
  ASSERT_EQ(read.width, 7);
  ASSERT_EQ(read.height, 5);
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 7; ++x) EXPECT_EQ(read.at(x, y), canvas.pixel(x, y)) << x << "," << y;
  }

  PictureLibrary library;
  EXPECT_TRUE(library.load(folder.path().c_str(), 7));
  ASSERT_NE(library.find(7), nullptr);
  EXPECT_EQ(library.find(7)->id, 7);
  EXPECT_EQ(library.find(8), nullptr);
}

TEST(PngFiles, MissingOrDamagedFilesAreRefused) {
  TemporaryFolder folder;
  Picture picture;
  EXPECT_FALSE(readPngPicture(folder.file("none.png").c_str(), picture));
  std::FILE* f = std::fopen(folder.file("bitmap_9.png").c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fputs("not a picture", f);
  std::fclose(f);
  EXPECT_FALSE(readPngPicture(folder.file("bitmap_9.png").c_str(), picture));
  EXPECT_EQ(picture.width, 0);
  PictureLibrary library;
  EXPECT_FALSE(library.load(folder.path().c_str(), 9));
  EXPECT_EQ(library.find(9), nullptr);
  EXPECT_FALSE(writePngFile(folder.file("no/such/folder.png").c_str(), 1, 1,
                            reinterpret_cast<const std::uint8_t*>("abc")));
}

}  // namespace
}  // namespace platform
