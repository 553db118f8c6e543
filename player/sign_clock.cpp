#include "player/sign_clock.h"

#include <cstdio>
#include <ctime>

namespace player {
namespace {

constexpr const char* kMonthNames[12] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                         "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
// Two-digit years below this are of the 2000s.
constexpr int kCenturyPivot = 70;

int fullYear(int twoDigits) { return twoDigits < kCenturyPivot ? 2000 + twoDigits : 1900 + twoDigits; }

}  // namespace

SignClock clockAfter(const SignClock& set, std::int64_t elapsedMilliseconds) {
  std::tm t{};
  t.tm_year = fullYear(set.year) - 1900;
  t.tm_mon = set.month - 1;
  t.tm_mday = set.day;
  t.tm_hour = set.hour;
  t.tm_min = set.minute;
  // UTC arithmetic: the sign knows no summer time.
  const std::time_t start = timegm(&t);
  const std::time_t now = start + static_cast<std::time_t>(elapsedMilliseconds / 1000);
  std::tm r{};
  gmtime_r(&now, &r);
  SignClock c = set;
  c.hour = r.tm_hour;
  c.minute = r.tm_min;
  c.month = r.tm_mon + 1;
  c.day = r.tm_mday;
  c.year = (r.tm_year + 1900) % 100;
  return c;
}

int timeText(const SignClock& c, char (&text)[kFieldTextSize]) {
  if (c.twentyFourHour) return std::snprintf(text, sizeof text, "%02d:%02d", c.hour % 24, c.minute % 60);
  const int hour = c.hour % 12 == 0 ? 12 : c.hour % 12;
  return std::snprintf(text, sizeof text, "%d:%02d %s", hour, c.minute % 60,
                       c.hour % 24 < 12 ? "AM" : "PM");
}

int dateText(const SignClock& c, bool numeric, char (&text)[kFieldTextSize]) {
  if (numeric) return std::snprintf(text, sizeof text, "%02d %02d %02d", c.day % 100, c.month % 100, c.year % 100);
  const int month = c.month >= 1 && c.month <= 12 ? c.month - 1 : 0;
  return std::snprintf(text, sizeof text, "%s. %d, %d", kMonthNames[month], c.day % 100,
                       fullYear(c.year % 100));
}

}  // namespace player
