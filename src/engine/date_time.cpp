/*
 * Reads the platform's clock and turns UTC moments into local time, shifted by the zone's offset
 * at that moment.
 */
#include "engine/date_time.h"

#include "engine/runtime.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace garrison {
namespace {

/// Keeps a moment from a damaged file within the years that a calendar can show.
double local_seconds(DateTime moment) {
    constexpr double last_day = 2'900'000;
    // A NaN fails the comparison and becomes 0, as negative days do; the upper bound falls in the
    // year 9909.
    const DateTime sane{moment.days > 0 ? std::min(moment.days, last_day) : 0};
    return sane.unix_seconds() + platform().clock.utc_offset_seconds(sane);
}

} // namespace

DateTime now() { return platform().clock.now(); }

int seconds_until(DateTime end) {
    constexpr double longest = 1e9;
    const double seconds = seconds_between(now(), end);
    // The cap comes before the rounding, so that the result fits an int.
    return seconds > 0 ? static_cast<int>(std::lround(std::min(seconds, longest))) : 0;
}

CalendarTime local_time(DateTime moment) {
    using namespace std::chrono;
    const sys_seconds local{seconds{std::llround(local_seconds(moment))}};
    // Rounds down below zero too: -3600 seconds is 23:00 of the day before, not a negative hour.
    const auto midnight = floor<days>(local);
    const year_month_day date{midnight};
    const hh_mm_ss time{local - midnight};
    return {.year = static_cast<int>(date.year()),
            .month = static_cast<int>(static_cast<unsigned>(date.month())),
            .day = static_cast<int>(static_cast<unsigned>(date.day())),
            .hour = static_cast<int>(time.hours().count()),
            .minute = static_cast<int>(time.minutes().count()),
            .second = static_cast<int>(time.seconds().count())};
}

DateTime local_midnight(DateTime moment) {
    // At 23:30 UTC in a zone one hour ahead, 1800 seconds of the local day have passed, so the
    // result is 23:00 UTC.
    return moment.plus_seconds(-std::fmod(local_seconds(moment), DateTime::seconds_per_day));
}

} // namespace garrison
