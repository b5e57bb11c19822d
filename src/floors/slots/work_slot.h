#pragma once

#include "engine/date_time.h"
#include "foundation/vocabulary/spelling.h"

#include <string>

namespace garrison {

/// `idle` is stored as "default".
enum class SlotState { idle, processing, ready };
template <>
inline constexpr auto spellings<SlotState> = spelled_up_to<SlotState::ready>("default", "processing", "ready");

/// One job of a floor on the real-time clock: an item, a research, a pupil's course or an agent's training.
struct WorkSlot {
    SlotState state = SlotState::idle;
    std::string name;     ///< The item, research or course; empty while idle.
    std::string category; ///< The type of the research or course.
    double time = 0;      ///< Seconds for the whole job.
    int time_remaining = 0;
    DateTime timestamp;  ///< When it ends.
    std::string officer; ///< The pupil or agent.
    std::string teacher;
    int education_level = 0; ///< The level that the course leads to.

    void start(std::string job, double seconds);
    void clear();
    /// Reads the clock. True the one time that it finds the job finished.
    bool tick();
    /// Gives the job a new length and keeps the share that is already done.
    void rescale(double seconds);
    /// The share of the job that is still to do.
    double share_remaining() const;

    bool operator==(const WorkSlot&) const = default;
};

} // namespace garrison
