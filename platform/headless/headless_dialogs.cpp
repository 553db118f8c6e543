// Headless dialogs and their controls: the state of every control made from
// a template, and the user's clicks, choices and edits as commands.
#include <fnmatch.h>
#include <strings.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "platform/headless/headless_windows.h"

namespace platform {

namespace {

// The grey of dialog backgrounds.
constexpr Rgb kDialogBackground{192, 192, 192};

bool isCombo(ControlKind kind) {
  return kind == ControlKind::ComboList || kind == ControlKind::SortedCombo;
}

}  // namespace

WindowId HeadlessWindows::createDialog(const DialogTemplate& dialog, WindowId parent,
                                       DialogPlacement placement, WindowProcedure procedure) {
  if (parent != kNoWindow && find(parent, "createDialog") == nullptr) return kNoWindow;
  if (parent == kNoWindow && placement == DialogPlacement::Child) {
    refuse("createDialog", "no window", parent);
    return kNoWindow;
  }
  HeadlessWindow w;
  w.kind = dialog.name;
  w.title = dialog.title;
  w.style = placement == DialogPlacement::Child ? kStyleChild : 0;
  w.parent = parent;
  w.isDialog = true;
  w.background = kDialogBackground;
  w.procedure = std::move(procedure);
  placeRecord(w, {0, 0, dialog.width, dialog.height});
  for (const ControlTemplate& t : dialog.controls) {
    HeadlessControl c;
    c.id = t.id;
    c.kind = t.kind;
    c.rect = t.rect;
    c.text = t.text != nullptr ? t.text : "";
    c.enabled = (t.style & kControlDisabled) == 0;
    c.visible = (t.style & kControlHidden) == 0;
    w.controls.push_back(std::move(c));
  }
  const WindowId id = addRecord(std::move(w));
  deliver({.kind = MessageKind::Create, .window = id});
  return id;
}

HeadlessWindow* HeadlessWindows::findDialog(WindowId dialog, const char* call) {
  HeadlessWindow* w = find(dialog, call);
  if (w != nullptr && !w->isDialog) {
    refuse(call, "no dialog", dialog);
    return nullptr;
  }
  return w;
}

HeadlessControl* HeadlessWindows::findControl(WindowId dialog, std::int32_t id, const char* call) {
  HeadlessWindow* w = findDialog(dialog, call);
  if (w == nullptr) return nullptr;
  for (HeadlessControl& c : w->controls)
    if (c.id == id) return &c;
  refuse(call, "no control", dialog, id);
  return nullptr;
}

HeadlessControl* HeadlessWindows::findCombo(WindowId dialog, std::int32_t id, const char* call) {
  HeadlessControl* c = findControl(dialog, id, call);
  if (c != nullptr && !isCombo(c->kind)) {
    refuse(call, "no combo list", dialog, id);
    return nullptr;
  }
  return c;
}

void HeadlessWindows::enableControl(WindowId dialog, std::int32_t id, bool enabled) {
  if (HeadlessControl* c = findControl(dialog, id, "enableControl")) c->enabled = enabled;
}

bool HeadlessWindows::controlEnabled(WindowId dialog, std::int32_t id) {
  const HeadlessControl* c = findControl(dialog, id, "controlEnabled");
  return c != nullptr && c->enabled;
}

void HeadlessWindows::showControl(WindowId dialog, std::int32_t id, bool shown) {
  if (HeadlessControl* c = findControl(dialog, id, "showControl")) c->visible = shown;
}

bool HeadlessWindows::controlVisible(WindowId dialog, std::int32_t id) {
  const HeadlessControl* c = findControl(dialog, id, "controlVisible");
  return c != nullptr && c->visible;
}

void HeadlessWindows::pressControl(WindowId dialog, std::int32_t id, bool pressed) {
  if (HeadlessControl* c = findControl(dialog, id, "pressControl")) c->pressed = pressed;
}

void HeadlessWindows::setControlPicture(WindowId dialog, std::int32_t id, PictureKind kind,
                                        std::int32_t resource) {
  HeadlessControl* c = findControl(dialog, id, "setControlPicture");
  if (c == nullptr) return;
  c->pictureKind = kind;
  c->picture = resource;
}

void HeadlessWindows::setControlText(WindowId dialog, std::int32_t id, const char* text) {
  if (HeadlessControl* c = findControl(dialog, id, "setControlText"))
    c->text = text != nullptr ? text : "";
}

std::int32_t HeadlessWindows::controlText(WindowId dialog, std::int32_t id, char* buffer,
                                          std::int32_t capacity) {
  const HeadlessControl* c = findControl(dialog, id, "controlText");
  if (c == nullptr) return -1;
  if (buffer != nullptr && capacity > 0) {
    const std::size_t n = std::min(c->text.size(), static_cast<std::size_t>(capacity - 1));
    std::memcpy(buffer, c->text.data(), n);
    buffer[n] = 0;
  }
  return static_cast<std::int32_t>(c->text.size());
}

void HeadlessWindows::resetComboList(WindowId dialog, std::int32_t id) {
  HeadlessControl* c = findCombo(dialog, id, "resetComboList");
  if (c == nullptr) return;
  c->items.clear();
  c->selected = -1;
  c->text.clear();
}

std::int32_t HeadlessWindows::addComboItem(WindowId dialog, std::int32_t id, const char* text,
                                           std::int32_t value) {
  HeadlessControl* c = findCombo(dialog, id, "addComboItem");
  if (c == nullptr) return -1;
  const char* t = text != nullptr ? text : "";
  auto at = c->items.end();
  // A sorted list puts the item behind every item whose text does not come
  // after it, ignoring letter case as the desktop's lists do.
  if (c->kind == ControlKind::SortedCombo)
    at = std::find_if(c->items.begin(), c->items.end(),
                      [&](const ComboItem& item) { return strcasecmp(item.text.c_str(), t) > 0; });
  const auto position = static_cast<std::int32_t>(at - c->items.begin());
  c->items.insert(at, {t, value});
  if (c->selected >= position) ++c->selected;
  return position;
}

std::int32_t HeadlessWindows::comboItemCount(WindowId dialog, std::int32_t id) {
  const HeadlessControl* c = findCombo(dialog, id, "comboItemCount");
  return c != nullptr ? static_cast<std::int32_t>(c->items.size()) : -1;
}

void HeadlessWindows::selectComboItem(WindowId dialog, std::int32_t id, std::int32_t position) {
  HeadlessControl* c = findCombo(dialog, id, "selectComboItem");
  if (c == nullptr) return;
  if (position < -1 || position >= static_cast<std::int32_t>(c->items.size())) {
    refuse("selectComboItem", "no item in control", dialog, id);
    return;
  }
  c->selected = position;
  c->text = position < 0 ? "" : c->items[static_cast<std::size_t>(position)].text;
}

std::int32_t HeadlessWindows::selectedComboItem(WindowId dialog, std::int32_t id) {
  const HeadlessControl* c = findCombo(dialog, id, "selectedComboItem");
  return c != nullptr ? c->selected : -1;
}

std::int32_t HeadlessWindows::comboItemValue(WindowId dialog, std::int32_t id,
                                             std::int32_t position) {
  const HeadlessControl* c = findCombo(dialog, id, "comboItemValue");
  if (c == nullptr || position < 0 || position >= static_cast<std::int32_t>(c->items.size()))
    return -1;
  return c->items[static_cast<std::size_t>(position)].value;
}

std::int32_t HeadlessWindows::listFilesInCombo(WindowId dialog, std::int32_t id,
                                               const char* pattern) {
  if (findCombo(dialog, id, "listFilesInCombo") == nullptr) return -1;
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(".", error)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_regular_file(error) && fnmatch(pattern, name.c_str(), FNM_CASEFOLD) == 0)
      names.push_back(name);
  }
  // The folder's own order differs between file systems; a plain list gets
  // the names in order too.
  std::sort(names.begin(), names.end());
  for (const std::string& name : names) addComboItem(dialog, id, name.c_str(), 0);
  return static_cast<std::int32_t>(names.size());
}

bool HeadlessWindows::userClicks(WindowId dialog, std::int32_t id) {
  const HeadlessControl* c = findControl(dialog, id, "userClicks");
  if (c == nullptr || !c->enabled || !c->visible) return false;
  return postMessage({.kind = MessageKind::Command, .window = dialog, .code = id});
}

bool HeadlessWindows::userChoosesItem(WindowId dialog, std::int32_t id, std::int32_t position) {
  HeadlessControl* c = findCombo(dialog, id, "userChoosesItem");
  if (c == nullptr || !c->enabled || !c->visible || position < 0 ||
      position >= static_cast<std::int32_t>(c->items.size()))
    return false;
  c->selected = position;
  c->text = c->items[static_cast<std::size_t>(position)].text;
  return postMessage({.kind = MessageKind::Command,
                      .window = dialog,
                      .code = id,
                      .notification = Notification::SelectionChanged});
}

bool HeadlessWindows::userEditsText(WindowId dialog, std::int32_t id, const char* text) {
  HeadlessControl* c = findControl(dialog, id, "userEditsText");
  if (c == nullptr || !c->enabled || !c->visible || c->kind != ControlKind::Edit) return false;
  c->text = text != nullptr ? text : "";
  return postMessage({.kind = MessageKind::Command,
                      .window = dialog,
                      .code = id,
                      .notification = Notification::EditChanged});
}

}  // namespace platform
