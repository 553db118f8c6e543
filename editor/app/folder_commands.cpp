#include "editor/app/folder_commands.h"

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "editor/app/editor_screen.h"
#include "editor/config/menu_texts.h"
#include "editor/store/caret_view.h"
#include "editor/store/folder_document.h"
#include "editor/store/message_files.h"
#include "editor/store/message_list.h"
#include "editor/store/message_order.h"
#include "editor/store/save_report.h"
#include "platform/regular_file.h"

namespace orvex {
namespace {

constexpr char kDocumentPattern[] = "*.json";
constexpr char kSuggestedName[] = "messages.json";

// A box of one of the menu's texts, filled in as printf fills its format.
template <typename... Values>
platform::BoxAnswer showMenuBox(EditSession& e, MenuText text, platform::BoxButtons buttons,
                                platform::BoxIcon icon, Values... values) {
  char filled[1024];
  std::snprintf(filled, sizeof filled, menuText(e.settings.countryLetter, text), values...);
  return e.boxes.showBox(filled, e.boxes.infoText(0), buttons, icon);
}

bool chooseDocument(EditorScreen& screen, platform::FileChoice choice, MenuText title,
                    std::string& path) {
  const char language = screen.editor.edit.settings.countryLetter;
  return screen.windows.windows.chooseFile(screen.windows.mainWindow, choice,
                                           menuText(language, title), kDocumentPattern,
                                           kSuggestedName, path);
}

// The name of the file, for the boxes: what follows the last '/'.
std::string fileNameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The part of the message on screen (its header while that is edited) goes
// to its file, as leaving the message would write it; false after the box
// of a save that failed.
bool saveOnScreen(EditSession& e, const char* afterwards) {
  return saveOrReport(e, e.store.currentMessage, e.store.editingHeader != 0, afterwards);
}

// Back to the part of the message that was on screen, from its files, with
// the caret and the selection where they were.
void showOnScreenAgain(EditSession& e, bool header) {
  MessageStore& s = e.store;
  const std::int32_t cursor = s.cursor, anchor = s.selAnchor, end = s.selEnd;
  clearBuffers(e, false);
  loadMessage(e, s.currentMessage);
  if (header) {
    clearBuffers(e, false);
    loadMessageHeader(e, s.currentMessage);
  }
  showMessage(e);
  if (cursor > s.length || anchor > s.length || end > s.length) return;
  s.cursor = cursor;
  s.selAnchor = anchor;
  s.selEnd = end;
  syncPenFromCaret(e);
  refreshStatus(e);
  keepCaretVisible(e);
}

// The document in the file at `path`; false after the box that says why it
// cannot be imported.
bool readDocument(EditSession& e, const std::string& path, nlohmann::ordered_json& document) {
  const std::string name = fileNameOf(path);
  std::string problem;
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    problem = std::string("it cannot be read: ") + platform::fileErrorText(errno);
  } else {
    std::ostringstream text;
    text << file.rdbuf();
    if (parseDocument(text.str(), name, document, problem))
      problem = checkedDocument(e, document, false);
  }
  if (problem.empty()) return true;
  showMenuBox(e, MenuText::ImportRefused, platform::BoxButtons::Ok, platform::BoxIcon::Exclamation,
              name.c_str(), problem.c_str());
  return false;
}

}  // namespace

void exportMessages(EditorScreen& screen) {
  EditSession& e = screen.editor.edit;
  std::string path;
  if (!chooseDocument(screen, platform::FileChoice::Save, MenuText::ExportTitle, path)) return;
  const bool header = e.store.editingHeader != 0;
  if (!saveOnScreen(e, kNothingExported)) return;
  std::string text;
  int count = 0;
  const bool read = exportFolder(e, text, count, kNothingExported);
  showOnScreenAgain(e, header);
  if (!read) return;
  if (!writeDocumentFile(path, text)) {
    showMenuBox(e, MenuText::ExportFailed, platform::BoxButtons::Ok, platform::BoxIcon::Exclamation,
                path.c_str(), platform::fileErrorText(errno));
    return;
  }
  showMenuBox(e, MenuText::ExportDone, platform::BoxButtons::Ok, platform::BoxIcon::Information,
              count, path.c_str());
}

void importMessages(EditorScreen& screen) {
  EditSession& e = screen.editor.edit;
  std::string path;
  if (!chooseDocument(screen, platform::FileChoice::Open, MenuText::ImportTitle, path)) return;
  nlohmann::ordered_json document;
  if (!readDocument(e, path, document)) return;
  const int count = static_cast<int>(document["messages"].size());
  if (showMenuBox(e, MenuText::ImportQuestion, platform::BoxButtons::YesNo,
                  platform::BoxIcon::Exclamation, fileNameOf(path).c_str(),
                  count) != platform::BoxAnswer::Yes)
    return;
  // Header editing ends and the text is saved first, as leaving the message
  // does: should the import change nothing, the message is shown again as
  // the user left it.
  if (e.store.editingHeader) {
    if (!leaveHeaderEditing(e)) return;
    e.view.changes.onOffUsable = 1;
  }
  if (!saveOnScreen(e, kNothingImported)) return;
  std::string problem;
  const ImportResult result = importDocument(e, document, problem);
  if (result != ImportResult::done && !problem.empty())
    showMenuBox(e, MenuText::ImportFailed, platform::BoxButtons::Ok,
                platform::BoxIcon::Exclamation, problem.c_str());
  if (result == ImportResult::unchanged) {
    showOnScreenAgain(e, false);
    return;
  }
  // The list is another one now: no deletion or move of the old one is
  // undone into it.
  forgetMessageChange(e);
  openMessage(e, 0, false);
  if (result == ImportResult::done)
    showMenuBox(e, MenuText::ImportDone, platform::BoxButtons::Ok, platform::BoxIcon::Information,
                count);
}

}  // namespace orvex
