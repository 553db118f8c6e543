#pragma once
// Who wrote a temporary file: the files a program writes while it replaces
// a message file or stages an import carry its process number in their
// names, so that a later start removes only what a process that has ended
// left behind, never a file that another program is writing at that moment.
#include <string>

namespace platform {

// This process's number, as it stands in the names of its temporary files.
std::string writerTag();

// Whether the process named by `tag` (writerTag of some process) has ended.
// A tag that is no process number is taken for a writer that is gone.
bool writerIsGone(const std::string& tag);

}  // namespace platform
