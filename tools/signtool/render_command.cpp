// signtool render N [--header] [--zoom 0|1|2] -o FILE.png: message N (or its
// header) as the editor's text entry window shows it, drawn by the editor's
// own line breaking, layout and LED renderer into the headless canvas and
// written as a PNG picture. The window is as wide as the editor lets it grow
// and as tall as the laid-out text.

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "editor/app/main_window.h"
#include "editor/app/startup.h"
#include "editor/app/window_set.h"
#include "editor/render/text_layout.h"
#include "editor/store/line_breaking.h"
#include "editor/store/message_files.h"
#include "editor/store/message_list.h"
#include "platform/headless/headless_canvas.h"
#include "platform/headless/png_file.h"
#include "platform/program_files.h"
#include "tools/signtool/signtool.h"

namespace signtool {
namespace {

// Room the picture keeps below what the layout draws last: the last line's
// page panel (in layout units beyond the page height from the line's top),
// the last line's strip (in layout units from its top), the line strips of
// the background (in pixels) and the header band (in layout units).
constexpr int kBelowLastPage = 12;
constexpr int kBelowLastStripLine = 62;
constexpr int kBelowStrips = 4;
constexpr int kBelowHeaderBand = 8;

struct RenderArguments {
  int number = 0;
  bool header = false;
  int zoom = -1;       // -1: the zoom of Editor.ini
  std::string output;  // "-": standard output
};

int parseRenderArguments(SignTool& tool, RenderArguments& a) {
  Arguments& args = tool.args;
  a.header = args.flag("--header");
  std::string zoom;
  if (args.value("--zoom", zoom)) {
    if (zoom.size() != 1 || zoom[0] < '0' || zoom[0] > '2')
      return usageError(tool, "--zoom " + zoom + ": the zoom index is 0, 1 or 2");
    a.zoom = zoom[0] - '0';
  }
  const bool haveOutput = args.value("-o", a.output) || args.value("--output", a.output);
  if (const int status = checkArguments(tool, 1); status != kOk) return status;
  if (!parseMessageNumber(args.words()[0], a.number))
    return notAMessageNumber(tool, args.words()[0]);
  if (!haveOutput) return usageError(tool, "-o FILE.png (or -o - for standard output) is missing");
  if (a.output != "-" && !hasExtension(a.output, ".png"))
    return usageError(tool, "-o " + a.output + ": the picture is a PNG, so its name ends in .png");
  return kOk;
}

// Shows the message as the editor does: its text, or its header while the
// header is edited, with the pen from the first character (the line breaking
// and the arrows follow its font); then the caret goes to the end.
void showRenderedPart(orvex::Editor& e, const RenderArguments& a) {
  orvex::MessageStore& s = e.edit.store;
  orvex::openMessage(e.edit, a.number, a.header);
  s.cursor = s.length;
  s.selAnchor = s.selEnd = s.length;
}

void runLayout(orvex::Editor& e, platform::Canvas& canvas) {
  orvex::paintTextBackground(e.edit, canvas);
  if (e.edit.profile.protocol < 2)
    orvex::paintMessageText(e.edit, canvas);
  else
    orvex::paintMessageTextEightLines(e.edit, canvas);
}

// Enough rows for the last line's panel (the caret stands on the last line),
// the eight line strips and the header band.
int windowHeight(const orvex::Editor& e) {
  auto scaled = [&](double units) { return orvex::scaledLength(e.edit.preview.metrics, units); };
  const bool eightLines = e.edit.profile.protocol >= 2;
  int height =
      e.edit.view.caretY + (eightLines ? scaled(kBelowLastStripLine)
                                       : scaled(e.edit.metrics.pageHeight + kBelowLastPage));
  if (eightLines) {
    const int strips =
        orvex::backgroundStripCount(e.edit.store.editingHeader != 0, e.edit.store.headerLineCount);
    const int stripsBottom = strips * scaled(orvex::kStripHeight) + kBelowStrips;
    if (stripsBottom > height) height = stripsBottom;
  }
  const int headerBottom = scaled(orvex::kHeaderBandBottom + kBelowHeaderBand);
  if (e.edit.store.editingHeader && headerBottom > height) height = headerBottom;
  return height;
}

}  // namespace

int renderCommand(SignTool& tool) {
  RenderArguments a;
  if (const int status = parseRenderArguments(tool, a); status != kOk) return status;
  if (!loadConfiguration(tool)) return kConfigurationError;
  if (const int status = requireMessage(tool, a.number); status != kOk) return status;
  orvex::Editor& e = tool.editor;
  const int zoom = a.zoom >= 0 ? a.zoom : e.edit.settings.zoomIndex;
  orvex::preparePreview(e.edit, zoom, platform::resourceFolder().c_str());
  // No window is made, but a copy without its resources says so as the
  // editor would, by the box for the templates it cannot read.
  orvex::loadPanels(e, platform::resourceFolder().c_str());
  showRenderedPart(e, a);

  orvex::updatePageGeometry(e.edit.metrics, e.edit.profile, e.edit.store.editingHeader != 0,
                            e.edit.store.headerLineCount);
  orvex::reflow(e.edit);
  // A first pass on a single pixel finds the last line; the second draws.
  // The layout draws as far down as the main window's client area reaches.
  e.edit.view.mainClientHeight = 1 << 20;
  platform::HeadlessCanvas probe(1, 1);
  runLayout(e, probe);
  // The widest text entry window the main window lays out.
  const int width = orvex::widestTextWindow(e.edit);
  const int height = windowHeight(e);
  e.edit.view.mainClientHeight = height + orvex::kBelowTextWindow;
  auto canvas =
      std::make_unique<platform::HeadlessCanvas>(width, height, orvex::kTextWindowBackground);
  runLayout(e, *canvas);

  // A relative output path names a file where signtool was started.
  const bool toStandardOutput = a.output == "-";
  const std::string output = toStandardOutput ? "/dev/stdout" : callerPath(tool, a.output);
  errno = 0;
  if (!platform::writeCanvasPng(*canvas, output.c_str())) {
    std::fprintf(stderr, "signtool: cannot write %s: %s\n", output.c_str(),
                 errno != 0 ? std::strerror(errno) : "the picture could not be encoded");
    return kFailure;
  }
  // The picture may be standard output: then it is all that is printed.
  if (toStandardOutput) return kOk;
  sayDone(tool, "message %d %s: %d characters, %s, %d x %d pixels at zoom %d: %s\n",
          shownNumber(a.number), a.header ? "header" : "text", e.edit.store.length,
          countOf(e.edit.view.lineCount, "line").c_str(), width, height, zoom, output.c_str());
  return kOk;
}

}  // namespace signtool
