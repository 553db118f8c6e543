#include "tools/virtualsign/sign_show.h"

#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "editor/app/startup.h"
#include "platform/ini_profile.h"
#include "platform/program_files.h"

namespace virtualsign {
namespace {

constexpr char kTitle[] = "Virtual sign";
constexpr int kWindowX = 40, kWindowY = 560;

// Loads the editor's configuration in the current folder as the editor
// does at start.
bool loadHere(orvex::Editor& e) {
  if (!orvex::loadConfiguration(e.edit)) return false;
  orvex::preparePreview(e.edit, e.edit.settings.zoomIndex, platform::resourceFolder().c_str());
  return true;
}

// For a folder that setup has not configured: a scratch folder that links
// every file of `folder` but its Editor.ini, which is a copy that names the
// display type (and no COM port, when it has none). The folder itself is
// not changed; the scratch folder goes once the editor has read it.
bool loadAsConfigured(orvex::Editor& e, const std::filesystem::path& folder,
                      const std::string& displayName, std::string& error) {
  namespace fs = std::filesystem;
  std::string pattern = (fs::temp_directory_path() / "virtualsign-XXXXXX").string();
  if (!mkdtemp(pattern.data())) {
    error = std::string("cannot make a scratch folder: ") + std::strerror(errno);
    return false;
  }
  const fs::path scratch = pattern;
  std::error_code failed;
  for (const auto& entry : fs::directory_iterator(folder, failed))
    if (entry.is_regular_file() && entry.path().filename() != "Editor.ini")
      fs::create_symlink(fs::absolute(entry.path()), scratch / entry.path().filename(), failed);
  if (fs::exists(folder / "Editor.ini"))
    fs::copy_file(folder / "Editor.ini", scratch / "Editor.ini");
  const std::string ini = (scratch / "Editor.ini").string();
  bool loaded =
      platform::writeProfileString("RoravoZe", "Display", displayName.c_str(), ini.c_str());
  char com[8] = "";
  platform::readProfileString("RoravoZe", "COM", "", com, sizeof com, ini.c_str());
  if (com[0] == '\0')
    loaded = loaded && platform::writeProfileString("RoravoZe", "COM", "0", ini.c_str());
  const fs::path previous = fs::current_path(failed);
  loaded = loaded && chdir(scratch.c_str()) == 0 && loadHere(e);
  fs::current_path(previous, failed);
  fs::remove_all(scratch, failed);
  if (!loaded) error = "the display profile " + displayName + ".ini could not be read";
  return loaded;
}

}  // namespace

SignShow::SignShow(platform::Windows& windows, platform::MessageBoxService& boxes,
                   platform::ProcessControl& process, platform::Clock& clock)
    : windows_(windows),
      editor_(std::make_unique<orvex::Editor>(boxes, process, clock)),
      window_(windows, clock) {
  window_.onStep = [this] { takeNews(); };
  window_.onClosed = [this] { windows_.postQuit(0); };
}

bool SignShow::open(const std::string& folder, const DisplayChoice& display, std::string& error) {
  orvex::Editor& e = *editor_;
  if (!display.configured) {
    if (!loadAsConfigured(e, folder, display.displayName, error)) return false;
  } else {
    std::error_code ignored;
    const std::filesystem::path previous = std::filesystem::current_path(ignored);
    if (chdir(folder.c_str()) != 0) {
      error = "cannot use the folder " + folder + ": " + std::strerror(errno);
      return false;
    }
    const bool loaded = loadHere(e);
    std::filesystem::current_path(previous, ignored);
    if (!loaded) {
      error = "--show draws the sign as the editor of " + folder +
              " would, but its Editor.ini and display profile could not be read";
      return false;
    }
  }
  ++played_;
  return window_.play(latest_, e.edit.profile, e.edit.fonts, e.edit.preview, e.edit.boxes, kTitle,
                      kWindowX, kWindowY);
}

void SignShow::stateChanged(const SignState& state) {
  std::lock_guard<std::mutex> lock(mutex_);
  latest_ = state;
  ++changes_;
}

void SignShow::takeNews() {
  if (stopped_) {
    windows_.postQuit(0);
    return;
  }
  SignState state;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (changes_ == shownChanges_) return;
    shownChanges_ = changes_;
    state = latest_;
  }
  orvex::Editor& e = *editor_;
  ++played_;
  window_.play(state, e.edit.profile, e.edit.fonts, e.edit.preview, e.edit.boxes, kTitle, kWindowX,
               kWindowY);
}

int SignShow::run() { return windows_.runMessageLoop({}); }

}  // namespace virtualsign
