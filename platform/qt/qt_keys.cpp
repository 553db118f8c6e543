#include "platform/qt/qt_keys.h"

#include <QKeyEvent>

#include "platform/windows1252.h"

namespace platform {

namespace {

struct KeyCode {
  int qtKey;
  std::int32_t virtualKey;
};

constexpr KeyCode kKeyCodes[] = {
    {Qt::Key_Backspace, 8}, {Qt::Key_Tab, 9},          {Qt::Key_Backtab, 9},  {Qt::Key_Return, 13},
    {Qt::Key_Enter, 13},    {Qt::Key_Shift, 16},       {Qt::Key_Control, 17}, {Qt::Key_Alt, 18},
    {Qt::Key_Pause, 19},    {Qt::Key_CapsLock, 20},    {Qt::Key_Escape, 27},  {Qt::Key_Space, 32},
    {Qt::Key_PageUp, 33},   {Qt::Key_PageDown, 34},    {Qt::Key_End, 35},     {Qt::Key_Home, 36},
    {Qt::Key_Left, 37},     {Qt::Key_Up, 38},          {Qt::Key_Right, 39},   {Qt::Key_Down, 40},
    {Qt::Key_Select, 41},   {Qt::Key_Printer, 42},     {Qt::Key_Execute, 43}, {Qt::Key_Print, 44},
    {Qt::Key_Insert, 45},   {Qt::Key_Delete, 46},      {Qt::Key_Help, 47},    {Qt::Key_Menu, 93},
    {Qt::Key_NumLock, 144}, {Qt::Key_ScrollLock, 145},
};

constexpr std::int32_t kFirstFunctionKey = 112;  // F1

}  // namespace

std::int32_t virtualKeyOf(const QKeyEvent& event) {
  const int key = event.key();
  // Qt numbers letters and digits by their ASCII codes, upper case for the
  // letters, which are the virtual-key codes too.
  if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) return key;
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return kFirstFunctionKey + (key - Qt::Key_F1);
  for (const KeyCode& code : kKeyCodes)
    if (code.qtKey == key) return code.virtualKey;
  return 0;
}

int qtKeyOf(std::int32_t virtualKey) {
  if ((virtualKey >= 'A' && virtualKey <= 'Z') || (virtualKey >= '0' && virtualKey <= '9'))
    return virtualKey;
  if (virtualKey >= kFirstFunctionKey && virtualKey < kFirstFunctionKey + 24)
    return Qt::Key_F1 + (virtualKey - kFirstFunctionKey);
  for (const KeyCode& code : kKeyCodes)
    if (code.virtualKey == virtualKey) return code.qtKey;
  return 0;
}

std::int32_t characterOf(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Backspace:
      return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:  // Shift with Tab
      return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return 13;
    case Qt::Key_Escape:
      return 27;
    default:
      break;
  }
  const Qt::KeyboardModifiers held = event.modifiers();
  // Alt with a key is a menu shortcut, not typing.
  if (held & Qt::AltModifier) return -1;
  if (held & Qt::ControlModifier) {
    const int key = event.key();
    return key >= Qt::Key_A && key <= Qt::Key_Z ? key - Qt::Key_A + 1 : -1;
  }
  const QList<uint> text = event.text().toUcs4();
  if (text.isEmpty()) return -1;
  // The terminal-style control codes some keyboards give Delete and the
  // like are no characters on the desktop.
  if (text[0] < 0x20 || text[0] == 0x7F) return -1;
  return unicodeToWindows1252(text[0]);
}

}  // namespace platform
