// The page panels of the preview show the message's header, dimmed, above
// the text's lines, as the sign shows the two together; the caret and the
// clicks keep working on the text, header editing looks as it did, and the
// choice off in Editor.ini shows the text's pages alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/app/text_window.h"
#include "editor/render/message_pages.h"
#include "editor/render/text_layout.h"
#include "editor/toolbar/toolbar_controls.h"
#include "platform/headless/headless_canvas.h"
#include "tests/support/headless_editor.h"

namespace orvex {
namespace {

constexpr platform::Rgb kBackground{192, 192, 192};
constexpr int kEnter = 13;

// The shipped OV2416 (96 x 16 dots, two lines) at scale 1, message 0 with
// the text "AAA", Enter, "BBB" under the header "HDR", message 1 empty.
struct HeaderAboveText : ::testing::Test, testing_support::HeadlessEditor<> {
  void start(const std::string& extraIni = "") {
    ASSERT_TRUE(startWith([&](std::string& ini) {
      replace(ini, "COM=1", "COM=0");
      replace(ini, "Zoom=2", "Zoom=3");
      ini += extraIni;
    }));
    type("AAA");
    type(std::string(1, static_cast<char>(kEnter)));
    type("BBB");
    click(set().toolbarBar, kHeaderButton);
    type("HDR");
    click(set().toolbarBar, kHeaderButton);
    click(set().messageBar, kNextButton);
    click(set().messageBar, kPreviousButton);
    boxes.clearLog();
  }
  void type(const std::string& characters) {
    for (char c : characters) ASSERT_TRUE(windows.userTypesCharacter(c));
    settle();
  }
  void click(platform::WindowId bar, std::int32_t id) {
    ASSERT_TRUE(windows.userClicks(bar, id));
    settle();
  }
  EditSession& edit() { return e().edit; }
  // The preview as the text entry window paints it.
  platform::HeadlessCanvas paint() {
    platform::HeadlessCanvas canvas(700, 500, kBackground);
    paintTextBackground(edit(), canvas);
    paintMessageText(edit(), canvas);
    return canvas;
  }
  // The colours of the lit dots between pixel rows top and bottom.
  static std::vector<platform::Rgb> litBetween(const platform::HeadlessCanvas& c, int top,
                                                int bottom) {
    std::vector<platform::Rgb> lit;
    for (int y = top; y < bottom; ++y)
      for (int x = 0; x < c.width(); ++x) {
        const platform::Rgb p = c.pixel(x, y);
        if (!(p == kBackground || p == platform::kBlack)) lit.push_back(p);
      }
    return lit;
  }
  static bool dim(platform::Rgb c) { return c.red < 128 && c.green < 128 && c.blue < 128; }
};

TEST_F(HeaderAboveText, EveryPageShowsTheHeaderDimmedInTheSignsTopRowsAndTheTextBelow) {
  start();
  ASSERT_EQ(edit().store.currentMessage, 0);
  ASSERT_EQ(edit().store.headerLineCount, 1);
  // A page is the whole sign: 16 rows, the header's 8 above the text's 8.
  EXPECT_EQ(edit().metrics.pageHeight, 100);
  EXPECT_EQ(headerRowsAboveText(edit()), 8);
  const platform::HeadlessCanvas canvas = paint();
  const int pitch = edit().preview.metrics.dotPitch;
  for (int page = 0; page < 2; ++page) {
    const int top = pageRowY(edit(), page, 0);
    const std::vector<platform::Rgb> header = litBetween(canvas, top, top + 8 * pitch);
    const std::vector<platform::Rgb> text = litBetween(canvas, top + 8 * pitch, top + 16 * pitch);
    ASSERT_FALSE(header.empty()) << "page " << page;
    ASSERT_FALSE(text.empty()) << "page " << page;
    for (const platform::Rgb& c : header) EXPECT_TRUE(dim(c)) << "page " << page;
    EXPECT_FALSE(dim(text.front())) << "page " << page;
  }
}

TEST_F(HeaderAboveText, EveryCharacterOfTheTextIsClickedWhereItIsDrawnAsWithoutTheHeader) {
  start();
  const double scale = edit().preview.metrics.scale;
  MessageStore& s = edit().store;
  for (const bool headerAbove : {true, false}) {
    edit().metrics.headerInPanels = headerAbove;
    updatePageGeometry(edit().metrics, edit().profile, false, s.headerLineCount);
    for (int p = 0; p <= s.length; ++p) {
      s.cursor = p;
      paint();
      // The caret stands at the left of character p, on its line.
      const int rows = cellRows(s.font[p < s.length ? p : p - 1]);
      const int y = edit().view.caretY - static_cast<int>(edit().metrics.textTop / 2 * scale) +
                    static_cast<int>(rows * 4 * scale);
      EXPECT_EQ(positionAtMouse(edit(), edit().view.caretX + 1, y), p)
          << (headerAbove ? "header above, " : "text alone, ") << "position " << p;
    }
  }
}

TEST_F(HeaderAboveText, HeaderEditingShowsTheSameWhetherTheChoiceIsOnOrOff) {
  start();
  click(set().toolbarBar, kHeaderButton);
  ASSERT_EQ(edit().store.editingHeader, 1);
  EXPECT_EQ(headerRowsAboveText(edit()), 0);
  const platform::HeadlessCanvas on = paint();
  edit().metrics.headerInPanels = false;
  updatePageGeometry(edit().metrics, edit().profile, true, edit().store.headerLineCount);
  const platform::HeadlessCanvas off = paint();
  for (int y = 0; y < on.height(); ++y)
    for (int x = 0; x < on.width(); ++x) ASSERT_EQ(on.pixel(x, y), off.pixel(x, y)) << x << "," << y;
}

TEST_F(HeaderAboveText, TheChoiceOffInEditorIniShowsTheTextsPagesAlone) {
  start("\r\n[Preview]\r\nHeader above text=0\r\n");
  EXPECT_FALSE(edit().metrics.headerInPanels);
  EXPECT_EQ(headerRowsAboveText(edit()), 0);
  EXPECT_EQ(edit().metrics.pageHeight, 56);  // one text line a page, as before
  const platform::HeadlessCanvas canvas = paint();
  for (const platform::Rgb& c : litBetween(canvas, 0, canvas.height())) EXPECT_FALSE(dim(c));
}

}  // namespace
}  // namespace orvex
