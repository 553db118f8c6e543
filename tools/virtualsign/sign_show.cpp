#include "tools/virtualsign/sign_show.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "editor/app/startup.h"
#include "platform/program_files.h"

namespace virtualsign {
namespace {

constexpr char kTitle[] = "Virtual sign";
constexpr int kWindowX = 40, kWindowY = 560;

}  // namespace

SignShow::SignShow(platform::Windows& windows, platform::MessageBoxService& boxes,
                   platform::ProcessControl& process, platform::Clock& clock)
    : windows_(windows),
      editor_(std::make_unique<orvex::Editor>(boxes, process, clock)),
      window_(windows, clock) {
  window_.onStep = [this] { takeNews(); };
  window_.onClosed = [this] { windows_.postQuit(0); };
}

bool SignShow::open(const std::string& folder, std::string& error) {
  std::error_code ignored;
  const std::filesystem::path previous = std::filesystem::current_path(ignored);
  if (chdir(folder.c_str()) != 0) {
    error = "cannot use the folder " + folder + ": " + std::strerror(errno);
    return false;
  }
  orvex::Editor& e = *editor_;
  const bool configured = std::filesystem::exists("Editor.ini") && orvex::loadConfiguration(e.edit);
  if (configured)
    orvex::preparePreview(e.edit, e.edit.settings.zoomIndex, platform::resourceFolder().c_str());
  std::filesystem::current_path(previous, ignored);
  if (!configured) {
    error = "--show draws the sign as the editor of " + folder +
            " would, but its Editor.ini and display profile could not be read";
    return false;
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
