/*
 * Plays a whole campaign by itself: the tutorial and the opening, then visit after visit until the
 * goal is reached or progress has stalled for too long. Within a visit it tends the bunker, fights
 * if there are orders and enough time, notes the progress and waits, over and over. Session holds
 * the clock of the visit, strategy decides on the battles, and the journal records the outcome.
 */
#include "dev/campaign/scripted_player.h"

#include "dev/campaign/army.h"
#include "dev/campaign/rewards.h"
#include "dev/hand_follower.h"
#include "dev/headless_game.h"
#include "engine/world.h"
#include "floors/bunker_level.h"
#include "floors/economy.h"
#include "floors/slots/slots.h"
#include "floors/supplies.h"
#include "foundation/saves/io.h"

#include <stdexcept>

namespace garrison {
namespace {

constexpr double opening_seconds = 30 * 60;
constexpr double visit_seconds = 10 * 60;
/// From the start of one visit to the start of the next: noon, afternoon, evening, morning.
constexpr std::array hours_between_visits{4, 4, 12, 4};
/// No battle is begun with less of the visit left.
constexpr double seconds_for_battle = 150;
constexpr double hopeless_days = 20;
constexpr std::array mishap_levels{4, 12, 35, 70};
constexpr double absence_days = 30;

/// The one place where the player's possessions are written, and only ever to nothing.
void lose_everything() {
    for (BunkerLevel& floor : all<BunkerLevel>()) {
        if (floor.kind().work != Work::production && floor.kind().work != Work::supply) continue;
        for (int slot = 1; slot <= floor.kind().slots; ++slot) {
            // Storage is emptied before each harvest, so that a full one cannot keep the slot from
            // being cleared. What the last harvest brings in is removed after the loops.
            for (const UnitName unit : every<UnitName>) io_set(Section::storage, unit, 0);
            slot_finish(floor, slot);
            slot_harvest(floor, slot);
        }
    }
    for (const UnitName unit : every<UnitName>) io_set(Section::storage, unit, 0);
    auto& supplies = *first<BunkerSupplyHandler>();
    for (const SupplyResource resource : every<SupplyResource>) supplies.add(resource, -supplies.amount(resource));
    coins(-player_coins());
}

} // namespace

bool ScriptedPlayer::play() {
    DateTime visit_start = now();
    play_opening();
    journal.print_day();
    for (std::size_t visit = 0; !has_reached_goal() && journal.days_stalled() < hopeless_days; ++visit) {
        const DateTime left = now();
        suffer_mishap();
        // Planned from the start of the last visit, not its end, so a long visit does not push
        // back the later ones: noon is followed by four o'clock. Only time skipped by a mishap is
        // added.
        visit_start = visit_start.plus_days(days_between(left, now()))
                          .plus_minutes(60 * hours_between_visits[visit % hours_between_visits.size()]);
        session.game.restart(seconds_between(now(), visit_start));
        session.begin_visit(visit_seconds);
        play_visit();
        journal.note_visit(seconds_between(visit_start, now()), quartermaster.is_short_of_coins());
        // Four visits make up 24 hours, so this prints once a day, and also when the goal falls in
        // between.
        if ((visit + 1) % hours_between_visits.size() == 0 || has_reached_goal()) journal.print_day();
    }
    return has_reached_goal();
}

void ScriptedPlayer::play_opening() {
    session.begin_visit(opening_seconds);
    // The tutorial is played in two parts, so that the battle between them can be timed. The
    // second call plays on to its end.
    const bool to_battle = play_tutorial(session.game, TutorialStep::win_battle);
    const DateTime battle_start = now();
    if (!to_battle || !play_tutorial(session.game) || missions_won() != 1) {
        throw std::runtime_error("the tutorial does not end in a victory");
    }
    const double battle_seconds = seconds_between(battle_start, now());
    if (current_screen() == Screen::result) {
        leave_result(session);
        // The result pays its reward as it counts it, and at the latest as it is left.
        session.await("the way on from the result", [] { return current_screen() != Screen::result; });
    }
    journal.note_tutorial(battle_seconds);
    strategy.plan_next_mission(false);
    play_visit();
    journal.note_opening(session.longest_idle_seconds());
    journal.note_visit(opening_seconds, quartermaster.is_short_of_coins());
}

void ScriptedPlayer::play_visit() {
    session.return_to_bunker();
    session.wait();
    while (session.seconds_left() > 0 && !has_reached_goal()) {
        tend_bunker();
        const std::optional<BattleOrders> orders = strategy.orders();
        // A battle may still outlast the visit, since only its start is checked against the time
        // left.
        if (orders && session.seconds_left() > seconds_for_battle) fight(*orders);
        journal.note_progress();
        session.wait();
    }
    session.return_to_bunker();
    journal.note_progress();
}

// The order matters: jobs, rent and rewards come first, so that their yield can be spent in the
// same round. Investing then settles the savings that production has to leave alone.
void ScriptedPlayer::tend_bunker() {
    session.return_to_bunker();
    quartermaster.collect();
    collect_rewards(session);
    session.return_to_bunker();
    academy.run();
    staffing.fill_seats();
    quartermaster.invest();
    quartermaster.start_production();
    quartermaster.spend_premium();
    staffing.receive_newcomer();
}

void ScriptedPlayer::fight(const BattleOrders& orders) {
    const BattleReport report = fight_mission(session, orders);
    journal.note_battle(orders, report);
    // The next mission is planned after every battle, and the strategy is told whether this one
    // was lost.
    strategy.plan_next_mission(!report.won);
}

void ScriptedPlayer::suffer_mishap() {
    if (!options.mishap || mishaps_suffered == mishap_levels.size()) return;
    // Each level in the list sets off one mishap, and each call at most one. A player who jumps
    // from level 3 to 12 suffers the first now and the second before the next visit.
    if (player_level() < mishap_levels[mishaps_suffered]) return;
    ++mishaps_suffered;
    if (options.mishap == Mishap::ruin) return lose_everything();
    session.game.skip(absence_days * DateTime::seconds_per_day);
    // Without this, the 30 days away would count as a stall, and play() gives up after 20.
    journal.excuse_days(absence_days);
}

bool ScriptedPlayer::has_reached_goal() const {
    if (options.until_level) return player_level() >= *options.until_level;
    // Quests ask for research, courses, rockets and every grade.
    const bool plays_quests = options.uses(Aid::research) && options.uses(Aid::training) &&
                              options.uses(Aid::rockets) && options.uses(Aid::grades);
    // A target level, if given, has already decided. Otherwise the missions must be done, and a
    // player with all four aids must also reach the top level and collect every quest; without one
    // of them, the missions are enough.
    if (strategy.has_mission()) return false;
    return !plays_quests || (player_level() == max_player_level && quests_collected() == max_player_level - 1);
}

} // namespace garrison
