#pragma once

#include <compare>

namespace garrison {

/// A moment: days since 1970-01-01 UTC, the time of day as the fraction. Save files store `days`.
struct DateTime {
    static constexpr double seconds_per_day = 86400;

    double days = 0;

    static constexpr DateTime from_unix(double seconds) { return {seconds / seconds_per_day}; }
    constexpr double unix_seconds() const { return days * seconds_per_day; }

    [[nodiscard]] constexpr DateTime plus_seconds(double seconds) const { return {days + seconds / seconds_per_day}; }
    [[nodiscard]] constexpr DateTime plus_minutes(double minutes) const { return plus_seconds(minutes * 60); }
    [[nodiscard]] constexpr DateTime plus_days(double count) const { return {days + count}; }

    friend constexpr auto operator<=>(DateTime, DateTime) = default; // NOLINT(modernize-use-nullptr): a false alarm
};

// Spans are negative when `to` lies before `from`.
constexpr double days_between(DateTime from, DateTime to) { return to.days - from.days; }
constexpr double seconds_between(DateTime from, DateTime to) {
    return days_between(from, to) * DateTime::seconds_per_day;
}
constexpr double minutes_between(DateTime from, DateTime to) { return seconds_between(from, to) / 60; }

/// What the player's wall calendar and clock show.
struct CalendarTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

DateTime now();
/// The rounded seconds from now to `end`, 0 once it has passed.
int seconds_until(DateTime end);
CalendarTime local_time(DateTime moment);
/// The midnight that began the moment's day in the player's time zone.
DateTime local_midnight(DateTime moment);

} // namespace garrison
