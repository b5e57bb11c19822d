/*
 * Breaks rounded seconds into units, largest first; `time_` starts at hours, which may therefore
 * pass 24, and `time_short` starts at days and stops after two parts.
 */
#include "foundation/text/durations.h"

#include "foundation/text/conversions.h"

#include <span>

namespace garrison {
namespace {

struct Unit {
    int seconds;
    const char* suffix;
};

constexpr std::array<Unit, 4> units{{{86400, "d"}, {3600, "h"}, {60, "min"}, {1, "sec"}}};

std::string duration_text(double seconds, std::span<const Unit> shown, int parts) {
    int left = round_to_int(seconds);
    std::string text;
    for (const Unit& unit : shown) {
        // A unit that does not fit uses up no part, so `time_short` turns 86405 into "1d 5sec".
        // Negative times end as "0sec".
        if (left < unit.seconds || parts == 0) continue;
        if (!text.empty()) text += ' ';
        text += std::to_string(left / unit.seconds) + unit.suffix;
        left %= unit.seconds;
        --parts;
    }
    return text.empty() ? "0sec" : text;
}

} // namespace

std::string time_(double seconds) { return duration_text(seconds, std::span(units).subspan(1), 3); }

std::string time_short(double seconds) { return duration_text(seconds, units, 2); }

} // namespace garrison
