// INI files as they come from disk. The first byte of the input chooses the
// file the rest becomes: Editor.ini, the display profile OV2416.ini or
// DispList.ini; the others stay as shipped. The settings and profile are
// loaded as start-up loads them, the signature list is looked up as setup
// does, and a key is written into the file and read back.
#include <cstddef>
#include <cstdint>
#include <string>

#include "editor/app/editor.h"
#include "editor/config/settings.h"
#include "platform/ini_profile.h"
#include "tests/support/editor_fixture.h"

namespace {

const char* const kFiles[] = {"Editor.ini", "OV2416.ini", "DispList.ini"};

// A folder of the shipped data that lives as long as the target runs, and
// the shipped files, put back after each input.
struct Rig {
  testing_support::EditorFixture f;
  std::string shipped[3];

  Rig() {
    testing_support::copyShippedData();
    for (int i = 0; i < 3; ++i) shipped[i] = testing_support::readFile(kFiles[i]);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Rig rig;
  if (size == 0) return 0;
  const int chosen = data[0] % 3;
  testing_support::writeFile(kFiles[chosen],
                             std::string(reinterpret_cast<const char*>(data) + 1, size - 1));

  orvex::Editor editor(rig.f.boxes, rig.f.process, rig.f.clock);
  orvex::loadSettings(editor.edit.boxes, editor.edit.settings, editor.edit.profile);
  orvex::buildTimeDateSamples(editor.edit.settings);

  const platform::ProfileFile list("./DispList.ini");
  char type[20];
  for (const char* signature : {"2416", "1840", "364"})
    list.readString("", signature, "", type, sizeof type);

  platform::writeProfileString("RoravoZe", "Zoom", "2 ", kFiles[chosen]);
  platform::readProfileInt("RoravoZe", "Zoom", 0, kFiles[chosen]);

  testing_support::writeFile(kFiles[chosen], rig.shipped[chosen]);
  rig.f.boxes.clearLog();
  return 0;
}
