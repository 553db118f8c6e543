#include "editor/protocol/sign_clock.h"

#include <ctime>

#include "editor/protocol/sign_protocol.h"

namespace orvex {
namespace {

// Offsets of the digits in the blocks.
constexpr int kHourDigits = 3, kMinuteDigits = 5;
constexpr int kMonthDigits = 3, kDayDigits = 5, kYearDigits = 7;

// Two decimal digits, with a leading 0 below 10. Only values a calendar
// gives reach here; the modulo keeps anything else to two digits.
void writeTwoDigits(std::uint8_t* at, int value) {
  const int v = value < 0 ? 0 : value % 100;
  at[0] = static_cast<std::uint8_t>('0' + v / 10);
  at[1] = static_cast<std::uint8_t>('0' + v % 10);
}

}  // namespace

void setClock(SignProtocol& p, platform::Clock& clock) {
  const std::tm now = clock.localTime();
  writeTwoDigits(p.timeBlock + kHourDigits, now.tm_hour);
  writeTwoDigits(p.timeBlock + kMinuteDigits, now.tm_min);
  writeTwoDigits(p.dateBlock + kMonthDigits, now.tm_mon + 1);
  writeTwoDigits(p.dateBlock + kDayDigits, now.tm_mday);
  // The third and fourth digits of the four-digit year.
  writeTwoDigits(p.dateBlock + kYearDigits, (now.tm_year + 1900) % 100);
}

}  // namespace orvex
