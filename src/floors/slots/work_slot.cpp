/*
 * Runs one job against the clock: start fixes the end time, tick compares it with now, and clear
 * empties the slot.
 */
#include "floors/slots/work_slot.h"

#include "foundation/text/conversions.h"

#include <algorithm>

namespace garrison {

void WorkSlot::start(std::string job, double seconds) {
    *this = {};
    state = SlotState::processing;
    name = std::move(job);
    time = seconds;
    time_remaining = round_to_int(seconds);
    timestamp = now().plus_seconds(seconds);
}

void WorkSlot::clear() {
    *this = {};
    timestamp = now();
}

bool WorkSlot::tick() {
    if (state != SlotState::processing) return false;
    time_remaining = seconds_until(timestamp);
    if (time_remaining > 0) return false;
    // Leaving processing makes later calls return false, so completion is reported once.
    state = SlotState::ready;
    return true;
}

void WorkSlot::rescale(double seconds) {
    // Must precede the new time: 25 of 100 seconds left, rescaled to 200, leaves 50.
    time_remaining = round_to_int(seconds * share_remaining());
    time = seconds;
    timestamp = now().plus_seconds(time_remaining);
}

double WorkSlot::share_remaining() const { return std::min(1.0, time_remaining / std::max(1.0, time)); }

} // namespace garrison
