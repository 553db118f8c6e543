#pragma once
// Where the running program finds the files that ship with it. An installed
// prefix and the build folder have the same shape, so one rule serves both:
//
//   <prefix>/bin/editor                  the programs
//   <prefix>/lib/orvex/libserialport.so  the serial port layer (beside the
//                                        programs in the build folder)
//   <prefix>/share/orvex/resources/      pictures and templates
//
// Everything is found relative to the program's own file, so a moved or
// relocated prefix works as it is.
#include <string>

namespace platform {

// The folder that holds the running program's executable, without a
// trailing slash; empty when the system cannot tell.
std::string programFolder();

// The resource folder of the running program: share/orvex/resources beside
// the program's bin folder (the data folder of the build's install layout).
std::string resourceFolder();

// The program's private library folder: lib/orvex (the build's library
// folder) beside its bin folder.
std::string privateLibraryFolder();

}  // namespace platform
