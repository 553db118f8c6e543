// Dialogs on Qt: one widget per control of the template on the dialog's
// client (QPushButton, QToolButton, QComboBox, QLineEdit, QLabel,
// QGroupBox), their state by identifier, the user's clicks, choices and
// edits as commands, and the pictures of picture buttons.
#include <strings.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>
#include <cstring>

#include "platform/pictures.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/qt_windows.h"

namespace platform {

namespace {

// Where a combo list keeps an item's value and its Windows-1252 text.
constexpr int kValueRole = Qt::UserRole;
constexpr int kBytesRole = Qt::UserRole + 1;

bool isCombo(ControlKind kind) {
  return kind == ControlKind::ComboList || kind == ControlKind::SortedCombo;
}

// A picture file as a button shows it: a bitmap through the loader of the
// headless backend, so that both show the same pixels; an icon with its
// alpha channel, so that it stands on the face of the button. A null image
// when the file is missing or unreadable.
QImage readPicture(const std::string& path, PictureKind kind) {
  if (kind == PictureKind::Icon) {
    QImage icon;
    icon.load(QString::fromStdString(path), "PNG");
    return icon;
  }
  Picture read;
  if (!readPngPicture(path.c_str(), read)) return {};
  return QImage(read.rgb.data(), read.width, read.height, read.width * 3, QImage::Format_RGB888)
      .copy();
}

Rgb dialogBackground() {
  const QColor c = QApplication::palette().color(QPalette::Window);
  return {static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
          static_cast<std::uint8_t>(c.blue())};
}

}  // namespace

WindowId QtWindows::createDialog(const DialogTemplate& dialog, WindowId parent,
                                 DialogPlacement placement, WindowProcedure procedure) {
  return makeDialog(dialog, parent, placement, std::move(procedure), false);
}

WindowId QtWindows::makeDialog(const DialogTemplate& dialog, WindowId parent,
                               DialogPlacement placement, WindowProcedure procedure, bool modal) {
  if (parent != kNoWindow && find(parent, "createDialog") == nullptr) return kNoWindow;
  if (parent == kNoWindow && placement == DialogPlacement::Child) {
    refuse("createDialog", "no window", parent);
    return kNoWindow;
  }
  QtWindow w;
  w.kind = dialog.name;
  w.style = placement == DialogPlacement::Child ? kStyleChild : 0;
  w.parent = parent;
  w.isDialog = true;
  w.modal = modal;
  w.background = dialogBackground();
  w.procedure = std::move(procedure);
  QWidget* owner = parent != kNoWindow ? at(parent).frame->window() : nullptr;
  QWidget* frame = nullptr;
  if (modal) {
    frame = new QDialog(owner);
    w.decorated = true;
  } else if (placement == DialogPlacement::Child) {
    frame = new QWidget(at(parent).client);
  } else {
    // A pop-up panel without a title is a bare panel that never takes the
    // keyboard from the window it belongs to, neither when it appears nor
    // when it is clicked.
    w.decorated = dialog.title != nullptr && dialog.title[0] != 0;
    Qt::WindowFlags flags = Qt::Tool;
    if (!w.decorated) flags |= Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus;
    frame = new QWidget(owner, flags);
    if (!w.decorated) frame->setAttribute(Qt::WA_ShowWithoutActivating);
  }
  // The controls exist before the procedure hears of the dialog, so the
  // record is made without Create first and the controls are added to it.
  const WindowProcedure dialogProcedure = std::move(w.procedure);
  const WindowId id =
      addWindow(std::move(w), frame, dialog.title, {0, 0, dialog.width, dialog.height});
  QtWindow& made = at(id);
  for (const ControlTemplate& t : dialog.controls) {
    QWidget* widget = makeControl(id, t, made.client);
    QtControl control;
    control.id = t.id;
    control.kind = t.kind;
    control.widget = widget;
    made.controls.push_back(std::move(control));
  }
  // A dialog of its own stands where the desktop puts it (a modal one
  // centred on its owner) until the program moves it.
  if (frame->isWindow()) frame->setAttribute(Qt::WA_Moved, false);
  made.procedure = dialogProcedure;
  deliver({.kind = MessageKind::Create, .window = id});
  return id;
}

QWidget* QtWindows::makeControl(WindowId dialog, const ControlTemplate& t, QWidget* client) {
  const QString text = toQString(t.text);
  QWidget* widget = nullptr;
  switch (t.kind) {
    case ControlKind::PushButton: {
      auto* button = new QPushButton(text, client);
      button->setAutoDefault(false);
      connect(button, &QPushButton::clicked, this,
              [this, dialog, id = t.id] { sendCommand(dialog, id, Notification::Clicked); });
      widget = button;
      break;
    }
    case ControlKind::PictureButton: {
      auto* button = new QToolButton(client);
      button->setText(text);
      button->setCheckable(true);
      connect(button, &QToolButton::clicked, this, [this, dialog, id = t.id, button] {
        // The program says whether the button stays pressed in.
        const QtControl* c = findControl(dialog, id, "click");
        if (c != nullptr) button->setChecked(c->pressed);
        sendCommand(dialog, id, Notification::Clicked);
      });
      widget = button;
      break;
    }
    case ControlKind::ComboList:
    case ControlKind::SortedCombo: {
      auto* combo = new QComboBox(client);
      // Only the user's choices are notices; the program's selections are
      // made without one.
      connect(combo, &QComboBox::activated, this, [this, dialog, id = t.id] {
        sendCommand(dialog, id, Notification::SelectionChanged);
      });
      widget = combo;
      break;
    }
    case ControlKind::Edit: {
      auto* edit = new QLineEdit(text, client);
      connect(edit, &QLineEdit::textEdited, this,
              [this, dialog, id = t.id] { sendCommand(dialog, id, Notification::EditChanged); });
      widget = edit;
      break;
    }
    case ControlKind::StaticText:
      widget = new QLabel(text, client);
      break;
    case ControlKind::Group:
      widget = new QGroupBox(text, client);
      widget->lower();  // a frame around controls lies under them
      break;
  }
  widget->setGeometry(t.rect.left, t.rect.top, t.rect.right - t.rect.left,
                      t.rect.bottom - t.rect.top);
  widget->setEnabled((t.style & kControlDisabled) == 0);
  widget->setVisible((t.style & kControlHidden) == 0);
  watch(widget, dialog, Role::Control, t.id);
  return widget;
}

void QtWindows::sendCommand(WindowId dialog, std::int32_t id, Notification notification) {
  if (dialog < 1 || dialog > static_cast<WindowId>(windows_.size()) || at(dialog).destroyed) return;
  deliver(
      {.kind = MessageKind::Command, .window = dialog, .code = id, .notification = notification});
}

QtWindow* QtWindows::findDialog(WindowId dialog, const char* call) {
  QtWindow* w = find(dialog, call);
  if (w != nullptr && !w->isDialog) {
    refuse(call, "no dialog", dialog);
    return nullptr;
  }
  return w;
}

QtControl* QtWindows::findControl(WindowId dialog, std::int32_t id, const char* call) {
  QtWindow* w = findDialog(dialog, call);
  if (w == nullptr) return nullptr;
  for (QtControl& c : w->controls)
    if (c.id == id) return &c;
  refuse(call, "no control", dialog, id);
  return nullptr;
}

QtControl* QtWindows::findCombo(WindowId dialog, std::int32_t id, const char* call) {
  QtControl* c = findControl(dialog, id, call);
  if (c != nullptr && !isCombo(c->kind)) {
    refuse(call, "no combo list", dialog, id);
    return nullptr;
  }
  return c;
}

QWidget* QtWindows::controlWidget(WindowId dialog, std::int32_t id) const {
  const QtWindow* w = record(dialog);
  if (w == nullptr || w->destroyed) return nullptr;
  for (const QtControl& c : w->controls)
    if (c.id == id) return c.widget;
  return nullptr;
}

void QtWindows::enableControl(WindowId dialog, std::int32_t id, bool enabled) {
  if (QtControl* c = findControl(dialog, id, "enableControl")) c->widget->setEnabled(enabled);
}

bool QtWindows::controlEnabled(WindowId dialog, std::int32_t id) {
  const QtControl* c = findControl(dialog, id, "controlEnabled");
  return c != nullptr && c->widget->isEnabled();
}

void QtWindows::showControl(WindowId dialog, std::int32_t id, bool shown) {
  if (QtControl* c = findControl(dialog, id, "showControl")) c->widget->setVisible(shown);
}

bool QtWindows::controlVisible(WindowId dialog, std::int32_t id) {
  const QtControl* c = findControl(dialog, id, "controlVisible");
  return c != nullptr && !c->widget->isHidden();
}

void QtWindows::pressControl(WindowId dialog, std::int32_t id, bool pressed) {
  QtControl* c = findControl(dialog, id, "pressControl");
  if (c == nullptr) return;
  c->pressed = pressed;
  if (auto* button = qobject_cast<QAbstractButton*>(c->widget)) {
    button->setCheckable(true);
    button->setChecked(pressed);
  }
}

const QtButtonPicture& QtWindows::picture(PictureKind kind, std::int32_t resource) {
  const auto key = std::make_pair(static_cast<int>(kind), resource);
  const auto kept = pictures_.find(key);
  if (kept != pictures_.end()) return kept->second;
  const std::string stem = resourceFolder_ + (kind == PictureKind::Icon ? "/icon_" : "/bitmap_") +
                           std::to_string(resource);
  QtButtonPicture made;
  const QImage normal = readPicture(stem + ".png", kind);
  if (!normal.isNull()) {
    made.size = normal.size();
    made.icon.addPixmap(QPixmap::fromImage(normal));
    // A picture drawn at twice the size (name@2x.png) is what Qt shows on a
    // screen of device pixel ratio 2, instead of the normal one enlarged.
    QImage twice = readPicture(stem + "@2x.png", kind);
    if (!twice.isNull()) {
      twice.setDevicePixelRatio(2);
      made.icon.addPixmap(QPixmap::fromImage(twice));
    }
  }
  return pictures_.emplace(key, std::move(made)).first->second;
}

void QtWindows::setControlPicture(WindowId dialog, std::int32_t id, PictureKind kind,
                                  std::int32_t resource) {
  QtControl* c = findControl(dialog, id, "setControlPicture");
  auto* button = c != nullptr ? qobject_cast<QAbstractButton*>(c->widget) : nullptr;
  if (button == nullptr) return;
  // A picture that is not there leaves the button showing its text.
  const QtButtonPicture& shown = picture(kind, resource);
  const bool none = shown.icon.isNull();
  button->setIcon(shown.icon);
  if (!none) button->setIconSize(shown.size);
  if (auto* tool = qobject_cast<QToolButton*>(button))
    tool->setToolButtonStyle(none ? Qt::ToolButtonTextOnly : Qt::ToolButtonIconOnly);
}

void QtWindows::setControlText(WindowId dialog, std::int32_t id, const char* text) {
  QtControl* c = findControl(dialog, id, "setControlText");
  if (c == nullptr) return;
  const QString shown = toQString(text);
  if (auto* button = qobject_cast<QAbstractButton*>(c->widget)) button->setText(shown);
  if (auto* label = qobject_cast<QLabel*>(c->widget)) label->setText(shown);
  if (auto* edit = qobject_cast<QLineEdit*>(c->widget)) edit->setText(shown);
  if (auto* group = qobject_cast<QGroupBox*>(c->widget)) group->setTitle(shown);
  if (auto* combo = qobject_cast<QComboBox*>(c->widget)) {
    // A list shows the item of that text, or else the text over no item.
    const int item = combo->findText(shown, Qt::MatchExactly);
    combo->setCurrentIndex(item);
    c->placeholder = item < 0 && text != nullptr ? text : "";
    combo->setPlaceholderText(toQString(c->placeholder.c_str()));
  }
}

std::int32_t QtWindows::controlText(WindowId dialog, std::int32_t id, char* buffer,
                                    std::int32_t capacity) {
  const QtControl* c = findControl(dialog, id, "controlText");
  if (c == nullptr) return -1;
  std::string text;
  if (auto* button = qobject_cast<QAbstractButton*>(c->widget))
    text = toWindows1252(button->text());
  if (auto* label = qobject_cast<QLabel*>(c->widget)) text = toWindows1252(label->text());
  if (auto* edit = qobject_cast<QLineEdit*>(c->widget)) text = toWindows1252(edit->text());
  if (auto* group = qobject_cast<QGroupBox*>(c->widget)) text = toWindows1252(group->title());
  if (auto* combo = qobject_cast<QComboBox*>(c->widget))
    text = combo->currentIndex() >= 0 ? combo->currentData(kBytesRole).toByteArray().toStdString()
                                      : c->placeholder;
  if (buffer != nullptr && capacity > 0) {
    const std::size_t n = std::min(text.size(), static_cast<std::size_t>(capacity - 1));
    std::memcpy(buffer, text.data(), n);
    buffer[n] = 0;
  }
  return static_cast<std::int32_t>(text.size());
}

void QtWindows::resetComboList(WindowId dialog, std::int32_t id) {
  QtControl* c = findCombo(dialog, id, "resetComboList");
  if (c == nullptr) return;
  auto* combo = static_cast<QComboBox*>(c->widget);
  combo->clear();
  c->placeholder.clear();
  combo->setPlaceholderText({});
}

std::int32_t QtWindows::addComboItem(WindowId dialog, std::int32_t id, const char* text,
                                     std::int32_t value) {
  QtControl* c = findCombo(dialog, id, "addComboItem");
  if (c == nullptr) return -1;
  auto* combo = static_cast<QComboBox*>(c->widget);
  const char* t = text != nullptr ? text : "";
  int position = combo->count();
  // A sorted list puts the item behind every item whose text does not come
  // after it, ignoring letter case as the desktop's lists do.
  if (c->kind == ControlKind::SortedCombo)
    for (int i = 0; i < combo->count(); ++i)
      if (strcasecmp(combo->itemData(i, kBytesRole).toByteArray().constData(), t) > 0) {
        position = i;
        break;
      }
  const bool noneSelected = combo->currentIndex() < 0;
  combo->insertItem(position, toQString(t), value);
  combo->setItemData(position, QByteArray(t), kBytesRole);
  // Qt selects the first item of an empty list by itself; the program has
  // not chosen one.
  if (noneSelected) combo->setCurrentIndex(-1);
  return position;
}

std::int32_t QtWindows::comboItemCount(WindowId dialog, std::int32_t id) {
  const QtControl* c = findCombo(dialog, id, "comboItemCount");
  return c != nullptr ? static_cast<QComboBox*>(c->widget)->count() : -1;
}

void QtWindows::selectComboItem(WindowId dialog, std::int32_t id, std::int32_t position) {
  QtControl* c = findCombo(dialog, id, "selectComboItem");
  if (c == nullptr) return;
  auto* combo = static_cast<QComboBox*>(c->widget);
  if (position < -1 || position >= combo->count()) {
    refuse("selectComboItem", "no item in control", dialog, id);
    return;
  }
  c->placeholder.clear();
  combo->setPlaceholderText({});
  combo->setCurrentIndex(position);
}

std::int32_t QtWindows::selectedComboItem(WindowId dialog, std::int32_t id) {
  const QtControl* c = findCombo(dialog, id, "selectedComboItem");
  return c != nullptr ? static_cast<QComboBox*>(c->widget)->currentIndex() : -1;
}

std::int32_t QtWindows::comboItemValue(WindowId dialog, std::int32_t id, std::int32_t position) {
  const QtControl* c = findCombo(dialog, id, "comboItemValue");
  if (c == nullptr) return -1;
  const auto* combo = static_cast<QComboBox*>(c->widget);
  if (position < 0 || position >= combo->count()) return -1;
  return combo->itemData(position, kValueRole).toInt();
}

std::int32_t QtWindows::listFilesInCombo(WindowId dialog, std::int32_t id, const char* pattern) {
  if (findCombo(dialog, id, "listFilesInCombo") == nullptr) return -1;
  // Qt's name filters ignore letter case; the names come in the order of
  // their bytes, whatever the folder's own order.
  const QStringList found =
      QDir(".").entryList({QString::fromUtf8(pattern)}, QDir::Files | QDir::Hidden, QDir::Unsorted);
  std::vector<std::string> names;
  for (const QString& name : found) names.push_back(toWindows1252(name));
  std::sort(names.begin(), names.end());
  for (const std::string& name : names) addComboItem(dialog, id, name.c_str(), 0);
  return static_cast<std::int32_t>(names.size());
}

}  // namespace platform
