#pragma once
// The protocol's start-up: connects SignProtocol to the sign link and the
// configured port, and checks that the sign on that port is of the type the
// display profile describes.
#include <cstdint>

namespace orvex {

struct SignSession;
struct SerialLibrary;

// Binds the link to the serial layer (with the devices of section Ports),
// takes the profile's protocol variant, and for a known protocol and a
// configured COM port (settings.comPort) queries the sign once:
//   no answer (fewer than 2 bytes)  error 1 "Display not connected", "COM " n
//   an answer without "E"           error 2, "COM " n
//   another signature               error 2 with the display name
// A signature "1840" also accepts answers "184x" with x other than "1".
// Returns true when the sign answered with the profile's signature.
bool startSignProtocol(SignSession& session, const SerialLibrary& library);

// Binds the link and takes the protocol variant as above, and returns
// whether the start-up would query (a known protocol and a configured port).
bool connectSignProtocol(SignSession& session, const SerialLibrary& library);

// The start-up for a sign that does not answer the query: the link takes the
// configured port as a successful query would leave it, and nothing is sent.
void startSignProtocolWithoutQuery(SignSession& session, const SerialLibrary& library);

}  // namespace orvex
