#pragma once
// The templates of the bars and panels as the programs ship them (the build
// folder's resource folder), read once for every test and benchmark that
// makes the editor's windows. A broken shipped file stops the run at once.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/panel_templates.h"
#include "platform/program_files.h"

namespace testing_support {

inline const platform::PanelTemplates& shippedPanels() {
  static platform::PanelTemplates panels;
  static const bool read = [] {
    std::string problems;
    if (!panels.read(platform::resourceFolder() + "/panels", problems)) {
      std::fprintf(stderr, "the shipped panel templates are broken:\n%s\n", problems.c_str());
      std::abort();
    }
    return true;
  }();
  static_cast<void>(read);
  return panels;
}

}  // namespace testing_support
