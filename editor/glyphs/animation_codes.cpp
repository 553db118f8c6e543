#include "editor/glyphs/animation_codes.h"

#include <cstring>

#include "editor/config/settings.h"

namespace orvex {
namespace {

// Code letters by animation button, and the picture each letter shows.
// Button 2's letter depends on the sign (animationCodeForButton).
constexpr char kButtonCodes[kAnimationPictureCount] = {'8', '9', 'S', 'U', 'W', 'X', 'Y', 'Z', 'V'};
constexpr int kButtonPictures[kAnimationPictureCount] = {0, 1, 2, 3, 5, 6, 7, 8, 4};
constexpr int kTrumpetButton = 2;

}  // namespace

char animationCodeForButton(int button, const DisplayProfile& profile) {
  if (button < 0 || button >= kAnimationPictureCount) return kButtonCodes[0];
  if (button == kTrumpetButton &&
      (profile.protocol == 2 || std::strcmp(profile.signature, "364") == 0)) {
    return 'B';
  }
  return kButtonCodes[button];
}

int pictureIndexForCode(char letter) {
  if (letter == 'B') return kButtonPictures[kTrumpetButton];
  for (int button = 1; button < kAnimationPictureCount; ++button) {
    if (kButtonCodes[button] == letter) return kButtonPictures[button];
  }
  return 0;
}

}  // namespace orvex
