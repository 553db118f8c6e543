#pragma once
// Replacing many message files as one step. The new files are first written
// into a staging folder of their own inside the working folder
// (".import-" and the writer's process number), where no program looks for
// messages. When all of them are on the disk, a journal in the staging
// folder lists the steps (each staged file taking its place, each file that
// goes being removed) and only then are the steps taken. A program killed
// at any moment leaves either no journal (the folder is as it was, and the
// staging folder is thrown away) or a whole journal, whose steps the next
// start of any program takes to the end: the working folder holds the old
// files or the new ones, never a mix.
#include <string>
#include <vector>

namespace orvex {

class StagedImport {
 public:
  // Creates the staging folder; false, with errno, when it cannot be made.
  bool begin();
  // The staging folder, relative to the working folder.
  const std::string& folder() const { return folder_; }

  // Whether the staging folder holds a file `name`.
  bool holds(const char* name) const;
  // The staged file `name` is to take the place of the working folder's
  // file of that name (whatever its letter case there).
  void replace(const char* name);
  // The working folder's file `name` (in any letter case) is to go.
  void remove(const char* name);

  // What would stop a step (a folder where a file is to be replaced or
  // removed), as "cannot remove msh1: Is a directory"; empty when nothing.
  // Asked before commit, so that such a folder changes no file at all.
  std::string blockedStep() const;

  // Writes the journal and takes its steps. False, with errno, when the
  // journal could not be written (the folder is unchanged and the staging
  // folder gone) or a step failed (the journal stays, so that the next start
  // finishes the import; `failedStep` says which).
  bool commit(std::string& failedStep);
  // Throws the staging folder away; the working folder stays as it was.
  void abandon();

 private:
  std::string folder_;
  std::vector<std::string> steps_;
};

// Finishes the imports that a program which has ended left behind: with a
// journal its steps are taken, without one the staged files are thrown away.
// Run at start-up, before anything reads the message files.
void finishInterruptedImports();

}  // namespace orvex
