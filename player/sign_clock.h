#pragma once
// The sign's own clock: it runs from the time and date it was last given,
// and fills the time and date fields in the sign's formats.
#include <cstdint>

namespace player {

struct SignClock {
  int hour = 0, minute = 0;
  int month = 1, day = 1, year = 97;  // year: its last two digits
  bool twentyFourHour = false;        // the time format 'M'; 'S' is the 12-hour clock
};

// The clock `elapsedMilliseconds` after it showed `set`, over minute, day,
// month and year ends.
SignClock clockAfter(const SignClock& set, std::int64_t elapsedMilliseconds);

constexpr int kFieldTextSize = 16;

// "23:30" on the 24-hour clock, "10:30 PM" on the 12-hour one; returns the length.
int timeText(const SignClock& clock, char (&text)[kFieldTextSize]);
// "14 12 98" (day, month, year) when numeric, else "DEC. 14, 1998"; returns the length.
int dateText(const SignClock& clock, bool numeric, char (&text)[kFieldTextSize]);

}  // namespace player
