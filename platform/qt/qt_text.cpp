#include "platform/qt/qt_text.h"

#include <QList>

#include "platform/windows1252.h"

namespace platform {

QString toQString(const char* text) {
  return text != nullptr ? QString::fromStdString(windows1252ToUtf8(text)) : QString();
}

QString toQString(const char* text, int length) {
  return toQString(std::string(text, static_cast<std::size_t>(length > 0 ? length : 0)).c_str());
}

std::string toWindows1252(const QString& text) {
  std::string out;
  for (const char32_t c : text.toUcs4()) {
    const int code = unicodeToWindows1252(c);
    out += static_cast<char>(code >= 0 ? code : '?');
  }
  return out;
}

}  // namespace platform
