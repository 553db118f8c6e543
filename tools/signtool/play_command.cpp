// signtool play [all|N] [--seconds S] -o FILE.gif: what the sign would show
// after Send All (all, the default) or after the preview of message N, played
// by the sign player from what the editor's own packets leave in the sign,
// as an animated GIF: one frame a step of the sign (50 ms), the sign's dots
// at the preview's zoom of Editor.ini. Nothing is sent.
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "editor/app/startup.h"
#include "platform/headless/headless_canvas.h"
#include "platform/program_files.h"
#include "player/frame_painter.h"
#include "player/sent_messages.h"
#include "player/sign_player.h"
#include "signmodel/sign_state.h"
#include "tools/signtool/gif_writer.h"
#include "tools/signtool/signtool.h"

namespace signtool {
namespace {

// The longest GIF signtool writes; a pass of a full sign can run for hours.
constexpr double kLongestSeconds = 600;
constexpr int kCentisecondsPerStep = player::kStepMilliseconds / 10;

struct PlayArguments {
  int number = -1;      // -1: all
  double seconds = -1;  // -1: one pass of the run sequence
  std::string output;
};

int parsePlayArguments(SignTool& tool, PlayArguments& a) {
  Arguments& args = tool.args;
  std::string seconds;
  if (args.value("--seconds", seconds)) {
    char* end = nullptr;
    errno = 0;
    a.seconds = std::strtod(seconds.c_str(), &end);
    if (seconds.empty() || *end != 0 || errno != 0 || !std::isfinite(a.seconds) || a.seconds <= 0 ||
        a.seconds > kLongestSeconds)
      return usageError(tool,
                        "--seconds " + seconds + ": a number of seconds above 0, at most 600");
  }
  const bool haveOutput = args.value("-o", a.output) || args.value("--output", a.output);
  const std::size_t words = args.words().size();
  if (const int status = checkArguments(tool, words > 1 ? 1 : words); status != kOk) return status;
  if (words == 1 && args.words()[0] != "all" && !parseMessageNumber(args.words()[0], a.number))
    return usageError(tool, "all or a message number (1 to 255), not " + args.words()[0]);
  if (!haveOutput) return usageError(tool, "-o FILE.gif is missing");
  if (!hasExtension(a.output, ".gif"))
    return usageError(tool,
                      "-o " + a.output + ": the animation is a GIF, so its name ends in .gif");
  return kOk;
}

}  // namespace

int playCommand(SignTool& tool) {
  PlayArguments a;
  if (const int status = parsePlayArguments(tool, a); status != kOk) return status;
  if (!loadConfiguration(tool)) return kConfigurationError;
  if (a.number >= 0)
    if (const int status = requireMessage(tool, a.number); status != kOk) return status;
  orvex::Editor& e = tool.editor;
  orvex::preparePreview(e.edit, e.edit.settings.zoomIndex, platform::resourceFolder().c_str());

  auto state = std::make_unique<virtualsign::SignState>();
  const bool received = a.number < 0 ? player::receiveSendAll(e.sign, *state)
                                     : player::receivePreview(e.sign, a.number, *state);
  if (!received) return kNothingSent;
  player::SignPlayer signPlayer(e.edit.profile, e.edit.fonts, e.edit.preview, e.edit.boxes);
  signPlayer.load(*state);

  const double seconds =
      a.seconds > 0 ? a.seconds : std::min(kLongestSeconds, signPlayer.passMilliseconds() / 1000.0);
  const int frames =
      std::max(1, static_cast<int>(std::lround(seconds * 1000 / player::kStepMilliseconds)));
  const player::FrameLayout layout{e.edit.preview.metrics.dotSize, e.edit.preview.metrics.dotPitch,
                                   signPlayer.stripRows()};
  const player::DotFrame& first = signPlayer.frameAt(0);
  const int width = player::paintedWidth(first, layout);
  const int height = player::paintedHeight(first, layout);
  auto canvas = std::make_unique<platform::HeadlessCanvas>(width, height);

  const std::string output = callerPath(tool, a.output);
  GifWriter gif;
  bool written = gif.open(output, width, height, kCentisecondsPerStep);
  for (int k = 0; written && k < frames; ++k) {
    player::paintFrame(signPlayer.frameAt(std::int64_t{k} * player::kStepMilliseconds), layout,
                       *canvas);
    written = gif.addFrame(*canvas);
  }
  if (!written || !gif.close()) {
    std::fprintf(stderr, "signtool: cannot write %s: %s\n", output.c_str(), gif.error().c_str());
    return kFailure;
  }
  sayDone(
      tool, "%s: %d frames of %d ms, %d x %d pixels (%d x %d dots), %s: %s\n",
      a.number < 0 ? "all messages" : ("message " + std::to_string(shownNumber(a.number))).c_str(),
      frames, player::kStepMilliseconds, width, height, signPlayer.width(), signPlayer.height(),
      countOf(static_cast<int>(state->runSequence.size()), "file").c_str(), output.c_str());
  return kOk;
}

}  // namespace signtool
