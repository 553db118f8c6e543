#include "editor/app/editor_menus.h"

#include <cstdio>
#include <string>
#include <utility>

#include "editor/app/editor_screen.h"
#include "editor/app/folder_commands.h"
#include "editor/app/message_dump.h"
#include "editor/app/message_play.h"
#include "editor/store/caret_view.h"
#include "editor/store/editing.h"
#include "editor/store/editing_support.h"
#include "editor/store/message_list.h"
#include "editor/store/message_order.h"
#include "editor/store/view_changes.h"
#include "platform/program_files.h"
#include "signmodel/text_codes.h"

namespace orvex {
namespace {

using platform::kShortcutControl;
using platform::MenuItem;
using platform::Shortcut;

constexpr std::int32_t kBackspaceKey = 0x08, kTabKey = 0x09, kEnterKey = 0x0D, kEscapeKey = 0x1B;
constexpr std::int32_t kFirstPassedKey = 0x21, kLastPassedKey = 0x2E;  // Page Up..Delete
constexpr std::int32_t kPageUpKey = 0x21, kPageDownKey = 0x22, kEndKey = 0x23, kHomeKey = 0x24,
                       kDeleteKey = 0x2E;
constexpr std::int32_t kF11 = 0x7A, kF12 = 0x7B, kPause = 0x13;  // the hidden sequences

constexpr Shortcut control(char letter) { return {letter, kShortcutControl}; }
constexpr Shortcut controlWith(std::int32_t key) { return {key, kShortcutControl}; }

// The menus of the bar, as runs of kMenuCommandEntries.
struct MenuRun {
  MenuText title;
  std::size_t first, count;
};
constexpr MenuRun kFileMenu{MenuText::File, 0, 3};
constexpr MenuRun kEditMenu{MenuText::Edit, 3, 5};
constexpr MenuRun kMessageMenu{MenuText::Message, 8, 8};
constexpr MenuRun kSignMenu{MenuText::Sign, 16, 4};
constexpr MenuRun kHelpMenu{MenuText::Help, 20, 2};
constexpr std::size_t kFirstClipboardEntry = 4, kClipboardEntries = 3;  // Cut, Copy, Paste

std::int32_t modeListId() { return static_cast<std::int32_t>(ToolbarList::Mode); }

bool isPaletteButton(std::int32_t id) {
  return id >= kFirstPaletteButton && id < kFirstPaletteButton + kPaletteButtonCount;
}

MenuItem itemOf(std::int32_t command, std::string text) {
  MenuItem item;
  item.command = command;
  item.text = std::move(text);
  return item;
}

// A colour name as an item's text: an "&" in it is a letter, not a mark.
std::string literalText(const char* text) {
  std::string out;
  for (const char* c = text; *c != 0; ++c) {
    if (*c == '&') out += '&';
    out += *c;
  }
  return out;
}

MenuItem commandItem(const Editor& e, const MenuCommandEntry& entry) {
  MenuItem item = itemOf(entry.command, menuText(e.edit.settings.countryLetter, entry.text));
  if (entry.usual.virtualKey == 0) return item;
  const bool taken = editorKeyTakes(entry.usual);
  if (taken && !entry.keyDoesIt) return item;  // that key does something else here
  item.shortcut = entry.usual;
  item.shortcutBound = !taken;
  return item;
}

void addRun(const Editor& e, std::vector<MenuItem>& items, std::size_t first, std::size_t count) {
  for (std::size_t i = first; i < first + count; ++i)
    items.push_back(commandItem(e, kMenuCommandEntries[i]));
}

MenuItem menuOf(const Editor& e, const MenuRun& run) {
  MenuItem menu = itemOf(0, menuText(e.edit.settings.countryLetter, run.title));
  addRun(e, menu.submenu, run.first, run.count);
  return menu;
}

// Colour (the profile's colours by name), Flashing and Display mode (the
// modes of the mode list), as the attribute toolbar offers them.
void addFormatItems(const Editor& e, std::vector<MenuItem>& items) {
  const char language = e.edit.settings.countryLetter;
  MenuItem colours = itemOf(0, menuText(language, MenuText::Colour));
  for (int slot = 0; slot < kPaletteButtonCount; ++slot)
    if (e.edit.profile.colorEnabled[slot])
      colours.submenu.push_back(
          itemOf(kFirstPaletteButton + slot, literalText(e.edit.profile.colorName[slot])));
  MenuItem modes = itemOf(0, menuText(language, MenuText::DisplayMode));
  for (int mode = 0; mode < kModeCount; ++mode)
    if (e.edit.profile.modeEnabled[mode])
      modes.submenu.push_back(itemOf(kFirstModeCommand + mode, virtualsign::kModeNames[mode]));
  items.push_back(MenuItem{});
  if (!colours.submenu.empty()) items.push_back(std::move(colours));
  items.push_back(itemOf(kFlashButton, menuText(language, MenuText::Flashing)));
  if (!modes.submenu.empty()) items.push_back(std::move(modes));
}

// The window whose procedure a control's command goes to.
platform::WindowId windowOfControl(EditorScreen& screen, std::int32_t id) {
  if (isPaletteButton(id)) return screen.windows.popUps.panel(PopUp::Palette);
  return screen.windows.toolbar.barOf(id);
}

// A command the bars' procedure runs: a click on that control.
void clickControl(EditorScreen& screen, std::int32_t id) {
  screen.windows.windows.sendMessage({.kind = platform::MessageKind::Command,
                                      .window = windowOfControl(screen, id),
                                      .code = id,
                                      .notification = platform::Notification::Clicked});
}

// A display mode chosen as in the mode list.
void chooseMode(EditorScreen& screen, std::int32_t mode) {
  screen.windows.toolbar.selectListValue(ToolbarList::Mode, mode);
  screen.windows.windows.sendMessage({.kind = platform::MessageKind::Command,
                                      .window = screen.windows.toolbarBar,
                                      .code = modeListId(),
                                      .notification = platform::Notification::SelectionChanged});
}

void selectAll(EditSession& session) {
  MessageStore& s = session.store;
  s.selAnchor = 0;
  s.selEnd = s.cursor = s.length;
  syncPenFromCaret(session);
  noteTextRepaint(session.view.changes, false);
  refreshStatus(session);
  keepCaretVisible(session);
  session.view.changes.focusMain = true;
}

// After a question. The text is saved first, so that undoing the deletion
// gives back the message as it was shown.
void deleteMessage(EditSession& e) {
  if (e.store.editingHeader) return;
  const int current = e.store.currentMessage;
  if (askToDeleteMessage(e, current)) deleteMessageNumber(e, current);
}

// Starts setup, which lies beside the editor, and says what happens next.
void configureSign(EditorScreen& screen) {
  Editor& e = screen.editor;
  if (screen.programs == nullptr) return;
  const char language = e.edit.settings.countryLetter;
  std::string failure;
  if (screen.programs->startProgram(platform::programFolder() + "/setup", failure)) {
    e.edit.boxes.showBox(menuText(language, MenuText::SetupStarted), e.edit.boxes.infoText(0),
                    platform::BoxButtons::Ok, platform::BoxIcon::Information);
    return;
  }
  char report[512];
  std::snprintf(report, sizeof report, menuText(language, MenuText::SetupFailed), failure.c_str());
  e.edit.boxes.showBox(report, e.edit.boxes.infoText(0), platform::BoxButtons::Ok,
                  platform::BoxIcon::Exclamation);
}

bool isMenuControl(std::int32_t id) {
  if (isPaletteButton(id) || id == kFlashButton) return true;
  for (const MenuCommandEntry& entry : kMenuCommandEntries)
    if (entry.command == id) return id < kHelpCommand;
  return false;
}

bool commandEnabled(EditorScreen& screen, std::int32_t command) {
  if (command == kDeleteMessageCommand) return screen.editor.edit.store.editingHeader == 0;
  if (command >= kFirstModeCommand && command < kFirstModeCommand + kModeCount)
    return screen.windows.windows.controlEnabled(screen.windows.toolbarBar, modeListId());
  if (isMenuControl(command))
    return screen.windows.windows.controlEnabled(windowOfControl(screen, command), command);
  return true;
}

// Choosing an item posts its command to the main window, as a key of the
// accelerator table does: it runs once the menu has closed.
platform::MenuHandler handlerFor(EditorScreen& screen) {
  return {[&screen](std::int32_t command) {
            screen.windows.windows.postMessage({.kind = platform::MessageKind::Command,
                                                .window = screen.windows.mainWindow,
                                                .code = command});
          },
          [&screen] { enableMenuItems(screen); }};
}

}  // namespace

const std::vector<MenuCommandEntry> kMenuCommandEntries = {
    // File
    {MenuText::Import, kImportCommand, {}, false},
    {MenuText::Export, kExportCommand, {}, false},
    {MenuText::Quit, kQuitCommand, control('Q'), false},
    // Edit
    {MenuText::Undo, kUndoCommand, control('Z'), true},
    {MenuText::Cut, kCutButton, control('X'), true},
    {MenuText::Copy, kCopyButton, control('C'), true},
    {MenuText::Paste, kPasteButton, control('V'), true},
    {MenuText::SelectAll, kSelectAllCommand, control('A'), false},
    // Message
    {MenuText::New, kNewButton, control('N'), false},
    {MenuText::Delete, kDeleteMessageCommand, {kDeleteKey, 0}, false},
    {MenuText::OnOff, kOnOffButton, {}, false},
    {MenuText::Header, kHeaderButton, {}, false},
    {MenuText::First, kFirstButton, controlWith(kHomeKey), false},
    {MenuText::Previous, kPreviousButton, controlWith(kPageUpKey), false},
    {MenuText::Next, kNextButton, controlWith(kPageDownKey), false},
    {MenuText::Last, kLastButton, controlWith(kEndKey), false},
    // Sign
    {MenuText::Preview, kPreviewButton, {}, false},
    {MenuText::SendAll, kSendAllButton, {}, false},
    {MenuText::Play, kPlayCommand, {kPlayKey, 0}, true},
    {MenuText::Configure, kConfigureCommand, {}, false},
    // Help: the guide is what F1 opens, by the same command.
    {MenuText::Guide, kHelpCommand, {kHelpKey, 0}, true},
    {MenuText::About, kAboutCommand, {}, false},
};

bool editorKeyTakes(Shortcut s) {
  const std::int32_t k = s.virtualKey;
  if (k >= kFirstPassedKey && k <= kLastPassedKey) return true;
  if (k == kHelpKey || k == kPlayKey || k == kF11 || k == kF12 || k == kPause) return true;
  // Keys that type the same code whatever is held.
  for (const auto& [key, code] : {std::pair{kBackspaceKey, kKeyBackspace}, std::pair{kTabKey, 9},
                                 std::pair{kEnterKey, kKeyEnter}, std::pair{kEscapeKey, 27}})
    if (k == key) return !keyCodeIgnored(code);
  if (s.modifiers & platform::kShortcutAlt) return false;  // Alt chords type nothing
  const bool letter = k >= 'A' && k <= 'Z';
  if (s.modifiers & kShortcutControl) return letter && !keyCodeIgnored(k - 'A' + 1);
  return letter || (k >= '0' && k <= '9') || k == ' ';
}

std::vector<MenuItem> editorMenuBar(const Editor& e) {
  std::vector<MenuItem> bar = {menuOf(e, kFileMenu), menuOf(e, kEditMenu), menuOf(e, kMessageMenu),
                               menuOf(e, kSignMenu), menuOf(e, kHelpMenu)};
  addFormatItems(e, bar[1].submenu);
  return bar;
}

std::vector<MenuItem> textWindowMenu(const Editor& e) {
  std::vector<MenuItem> items;
  addRun(e, items, kFirstClipboardEntry, kClipboardEntries);
  addFormatItems(e, items);
  return items;
}

void installMenus(EditorScreen& screen, platform::Menus& menus) {
  screen.menus = &menus;
  menus.setMenuBar(screen.windows.mainWindow, editorMenuBar(screen.editor), handlerFor(screen));
  menus.setContextMenu(screen.windows.textWindow, textWindowMenu(screen.editor),
                       handlerFor(screen));
  enableMenuItems(screen);
}

void menuBarKey(EditorScreen& screen, std::int32_t key) {
  if (key == kMenuBarKey && screen.menus != nullptr)
    screen.menus->openMenuBar(screen.windows.mainWindow);
}

void menuCommand(EditorScreen& screen, std::int32_t command) {
  Editor& e = screen.editor;
  switch (command) {
    case kQuitCommand:
      return screen.windows.windows.destroyWindow(screen.windows.mainWindow);
    case kUndoCommand:
      return handleKey(e.edit, kKeyUndo);
    case kSelectAllCommand:
      return selectAll(e.edit);
    case kDeleteMessageCommand:
      return deleteMessage(e.edit);
    case kPlayCommand:
      return playMessages(screen, false);
    case kConfigureCommand:
      return configureSign(screen);
    case kAboutCommand:
      return showAboutBox(e.edit.boxes);
    case kImportCommand:
      return importMessages(screen);
    case kExportCommand:
      return exportMessages(screen);
    default:
      break;
  }
  if (command >= kFirstModeCommand && command < kFirstModeCommand + kModeCount)
    return chooseMode(screen, command - kFirstModeCommand);
  if (isMenuControl(command)) clickControl(screen, command);
}

bool askToDeleteMessage(EditSession& e, int number) {
  char question[256];
  std::snprintf(question, sizeof question, menuText(e.settings.countryLetter, MenuText::DeleteQuestion),
                number + 1);
  return e.boxes.showBox(question, e.boxes.infoText(0), platform::BoxButtons::YesNo,
                         platform::BoxIcon::Exclamation) == platform::BoxAnswer::Yes;
}

void enableMenuItems(EditorScreen& screen) {
  if (screen.menus == nullptr) return;
  std::vector<std::int32_t> commands = {kFlashButton};
  for (const MenuCommandEntry& entry : kMenuCommandEntries) commands.push_back(entry.command);
  for (int k = 0; k < kPaletteButtonCount; ++k) commands.push_back(kFirstPaletteButton + k);
  for (int mode = 0; mode < kModeCount; ++mode) commands.push_back(kFirstModeCommand + mode);
  for (const std::int32_t command : commands) {
    const bool on = commandEnabled(screen, command);
    screen.menus->enableMenuItem(screen.windows.mainWindow, command, on);
    screen.menus->enableMenuItem(screen.windows.textWindow, command, on);
  }
}

}  // namespace orvex
