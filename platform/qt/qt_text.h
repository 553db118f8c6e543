#pragma once
// Windows-1252 texts of the programs as Qt's Unicode strings and back. Only
// the desktop backend converts; everything above it keeps the bytes.
#include <QString>
#include <string>

namespace platform {

QString toQString(const char* text);
QString toQString(const char* text, int length);
// A character without a Windows-1252 code becomes '?', as the desktop's own
// conversion to a code page does.
std::string toWindows1252(const QString& text);

}  // namespace platform
