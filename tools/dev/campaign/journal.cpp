/*
 * Keeps the running totals of one campaign and judges them at the end. The note_ calls fill the
 * fields as the campaign goes on, and the printing and judging methods combine these with live
 * values of the game, such as the player's level, so their answers hold for the moment of the
 * call. The tutorial has to be noted before the first battle, because the summary takes the first
 * battle length for the tutorial's. The summary also needs at least one visit to divide by.
 */
#include "dev/campaign/journal.h"

#include "dev/campaign/army.h"
#include "dev/campaign/rewards.h"
#include "floors/economy.h"
#include "floors/floor_stack.h"
#include "floors/slots/research.h"
#include "floors/storage.h"
#include "floors/unlocks.h"
#include "foundation/vocabulary/regions.h"
#include "officers/staff.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

namespace garrison {
namespace {

// One less than the number of levels; the scripted player's goal counts the quests the same way.
constexpr int quest_count = max_player_level - 1;

// Rounds to one decimal: 3.27 becomes 32.7, then 33, then 3.3.
double tenths(double value) { return std::round(10 * value) / 10; }

bool every_level_unlocks_something() {
    // Level 1 and the top level are left out, so neither needs to unlock anything for the target
    // to be met.
    for (int level = 2; level < max_player_level; ++level) {
        if (items_get_unlocked(level).empty()) return false;
    }
    return true;
}

int research_steps() {
    int steps = 0;
    for (const UnitName unit : every<UnitName>) steps += research_level(unit);
    return steps;
}

} // namespace

Journal::Journal() {
    std::puts("  day level missions quests   coins premium floors officers research stored wave defeats");
}

void Journal::note_tutorial(double battle_seconds) {
    level_after_tutorial = player_level();
    battle_lengths.push_back(battle_seconds);
}

void Journal::note_opening(double longest_idle_seconds) {
    opening_missions = missions_won();
    opening_idle_seconds = longest_idle_seconds;
}

void Journal::note_expense(Expense expense, Price price) {
    ++spending[expense].count;
    spending[expense].amount += price.amount;
}

void Journal::note_battle(const BattleOrders& orders, const BattleReport& report) {
    battle_lengths.push_back(report.seconds);
    // A lost battle adds 1, a won one 0.
    defeats += !report.won;
    // The highest value in the spawn table of the latest battle; it replaces the one before, so a
    // day's line shows no maximum of the day.
    last_wave = std::ranges::max(orders.waves.values);
}

void Journal::note_progress() {
    // Level and missions are added up, so that a step in either counts as progress: level 5 with
    // 12 missions gives 17.
    const int reached = player_level() + missions_won();
    // The stall is measured before last_progress moves, or it would end at zero each time. Once
    // the stored sum has reached its maximum nothing more can come, and the time after that is not
    // held against the game.
    if (progress < max_player_level + mission_count) longest_stall_days = std::max(longest_stall_days, days_stalled());
    if (std::exchange(progress, reached) == reached) return;
    last_progress = now();
    // Zero stands for "not yet", so each of these days is written at the first time its condition
    // holds and then kept.
    if (texas_days == 0 && missions_won() >= area_counts[MapRegion::texas]) texas_days = days();
    if (world_days == 0 && missions_won() == mission_count) world_days = days();
    if (top_level_days == 0 && player_level() == max_player_level) top_level_days = days();
}

void Journal::note_visit(double seconds, bool short_of_coins) {
    ++visits;
    visits_short_of_coins += short_of_coins;
    seconds_played += seconds;
}

void Journal::excuse_days(double count) {
    // Both dates move together, which takes the absence out of days() and days_stalled() alike.
    // With the last progress on day 10 and 30 days away, day 42 counts as day 12 with a stall of 2
    // days.
    start = start.plus_days(count);
    last_progress = last_progress.plus_days(count);
}

void Journal::print_day() {
    std::printf("%5.1f %5d %8d %6d %7d %7.0f %6d %8d %8d %6d %4d %7d\n", days(), player_level(), missions_won(),
                quests_collected(), player_coins(), player_premium(), level_count(), officers_all_count(),
                research_steps(), level_get_storage_total(), last_wave, defeats);
    // Brings the line out at once, even where the output is buffered because it goes to a file or
    // a pipe.
    std::fflush(stdout);
}

void Journal::print_summary() const {
    std::printf(
        "\nfirst half hour: tutorial battle %.0f s, then level %d; %d missions, at most %.0f s with nothing to do\n",
        battle_lengths.front(), level_after_tutorial, opening_missions, opening_idle_seconds);
    std::printf("Texas on day %.1f, the world on day %.1f, level 100 on day %.1f\n", texas_days, world_days,
                top_level_days);
    std::printf("%zu battles, %d lost; seconds: shortest %.0f, median %.0f, longest %.0f\n", battle_lengths.size(),
                defeats, battle_seconds(0), battle_seconds(0.5), battle_seconds(1));
    std::printf("%d visits of %.1f minutes; %d ended short of coins\n", visits, seconds_played / 60 / visits,
                visits_short_of_coins);
    // The currency is told from the order of the enum: teachers and everything after it cost
    // premium, so a new expense has to be put on the right side of it.
    for (const Expense expense : every<Expense>) {
        std::printf("bought %5d %-9s for %7d %s\n", spending[expense].count, spelling(expense).data(),
                    spending[expense].amount, expense >= Expense::teachers ? "premium" : "coins");
    }
}

std::vector<std::string> Journal::missed_targets() const {
    // A day of 0 means that the goal was never reached. Texas therefore needs the explicit test
    // above zero, while the other two are covered by their lower bound of 60.
    const std::pair<bool, const char*> targets[] = {
        {level_after_tutorial > 1, "the tutorial ends with a level-up"},
        {opening_missions >= 5, "five missions fall in the first half hour"},
        {opening_idle_seconds <= 120, "the first half hour has no two minutes with nothing to do"},
        {texas_days > 0 && texas_days <= 7, "Texas falls within a week"},
        {world_days >= 60 && world_days <= 120, "all missions take 60 to 120 days"},
        {top_level_days >= 60 && top_level_days <= 120, "level 100 takes 60 to 120 days"},
        {longest_stall_days <= 4, "a mission or a level comes at least every four days"},
        {every_level_unlocks_something(), "every level unlocks something"},
        {quests_collected() == quest_count, "every quest is collected"},
        {battle_seconds(0.05) >= 60 && battle_seconds(0.95) <= 240, "nine battles in ten last one to four minutes"},
        {2 * visits_short_of_coins >= visits, "most visits end short of coins"},
    };
    std::vector<std::string> missed;
    for (const auto& [met, target] : targets) {
        if (!met) missed.emplace_back(target);
    }
    return missed;
}

nlohmann::ordered_json Journal::result() const {
    return {{"missions_won", missions_won()},
            {"level", player_level()},
            {"days", tenths(days())},
            {"quests_collected", quests_collected()},
            {"longest_stall_days", tenths(longest_stall_days)},
            {"battle_seconds_median", tenths(battle_seconds(0.5))}};
}

double Journal::battle_seconds(double quantile) const {
    std::vector<double> sorted = battle_lengths;
    std::ranges::sort(sorted);
    return sorted.at(static_cast<std::size_t>(std::lround(quantile * static_cast<double>(sorted.size() - 1))));
}

} // namespace garrison
