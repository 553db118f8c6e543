#include "tools/virtualsign/line_settings.h"

#include <termios.h>

namespace virtualsign {
namespace {

struct Speed {
  speed_t speed;
  int baud;
};
constexpr Speed kSpeeds[] = {
    {B50, 50},       {B75, 75},       {B110, 110},     {B134, 134},     {B150, 150},
    {B200, 200},     {B300, 300},     {B600, 600},     {B1200, 1200},   {B1800, 1800},
    {B2400, 2400},   {B4800, 4800},   {B9600, 9600},   {B19200, 19200}, {B38400, 38400},
    {B57600, 57600}, {B115200, 115200}, {B230400, 230400}};

int baudOf(speed_t speed) {
  for (const Speed& entry : kSpeeds)
    if (entry.speed == speed) return entry.baud;
  return 0;
}

char parityOf(tcflag_t flags) {
  if (!(flags & PARENB)) return 'N';
  if (flags & CMSPAR) return (flags & PARODD) ? 'M' : 'S';
  return (flags & PARODD) ? 'O' : 'E';
}

int dataBitsOf(tcflag_t flags) {
  switch (flags & CSIZE) {
    case CS5: return 5;
    case CS6: return 6;
    case CS7: return 7;
    default: return 8;
  }
}

const char* parityName(char parity) {
  switch (parity) {
    case 'E': return "even";
    case 'O': return "odd";
    case 'M': return "mark";
    case 'S': return "space";
    default: return "none";
  }
}

}  // namespace

bool readLineSettings(int fd, LineSettings& settings) {
  termios current{};
  if (tcgetattr(fd, &current) != 0) return false;
  settings.baud = baudOf(cfgetospeed(&current));
  settings.dataBits = dataBitsOf(current.c_cflag);
  settings.parity = parityOf(current.c_cflag);
  settings.stopBits = (current.c_cflag & CSTOPB) ? 2 : 1;
  return true;
}

std::string lineSettingsEntry(const LineSettings& settings) {
  return "line: " + std::to_string(settings.baud) + " baud, " + std::to_string(settings.dataBits) +
         " data bits, parity " + parityName(settings.parity) + ", " +
         std::to_string(settings.stopBits) + " stop bit" + (settings.stopBits == 1 ? "" : "s") +
         "\n";
}

}  // namespace virtualsign
