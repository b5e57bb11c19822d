/*
 * Fights the same missions once for each trial and compares the results. Every battle gets a game
 * of its own, in which a standard army is staged before the trial alters the orders or the saved
 * research. The reports are summed up by trial name, and the sums are then held against fixed
 * targets and against the trial that each one has to beat. A table is printed as the battles go,
 * followed by the missed targets and a line of JSON.
 */
#include "dev/campaign/trials.h"

#include "campaign/battle/booster_inventory.h"
#include "campaign/map/conquest.h"
#include "dev/campaign/army.h"
#include "dev/campaign/commander.h"
#include "dev/campaign/session.h"
#include "dev/headless_game.h"
#include "floors/slots/research.h"
#include "foundation/globals.h"
#include "foundation/saves/io.h"
#include "foundation/tables/tables.h"
#include "foundation/tables/unit_properties.h"
#include "foundation/text/strings.h"
#include "officers/officer_record.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <utility>

namespace garrison {
namespace {

// Each must stay below `plenty`, which keeps the seeds of different runs apart in run_trial().
constexpr std::array missions{6, 11, 15, 20, 28, 36, 44, 52, 60, 68, 76, 84, 92, 100};
/// The levels by which the staged army's research lags behind what is unlocked.
constexpr int research_lag = 3;
// Serves both as the staged stock of a unit and as the factor that spreads the seeds.
constexpr int plenty = 1000;
constexpr int staged_booster_grade = 2;

/// One change to the battle that a player who keeps up would fight, without rockets, saboteurs or boosters.
struct Trial {
    // Also the key of the tallies, so it must be unique. missed_targets() looks up some trials by
    // their literal names, and a renamed one would make it throw.
    std::string name;
    std::function<void(BattleOrders&)> change;
    std::string beats{}; ///< The earlier trial that it has to do better than, if any.
};

// Sums up the battles of one trial. The averages divide by the number of battles, so at least one
// has to be added before they are read.
struct Tally {
    void add(const BattleReport& report) {
        ++battles;
        wins += report.won;
        seconds += report.seconds;
        longest = std::max(longest, report.seconds);
        // If the longest battle were 100 seconds, a win after 40 would earn 160 and a defeat after
        // 40 only 40. Within that limit no defeat earns more than a win.
        merit += report.won ? 2 * longest_battle_seconds - report.seconds : report.seconds;
        estimates += report.estimate;
        lowest_estimate = std::min(lowest_estimate, report.estimate);
        highest_estimate = std::max(highest_estimate, report.estimate);
    }
    double estimate() const { return estimates / battles; }

    int battles = 0;
    int wins = 0;
    double seconds = 0;
    double longest = 0;
    double merit = 0; ///< More for a quicker win or a slower defeat.
    double estimates = 0;
    // The two extremes start at the opposite ends of the bar, so that any estimate within it
    // replaces them, while one outside it still shows.
    double lowest_estimate = 1;
    double highest_estimate = 0;
};

// A lane without a wave stays empty, and one with a wave keeps at least 1. Halving turns 7 into 3
// but leaves 1 as it is, so no trial loses a lane by rounding.
void resize_waves(BattleOrders& orders, int (*size_of)(int fitting)) {
    for (int& wave : orders.waves.values) wave = wave > 0 ? std::max(1, size_of(wave)) : 0;
}

void halve_waves(BattleOrders& orders) {
    resize_waves(orders, [](int fitting) { return fitting / 2; });
}

void shorten_waves(BattleOrders& orders) {
    resize_waves(orders, [](int fitting) { return fitting - 1; });
}

// Raises the research in the save and leaves the orders alone, so the waves keep the size that was
// chosen before the extra steps. It needs a running game that has been staged.
void add_research(int steps) {
    for (const UnitName unit : every<UnitName>) {
        io_set(Section::research, unit, std::min(research_level(unit) + steps, max_research_level));
    }
}

/// Keeps the research level, so that only the grade differs.
void use_first_grade(BattleOrders& orders) {
    for (const UnitName unit : every<UnitName>) {
        if (orders.waves[unit] == 0) continue;
        const UnitName first_grade = unit_of(type_of(unit), 1);
        io_set(Section::research, first_grade, research_level(unit));
        // When the unit is of the first grade already, the exchange empties the wave and the
        // assignment puts the same number back.
        orders.waves[first_grade] = std::exchange(orders.waves[unit], 0);
    }
}

// The base trial's change runs first, so the aid is added to orders that are already altered. Both
// functions are captured by copy, and the result does not depend on the life of its arguments. The
// base also becomes the trial to beat.
Trial aided(const Trial& base, std::string_view aid, const std::function<void(BattleOrders&)>& add) {
    const auto change = [base, add](BattleOrders& orders) {
        base.change(orders);
        add(orders);
    };
    return {string_append(base.name, " + ", aid), change, base.name};
}

/// Each aid is tried where it has something to gain: defences where the aliens get through, speed where the way is
/// clear, and the others where the battle hangs in the balance.
std::vector<Trial> all_trials() {
    const auto add_rockets = [](BattleOrders& orders) { orders.rockets = true; };
    const Trial idle{"no deployment", [](BattleOrders& orders) { orders.deploys = false; }};
    const Trial half{"half waves", halve_waves};
    const Trial one_short{"one short", shorten_waves};
    // Changes nothing and so fights with the staged orders as they are.
    const Trial fitting{"fitting", [](BattleOrders&) {}, "first grade"};
    std::vector<Trial> trials{
        idle,
        half,
        one_short,
        {"first grade", use_first_grade},
        fitting,
        {"one more", [](BattleOrders& orders) { resize_waves(orders, [](int size) { return size + 1; }); }},
        aided(one_short, "3 research steps", [](BattleOrders&) { add_research(3); }),
        aided(idle, "rockets", add_rockets),
        aided(half, "rockets", add_rockets),
    };
    for (const SaboteurKind kind : every<SaboteurKind>) {
        const auto send = [kind](BattleOrders& orders) { orders.saboteurs[kind] = true; };
        trials.push_back(aided(one_short, spelling(kind), send));
    }
    for (const BoosterKind kind : every<BoosterKind>) {
        const BoosterId id = booster_of(kind, staged_booster_grade);
        // The shield is added to half waves, speed to fitting ones, and the other kinds to waves
        // that are one short.
        const Trial& base = kind == BoosterKind::shield_bunker ? half
                            : kind == BoosterKind::speed       ? fitting
                                                               : one_short;
        trials.push_back(aided(base, spelling(id), [id](BattleOrders& orders) { orders.booster = id; }));
    }
    return trials;
}

/// Writes the save of a player who has come to a mission at the level of its number, and returns the fitting orders.
BattleOrders stage(int mission) {
    io_set(Section::user, "level", mission);
    // Conquers the areas of all earlier missions, but not that of the mission itself.
    for (int earlier = 1; earlier < mission; ++earlier) conquer_area_of(earlier);
    for (const ResearchRow& step : tables().research) {
        // For mission 20 this takes the steps that become available up to level 17.
        if (step.unit() && step.research_level_available <= mission - research_lag)
            io_set(Section::research, *step.unit(), step.upgrade_level);
    }
    for (const BoosterId id : every<BoosterId>) booster_add(id);
    std::vector<OfficerRecord> saboteurs;
    for (const SaboteurKind kind : every<SaboteurKind>) {
        // The reference holds only until the next officer is appended, so it must not be kept
        // beyond this pass.
        OfficerRecord& saboteur = saboteurs.emplace_back();
        saboteur.name = spelling(kind);
        saboteur.area = area_of(kind);
    }
    write_officer_records(saboteurs);

    BattleOrders orders{.mission = mission};
    for (const UnitType lane : open_lanes()) {
        const UnitName unit = current_unit(lane, {});
        orders.waves[unit] = fitting_wave(unit, mission);
        io_set(Section::storage, unit, plenty);
        // The first grade is stocked as well, because use_first_grade() moves the waves over to
        // it.
        io_set(Section::storage, unit_of(lane, 1), plenty);
    }
    const UnitName rocket = current_unit(UnitType::rocket, {});
    if (unit_enabled(rocket)) io_set(Section::storage, rocket, plenty);
    return orders;
}

BattleReport run_trial(HeadlessOptions options, std::uint64_t seed, int mission, const Trial& trial) {
    // The options are a copy, so the caller's save folder stays set while this game runs without
    // one.
    options.save_folder.reset();
    // Seed 3 and mission 20 give 3020. The trial does not enter into it, so all trials of a
    // mission start from the same seed and differ by their change alone.
    HeadlessGame game(options, seed * plenty + mission);
    game.machine.log.recording = false;
    game.machine.audio.recording = false;
    game.machine.saves->write("user.dat", {{"tutorial_played", 1}});
    Session session(game);
    session.await("the loading screen", [] { return globals().loaded; });
    // Staging has to come before the change, which builds on the waves and the research written
    // here.
    BattleOrders orders = stage(mission);
    trial.change(orders);
    return fight_mission(session, orders);
}

std::vector<std::string> missed_targets(const std::map<std::string, Tally>& tallies) {
    const Tally& half = tallies.at("half waves");
    const Tally& fitting = tallies.at("fitting");
    const Tally& more = tallies.at("one more");
    std::vector<std::string> missed;
    // A single battle that lasts to the limit is enough to miss this target.
    if (tallies.at("no deployment + rockets").longest >= longest_battle_seconds)
        missed.push_back("who deploys nothing loses, even behind rockets");
    // Whole numbers stand for the shares of a quarter and three quarters. Of 14 battles, half
    // waves may win 3 at most, since 4 * 4 exceeds 14, and fitting waves must win 11, since 4 * 10
    // falls short of 42.
    if (4 * half.wins > half.battles) missed.push_back("half waves mostly lose");
    if (4 * fitting.wins < 3 * fitting.battles) missed.push_back("fitting waves mostly win");
    if (half.lowest_estimate < 0 || more.highest_estimate > 1) missed.push_back("the estimate stays in its bar");
    if (half.estimate() >= fitting.estimate() || fitting.estimate() >= more.estimate())
        missed.push_back("the estimate rises with the waves");
    for (const Trial& trial : all_trials()) {
        // A tie counts as missed, as the trial has to be strictly better.
        if (!trial.beats.empty() && tallies.at(trial.name).merit <= tallies.at(trial.beats).merit)
            missed.push_back(string_append(trial.name, " does better than ", trial.beats));
    }
    return missed;
}

} // namespace

bool run_trials(const HeadlessOptions& options, std::uint64_t seed) {
    std::printf("Seconds of each battle, negative when lost\n%-30s", "mission");
    for (const int mission : missions) std::printf("%5d", mission);
    std::puts("   won  mean s  estimate");

    std::map<std::string, Tally> tallies;
    nlohmann::ordered_json wins;
    for (const Trial& trial : all_trials()) {
        Tally& tally = tallies[trial.name];
        std::printf("%-30s", trial.name.c_str());
        for (const int mission : missions) {
            const BattleReport report = run_trial(options, seed, mission, trial);
            std::printf("%5.0f", report.won ? report.seconds : -report.seconds);
            tally.add(report);
        }
        std::printf("%6d %7.0f  %.3f (%.2f to %.2f)\n", tally.wins, tally.seconds / tally.battles, tally.estimate(),
                    tally.lowest_estimate, tally.highest_estimate);
        // Shows each row as soon as it is complete, even when the output goes to a pipe.
        std::fflush(stdout);
        wins[trial.name] = tally.wins;
    }
    const std::vector<std::string> missed = missed_targets(tallies);
    for (const std::string& target : missed) std::printf("MISSED: %s\n", target.c_str());
    // The ordered JSON lists the wins in the order in which the trials were fought.
    std::puts(nlohmann::ordered_json{{"battles_each", missions.size()}, {"wins", wins}}.dump().c_str());
    return missed.empty();
}

} // namespace garrison
