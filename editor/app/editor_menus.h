#pragma once
// The editor's menus: the main window's menu bar (File, Edit, Message,
// Sign, Help) and the text entry window's context menu (cut, copy, paste,
// colour, flashing, display mode). An item that stands for a button, a
// palette swatch or a list choice of the bars carries that control's
// identifier and reaches the bars' procedure as a click on it would; the
// others run what their key runs (Undo: Ctrl+Z, Guide: F1, Play: F9) or
// what only the menu offers. F10 takes the keyboard to the menu bar.
//
// The editor's own keys keep their meaning: a desktop shortcut that one of
// them already has is not bound to the menu. The menu still shows it where
// that key does the same thing as the item (Ctrl+Z beside Undo), and shows
// nothing where the key does something else (Delete deletes a character,
// not the message).
#include <cstdint>
#include <vector>

#include "editor/config/menu_texts.h"
#include "platform/menus.h"

namespace orvex {

struct EditSession;
struct Editor;
struct EditorScreen;

// Commands of the items that stand for no control of the bars.
constexpr std::int32_t kQuitCommand = 41001;
constexpr std::int32_t kUndoCommand = 41002;
constexpr std::int32_t kSelectAllCommand = 41003;
constexpr std::int32_t kDeleteMessageCommand = 41004;
constexpr std::int32_t kPlayCommand = 41005;
constexpr std::int32_t kConfigureCommand = 41006;
constexpr std::int32_t kGuideCommand = 41007;
constexpr std::int32_t kAboutCommand = 41008;
constexpr std::int32_t kImportCommand = 41009;
constexpr std::int32_t kExportCommand = 41010;
// Display mode m of the mode list: kFirstModeCommand + m. Colour slot k is
// its palette swatch's identifier, kFirstPaletteButton + k.
constexpr std::int32_t kFirstModeCommand = 41100;

constexpr std::int32_t kMenuBarKey = 0x79;  // F10

// An item of the menus that runs a command: its text, its command and the
// desktop's usual shortcut for it (none: key 0); keyDoesIt when the editor
// has that key already and it does the same as the item.
struct MenuCommandEntry {
  MenuText text;
  std::int32_t command;
  platform::Shortcut usual;
  bool keyDoesIt;
};
// Every such item of the menu bar, menu by menu; the colours and modes are
// added from the profile.
extern const std::vector<MenuCommandEntry> kMenuCommandEntries;

// True when the key chord means something to the editor already: a key
// the main window passes on (Page Up to Delete, with any modifiers), F1,
// F9 and the keys of the hidden sequences, Backspace, Enter and Escape, a
// character it types, and a Control chord whose code the key handler does
// not ignore.
bool editorKeyTakes(platform::Shortcut shortcut);

// The menus in the editor's language, with the profile's colours and modes.
std::vector<platform::MenuItem> editorMenuBar(const Editor& editor);
std::vector<platform::MenuItem> textWindowMenu(const Editor& editor);

// Gives the main window its menu bar and the text entry window its context
// menu, and keeps `menus` for F10 and the enabling.
void installMenus(EditorScreen& screen, platform::Menus& menus);

// A key-down of the main window: F10 opens the menu bar.
void menuBarKey(EditorScreen& screen, std::int32_t key);

// Runs a menu command; a command of no item does nothing.
void menuCommand(EditorScreen& screen, std::int32_t command);

// Asks whether message `number` (from 0) is to be deleted, as the menu's
// Delete does; true for Yes.
bool askToDeleteMessage(EditSession& session, int number);

// Greys out the items whose control is greyed out, and Delete while the
// header is edited (emptying a header deletes nothing).
void enableMenuItems(EditorScreen& screen);

}  // namespace orvex
