#pragma once
// virtualsign --show: a window that plays what the sign holds with the sign
// player, drawn as the editor of the working folder would draw it (its
// Editor.ini, display profile, fonts and zoom), and plays it again from the
// start whenever a packet has changed it. The sign itself runs on its own
// thread (runSign); it hands each new state over through stateChanged, and
// the window takes it up on its next step.
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "editor/app/editor.h"
#include "editor/app/play_window.h"
#include "signmodel/sign_state.h"
#include "tools/virtualsign/display_choice.h"

namespace virtualsign {

class SignShow {
 public:
  SignShow(platform::Windows& windows, platform::MessageBoxService& boxes,
           platform::ProcessControl& process, platform::Clock& clock);

  // Reads the settings, profile and fonts of the working folder `folder`
  // for the display type `display` and opens the window on an empty sign.
  // A folder that setup has not configured for it is read as if it were, so
  // no fatal box stands over the wizard. False, with `error`, when the editor
  // could not start from what the folder holds.
  bool open(const std::string& folder, const DisplayChoice& display, std::string& error);

  // From the sign's thread: the state after a packet.
  void stateChanged(const SignState& state);
  // From the sign's thread: the sign has stopped; the window closes.
  void signStopped() { stopped_ = true; }

  // Runs the window until it is closed or the sign stops.
  int run();

  const orvex::PlayWindow& window() const { return window_; }
  // How many states the window has played (1 for the empty sign it opens on).
  int statesPlayed() const { return played_; }

 private:
  void takeNews();

  platform::Windows& windows_;
  std::unique_ptr<orvex::Editor> editor_;
  orvex::PlayWindow window_;
  std::mutex mutex_;
  SignState latest_;           // guarded by mutex_
  std::uint64_t changes_ = 0;  // guarded by mutex_
  std::uint64_t shownChanges_ = 0;
  std::atomic<bool> stopped_{false};
  int played_ = 0;
};

}  // namespace virtualsign
