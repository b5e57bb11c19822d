#pragma once

#include "dev/campaign/commander.h"
#include "engine/date_time.h"
#include "foundation/vocabulary/resources.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

namespace garrison {

enum class Expense { units, supplies, floors, storage, research, courses, saboteurs, teachers, boosters };
template <>
inline constexpr auto spellings<Expense> = spelled_up_to<Expense::boosters>("units", "supplies", "floors", "storage",
                                                                            "research", "courses", "saboteurs",
                                                                            "teachers", "boosters");

/// The record of one campaign. It prints a line for each day as it goes, and judges the whole against the targets.
class Journal {
public:
    Journal();

    void note_tutorial(double battle_seconds);
    void note_opening(double longest_idle_seconds);
    void note_expense(Expense expense, Price price);
    void note_battle(const BattleOrders& orders, const BattleReport& report);
    /// Looks for a new level or mission.
    void note_progress();
    void note_visit(double seconds, bool short_of_coins);
    /// Time away that is no fault of the game's.
    void excuse_days(double count);
    double days() const { return days_between(start, now()); }
    double days_stalled() const { return days_between(last_progress, now()); }

    void print_day();
    void print_summary() const;
    /// One sentence for each target that a whole campaign has missed.
    std::vector<std::string> missed_targets() const;
    nlohmann::ordered_json result() const;

private:
    struct Spending {
        int count = 0;
        int amount = 0;
    };

    double battle_seconds(double quantile) const;

    DateTime start = now();
    DateTime last_progress = now();
    int progress = 0;
    double longest_stall_days = 0;

    int level_after_tutorial = 0;
    int opening_missions = 0;
    double opening_idle_seconds = 0;
    double texas_days = 0;
    double world_days = 0;
    double top_level_days = 0;

    std::vector<double> battle_lengths;
    int defeats = 0;
    int last_wave = 1;
    int visits = 0;
    int visits_short_of_coins = 0;
    double seconds_played = 0;
    EnumMap<Expense, Spending> spending;
};

} // namespace garrison
