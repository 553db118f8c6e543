#pragma once
// Why a serial device could not be opened, in words that say what to do.
#include <cstddef>

namespace orvex::setup {

// Describes the failure to open `device`: `systemError` is the errno of the
// failed call (0 when there was none) and `layerReason` the serial layer's
// own account, used for any other kind of failure. A device the user may not
// open names the group that owns the device node and the command that adds
// the user to it; a busy one says another program holds it; a missing one
// says it is not there. Told in `language` (setup_language.h); the serial
// layer's account stays as that layer gives it.
void describePortProblem(const char* device, int systemError, const char* layerReason,
                         char language, char* out, std::size_t outSize);

}  // namespace orvex::setup
