#pragma once
// The sign's life on its pseudo-terminal: it opens the terminal (and its
// link and files), reads the line, answers, keeps its state, and stops on
// SIGTERM or SIGINT or after its packet limit.
#include <functional>

#include "signmodel/sign_state.h"
#include "tools/virtualsign/options.h"

namespace virtualsign {

// Told the sign's state after every packet, on the sign's own thread.
using StateListener = std::function<void(const SignState&)>;

// Keeps SIGTERM and SIGINT from ending the program so that the sign reads
// them instead; called before any other thread starts, so that every thread
// inherits it. False when they could not be blocked.
bool blockStopSignals();

// Runs the sign until it stops; returns the exit status.
int runSign(const Options& options, const StateListener& listener);

}  // namespace virtualsign
