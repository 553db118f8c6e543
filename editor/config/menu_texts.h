#pragma once
// The texts of the editor's menus and of the boxes its menu commands show,
// in the five languages, as Windows-1252 bytes. "&" marks the letter that
// chooses an item from the keyboard.

namespace orvex {

enum class MenuText {
  File,
  Import,
  Export,
  Quit,
  Edit,
  Undo,
  Cut,
  Copy,
  Paste,
  SelectAll,
  Colour,
  Flashing,
  DisplayMode,
  Message,
  New,
  Delete,
  OnOff,
  Header,
  First,
  Previous,
  Next,
  Last,
  Sign,
  Preview,
  SendAll,
  Play,
  Configure,
  Help,
  Guide,
  About,
  DeleteQuestion,  // printf format: the message's number as the editor shows it
  SetupStarted,
  SetupFailed,  // printf format: the reason
  ImportTitle,
  ExportTitle,
  ImportQuestion,  // printf format: the file's name, its number of messages
  ImportRefused,   // printf format: the file's name, what is wrong
  ImportFailed,    // printf format: what failed
  ImportDone,      // printf format: the number of messages
  ExportDone,      // printf format: the number of messages, the file's path
  ExportFailed,    // printf format: the file's path, the reason
  Count
};

const char* menuText(char language, MenuText text);

}  // namespace orvex
