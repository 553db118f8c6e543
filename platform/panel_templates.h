#pragma once
// The dialog templates a program ships as data files: every "*.panel" file
// of its resource folder, read once at start-up. A file is UTF-8 text, one
// record a line; blank lines and lines that begin with '#' are skipped:
//
//   panel PALETTE1 123 94                 name, client width and height
//   title "Colours"                       optional, "" by default
//   control 1026 picture 4 4 30 30        id kind left top right bottom
//   control 1064 push 150 120 196 146 "TIME" disabled hidden
//
// Kinds: push, picture, list, sorted, edit, static, group (ControlKind).
// A control's text is double-quoted, with \" and \\ as escapes; the flags
// after it (disabled, hidden) are its style. Controls belong to the panel
// above them; a file may hold several panels.
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dialogs.h"

namespace platform {

class PanelTemplates {
 public:
  PanelTemplates() = default;
  // The templates point into the records kept here.
  PanelTemplates(const PanelTemplates&) = delete;
  PanelTemplates& operator=(const PanelTemplates&) = delete;

  // Reads every *.panel file of `folder`, in name order. A panel whose
  // record is broken, or whose name an earlier panel has, is left out; false
  // when anything was left out or a file could not be read, with `error`
  // saying what, one line for each: the file, the line and what is wrong.
  bool read(const std::string& folder, std::string& error);

  // The template of that name, nullptr when no file defined it.
  const DialogTemplate* find(std::string_view name) const;

 private:
  struct Panel {
    std::string name, title;
    std::deque<std::string> texts;  // the controls' texts; a deque keeps them in place
    std::vector<ControlTemplate> controls;
    DialogTemplate dialog;
  };

  bool readFile(const std::string& path, std::string& error);

  std::deque<Panel> panels_;
};

}  // namespace platform
