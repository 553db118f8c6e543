#pragma once
// Which working folder a command works in. --folder names it; without it,
// the current folder when it holds an Editor.ini, else the working folder
// the installed programs use ($XDG_DATA_HOME/orvex-messaging, by default
// ~/.local/share/orvex-messaging) when it exists, else the current folder.
#include <string>
#include <vector>

namespace signtool {

struct WorkingFolder {
  std::string path;                   // the folder chosen
  std::vector<std::string> lookedIn;  // every folder looked at for an Editor.ini
};

// `named`: the value of --folder, empty when it was not given.
WorkingFolder chooseWorkingFolder(const std::string& named);

// The installed programs' working folder, whether or not it exists; empty
// when neither XDG_DATA_HOME nor HOME says where it is.
std::string installedWorkingFolder();

}  // namespace signtool
