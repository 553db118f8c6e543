#pragma once
// Where the running program finds the files that ship with it. An installed
// prefix and the build folder have the same shape, so one rule serves both:
//
//   <prefix>/bin/signtool                        the command-line tools (and,
//                                                in the build folder, every
//                                                program)
//   <prefix>/lib/orvex/editor                    the desktop programs, which
//                                                the launchers in bin/ start
//   <prefix>/lib/orvex/liborvex-serialport.so    the serial port layer (beside
//                                                the programs in the build
//                                                folder)
//   <prefix>/share/orvex/resources/              pictures and templates
//
// Everything is found relative to the program's own file, so a moved or
// relocated prefix works as it is.
#include <string>

namespace platform {

// The folder that holds the running program's executable, without a
// trailing slash; empty when the system cannot tell.
std::string programFolder();

// The prefix that a program in `folder` belongs to: the folder above it, or,
// for a program in the private library folder, the folder above that one.
// Empty for an empty folder.
std::string prefixOfProgramFolder(const std::string& folder);

// The resource folder of the running program: share/orvex/resources in its
// prefix (the data folder of the build's install layout).
std::string resourceFolder();

// The program's private library folder: lib/orvex (the build's library
// folder) in its prefix.
std::string privateLibraryFolder();

}  // namespace platform
