#pragma once
// A sign player over the shipped fonts and profile (OV2416 of the shipped
// Editor.ini, 96 x 16 dots, two lines) in a temporary folder, and a sign
// state to fill with text files written in the notation of the protocol
// tests: "1B '0b' 1C '1' 07 '0' 1A '3' 17 'HI'".
#include <memory>
#include <string>

#include "editor/glyphs/sign_fonts.h"
#include "editor/app/startup.h"
#include "player/sign_player.h"
#include "signmodel/sign_state.h"
#include "tests/protocol/protocol_fixture.h"
#include "tests/support/editor_fixture.h"

namespace player_testing {

// The opening the editor writes for a one-page body in Hold, colour 0, font
// slot 1, speed 3, on this sign; `speed` replaces the speed byte.
inline std::string holdText(const std::string& text, const char* speed = "17") {
  return protocol_testing::bytes(std::string("1B '0b' 1C '1' 07 '0' 1A '3' 1D '0' '0' 1D '1' '0' ") +
                                 speed + " '" + text + "'");
}

struct PlayerRig {
  testing_support::EditorFixture f;
  orvex::Editor& e = *f.editor;
  virtualsign::SignState state;

  // `display`: another shipped profile than the one Editor.ini names.
  explicit PlayerRig(const char* display = nullptr) {
    testing_support::copyShippedData();
    if (display) {
      std::string ini = testing_support::readFile("Editor.ini");
      const std::size_t at = ini.find("Display=");
      ini.replace(at, ini.find_first_of("\r\n", at) - at, std::string("Display=") + display);
      testing_support::writeFile("Editor.ini", ini);
    }
    EXPECT_TRUE(orvex::loadConfiguration(e.edit));
    orvex::preparePreview(e.edit, 1, "");
  }
  // Another sign: the profile's size, lines and protocol, its fonts again.
  void sign(int protocol, int xres, int yres, int lines) {
    e.edit.profile.protocol = protocol;
    e.edit.profile.xres = xres;
    e.edit.profile.yres = yres;
    e.edit.profile.lineCount = lines;
    e.edit.fonts = orvex::SignFonts{};
    orvex::loadSignFonts(e.edit.fonts, protocol, xres);
  }
  void file(char label, const std::string& bytes) {
    virtualsign::TextFile& f = state.files[virtualsign::fileLabelIndex(label)];
    f.present = true;
    f.text.assign(bytes.begin(), bytes.end());
  }
  void run(const std::string& labels) {
    state.runSequenceSet = true;
    state.runSequence = labels;
  }
  std::unique_ptr<player::SignPlayer> play() {
    auto p = std::make_unique<player::SignPlayer>(e.edit.profile, e.edit.fonts, e.edit.preview,
                                                  e.edit.boxes);
    p->load(state);
    return p;
  }
};

inline int litDots(const player::DotFrame& frame) {
  int lit = 0;
  for (const platform::Rgb& d : frame.dots) lit += !(d == platform::kBlack);
  return lit;
}

}  // namespace player_testing
