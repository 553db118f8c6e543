#pragma once
// The code letters that name animations in the text and on the wire, and
// the picture each letter shows in the preview.
#include <cstdint>

namespace orvex {

struct DisplayProfile;

constexpr int kAnimationPictureCount = 9;

// The code letter of an animation button (0 to 8; above 8 gives "8"), and the
// picture of a code letter (a letter that names no animation gives 0).
char animationCodeForButton(int button, const DisplayProfile& profile);
int pictureIndexForCode(char letter);

}  // namespace orvex
