#pragma once
// The copy of the last packet sent (out.txt in the working folder), written
// byte by byte beside the transmission for whoever wants to look at it.
#include <cstdio>

namespace orvex {

// Opens the copy for writing, emptied; nullptr when it cannot be made (the
// transmission goes on without it). The copy is always a regular file of
// the working folder: a link standing under its name is replaced, never
// written through (it might point anywhere), and a FIFO or a device under
// it is left alone instead of being waited for.
std::FILE* openPacketCopy(const char* name);

}  // namespace orvex
