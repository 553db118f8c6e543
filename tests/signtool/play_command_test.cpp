// signtool play: the sign player's frames of what the editor's packets leave
// in the sign, as an animated GIF whose frames follow the sign's clock and
// whose size is the profile's dots at the zoom of Editor.ini.
#include <gif_lib.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/signtool/refused_arguments.h"
#include "tests/support/run_command.h"
#include "tests/support/test_folder.h"

namespace {

using testing_support::CommandRun;

CommandRun runSignTool(const std::string& arguments) {
  return testing_support::runCommand(std::string(SIGNTOOL_PATH) + " " + arguments);
}

struct Gif {
  int width = 0, height = 0, frames = 0;
  int delay = -1;       // of the first frame, in centiseconds
  int greenPixels = 0;  // in the first frame
};

Gif readGif(const std::string& path) {
  Gif g;
  int error = 0;
  GifFileType* gif = DGifOpenFileName(path.c_str(), &error);
  if (!gif) return g;
  if (DGifSlurp(gif) == GIF_OK) {
    g.width = gif->SWidth;
    g.height = gif->SHeight;
    g.frames = gif->ImageCount;
    GraphicsControlBlock control;
    if (g.frames > 0 && DGifSavedExtensionToGCB(gif, 0, &control) == GIF_OK)
      g.delay = control.DelayTime;
    const ColorMapObject* map = gif->SColorMap;
    if (g.frames > 0 && map) {
      const SavedImage& first = gif->SavedImages[0];
      for (int i = 0; i < first.ImageDesc.Width * first.ImageDesc.Height; ++i) {
        const GifColorType c = map->Colors[first.RasterBits[i]];
        g.greenPixels += c.Red == 0 && c.Green == 255 && c.Blue == 0;
      }
    }
  }
  DGifCloseFile(gif, &error);
  return g;
}

// The shipped data (OV2416: 96 by 16 dots; Editor.ini's Zoom=2, zoom index 1,
// draws a dot every 4 pixels) in "sign", two active messages in Hold at the normal speed
// (3 s each), the first in green.
struct PlayCommand : ::testing::Test {
  testing_support::TestFolder folder;
  PlayCommand() {
    std::filesystem::create_directory("sign");
    std::filesystem::current_path("sign");
    testing_support::copyShippedData();
    std::filesystem::current_path("..");
    for (const char* set : {"set 1 --on --mode Hold --speed 3 --color Green AB",
                            "set 2 --on --mode Hold --speed 3 CD"}) {
      const CommandRun run = runSignTool(std::string("--folder sign ") + set);
      EXPECT_EQ(run.status, 0) << run.output;
    }
  }
};

TEST_F(PlayCommand, FramesFollowTheSignsStepsAndTheSizeItsDots) {
  const CommandRun run = runSignTool("--folder sign play all --seconds 2 -o out.gif");
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_FALSE(testing_support::fileExists("sign/out.gif"));  // beside the caller
  const Gif gif = readGif("out.gif");
  EXPECT_EQ(gif.frames, 40);  // 2 s of 50 ms steps
  EXPECT_EQ(gif.delay, 5);
  EXPECT_EQ(gif.width, 96 * 4);
  EXPECT_EQ(gif.height, 16 * 4);
  EXPECT_GT(gif.greenPixels, 0);  // message 1 shows first
  EXPECT_NE(run.output.find("40 frames of 50 ms, 384 x 64 pixels (96 x 16 dots), 2 files"),
            std::string::npos)
      << run.output;
}

TEST_F(PlayCommand, WithoutSecondsOnePassOfTheRunSequenceIsPlayed) {
  ASSERT_EQ(runSignTool("--folder sign play -o all.gif").status, 0);
  EXPECT_EQ(readGif("all.gif").frames, 120);  // two messages of 3 s
  // One message, as its preview leaves the sign.
  const CommandRun one = runSignTool("--folder sign play 2 -o one.gif");
  ASSERT_EQ(one.status, 0) << one.output;
  const Gif gif = readGif("one.gif");
  EXPECT_EQ(gif.frames, 60);
  EXPECT_EQ(gif.greenPixels, 0);  // message 2 is red
}

TEST_F(PlayCommand, RefusesWhatItCannotPlay) {
  signtool_testing::expectRefused(
      "--folder sign ",
      {
          {"play all", "-o FILE.gif is missing"},
          {"play -o out.png", "-o out.png: the animation is a GIF, so its name ends in .gif"},
          {"play --seconds 0 -o a.gif", "--seconds 0: a number of seconds above 0, at most 600"},
          {"play --seconds 2x -o a.gif", "--seconds 2x: a number of seconds above 0, at most 600"},
          {"play seven -o a.gif", "all or a message number (1 to 255), not seven"},
          {"play 3 -o a.gif", "message 3 does not exist: the folder has the messages 1 to 2"},
          {"play 1 2 -o a.gif", "unexpected argument 2"},
      });
}

}  // namespace
