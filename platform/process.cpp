#include "platform/process.h"

#include <cstdlib>

namespace platform {

void ExitingProcess::endProcess(int status) { std::exit(status); }

}  // namespace platform
