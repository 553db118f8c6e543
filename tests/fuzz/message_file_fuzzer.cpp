// Message files as they come from disk: the input is the text file msg0,
// or (when its first byte is odd) the same bytes are also the header file
// msh0. They are loaded, broken into lines, saved and loaded again.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "editor/app/editor.h"
#include "editor/app/startup.h"
#include "editor/store/line_breaking.h"
#include "editor/store/message_files.h"
#include "tests/support/editor_fixture.h"

namespace {

// The editor as start-up leaves it, in a folder of the shipped data that
// lives as long as the target runs.
struct Rig {
  testing_support::EditorFixture f;

  Rig() {
    testing_support::copyShippedData();
    if (!orvex::loadConfiguration(f.editor->edit)) std::abort();
    orvex::preparePreview(f.editor->edit, 1, "");
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Rig rig;
  orvex::Editor& e = *rig.f.editor;
  rig.f.boxes.clearLog();
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  testing_support::writeFile("msg0", bytes);
  if (size > 0 && data[0] % 2 == 1)
    testing_support::writeFile("msh0", bytes);
  else
    std::remove("msh0");
  orvex::readHeaderLength(e.edit.profile, 0);
  orvex::clearBuffers(e.edit, true);
  orvex::loadMessage(e.edit, 0);
  orvex::reflow(e.edit);
  orvex::saveMessageText(e.edit, 0);
  orvex::clearBuffers(e.edit, true);
  orvex::loadMessage(e.edit, 0);
  orvex::reflow(e.edit);
  orvex::countMessages(e.edit.profile);
  return 0;
}
