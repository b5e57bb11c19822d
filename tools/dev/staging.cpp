/*
 * Makes an advanced game by writing progress into the saves and then calling the game's own
 * functions for floors, officers, stores and jobs. stage_game fixes the order: floors give the
 * beds that officers need, and officers must be in place before jobs start. A restart after the
 * progress and another at the end bring the game up from its saves. enter_bunker serves both
 * restarts, and stage_battle goes on from the bunker into a mission.
 */
#include "dev/staging.h"

#include "app/os_observer.h"
#include "campaign/map/conquest.h"
#include "campaign/mission/init_mission.h"
#include "dialogs/education/education_actions.h"
#include "dialogs/jobs/job_actions.h"
#include "floors/building.h"
#include "floors/bunker_level.h"
#include "floors/economy.h"
#include "floors/floor_queries.h"
#include "floors/floor_stack.h"
#include "floors/slots/slots.h"
#include "floors/slots/training.h"
#include "floors/storage.h"
#include "floors/supplies.h"
#include "foundation/globals.h"
#include "foundation/saves/io.h"
#include "foundation/screens/room_transition.h"
#include "foundation/tables/tables.h"
#include "foundation/text/strings.h"
#include "officers/bunker_officer.h"
#include "officers/places.h"
#include "officers/staff.h"

namespace garrison {
namespace {

// Both balances hold this while floors are built and jobs started. stage_game sets the requested
// ones afterwards, so whatever those steps spend does not show in the result.
constexpr int working_capital = 100'000'000;

void mark_explained() {
    for (const char* name : {"education", "espionage", "research", "supply", "rocket"}) {
        io_set(Section::user, string_append("tutorial_intro_", name), 1);
    }
    for (const char* name : {"rockets_hint", "tutorial_lobby", "dismiss_officers", "sort_introduction",
                             "tutorial_units", "info_second_slot"}) {
        io_set(Section::general, string_append("showed_", name), 1);
    }
    io_set(Section::user, "showed_mission_hint", 1);
    io_set(Section::user, "rated_us", 1);
}

void set_progress(const Staging& staging) {
    io_set(Section::user, "tutorial_played", 1);
    io_set(Section::user, "level", staging.level);
    // The experience is set to what the level requires, so that the two saved values agree.
    io_set(Section::user, "xp", xp_required(staging.level));
    io_set(Section::general, "show_level_up_last", staging.level);
    for (int mission = 1; mission <= staging.conquests; ++mission) conquer_area_of(mission);
    if (staging.explained) mark_explained();
}

void set_balance(int coins, int premium) {
    io_set(Section::user, Currency::coins, coins);
    io_set(Section::user, Currency::premium, premium);
}

void fill_stores(const Staging& staging) {
    for (const UnitName unit : every<UnitName>) io_set(Section::storage, unit, staging.units);
    for (const BoosterId booster : every<BoosterId>) io_set(Section::booster, booster, staging.boosters);
    if (BunkerLevel* storage = level_find(BuildingIdentifier::storage)) {
        // Raises the storage stage by stage until it holds more than is stored, or the last stage
        // is reached. A capacity equal to the total still goes up one stage, so some space is
        // left. The units above are written first, so that the total counts them.
        for (int stage = 1; stage <= max_storage_stage && level_get_storage_max() <= level_get_storage_total(); ++stage)
            level_init_storage(*storage, stage);
    }
    for (const SupplyResource resource : every<SupplyResource>) {
        first<BunkerSupplyHandler>()->add(resource, supply_get_storage_max(resource));
    }
}

bool is_home(BuildingIdentifier kind) { return level_get_category(kind) == FloorCategory::appartement; }

int bed_count() {
    int beds = 0;
    for (const Ref<BunkerLevel>& floor : levels()) {
        if (is_home(floor->building_identifier)) beds += floor->max_officer_capacity();
    }
    return beds;
}

/// The kind to build next. Past the copies that the tables allow, it goes on with the rarest kinds.
const FloorRow* next_floor(const Staging& staging) {
    const bool needs_beds = bed_count() < staging.officers;
    // The smallest tuple wins, compared from the left, with false before true. An unbuilt home
    // with 4 places gives (false, false, -4, ...) and beats an unbuilt workshop with 0. Beds stand
    // before the allowed copies, so homes may exceed their number while officers lack beds. With
    // homes_first a further home stays urgent and comes before an unbuilt workshop. Storage sorts
    // with the locked kinds, and equal ranks go to the earlier row.
    const auto rank = [&](const FloorRow& row) {
        const BuildingIdentifier kind = row.building_identifier;
        const int built = level_get_count(kind);
        // A kind without a level in the tables gets one above the highest and so counts as locked.
        const bool locked = level_get_level_available(kind).value_or(max_player_level + 1) > player_level();
        const int beds = needs_beds && is_home(kind) ? floor_kind(kind).places : 0;
        const bool urgent = built == 0 || (staging.homes_first && beds > 0);
        return std::tuple(locked || kind == BuildingIdentifier::storage, !urgent, -beds,
                          built >= level_get_max_count(kind), built);
    };
    return &*std::ranges::min_element(tables().floors, {}, rank);
}

void build_floors(const Staging& staging) {
    while (level_count() < staging.floors) {
        BunkerLevel& floor = *bunker_level_add(next_floor(staging)->building_id);
        // Leaving before the timestamp is set keeps the last floor under construction. The earlier
        // ones are finished at once, so that officers can move in.
        if (level_count() == staging.floors) break;
        floor.build_timestamp = now();
        level_process_build(floor);
    }
}

BunkerLevel* free_home() {
    return first<BunkerLevel>([](const BunkerLevel& floor) {
        return is_home(floor.building_identifier) && floor.build_finished && !level_is_full(floor);
    });
}

/// Null when no bed is free.
BunkerOfficer* add_resident(OfficerArea area) {
    BunkerLevel* home = free_home();
    // Checked before the officer is created, so a full bunker does not gain one without a bed.
    if (!home) return nullptr;
    BunkerOfficer& officer = officer_create_custom(area);
    level_attach_officer_at(*home, officer, level_find_first_free(*home));
    officer.rent_next = now();
    officer.stand_on(*home);
    return &officer;
}

void add_worker(BunkerLevel& floor, int place) {
    const std::optional<OfficerArea> trade = area_working_on(floor.building_identifier);
    // The officer moves into a home first, so without a free bed the floor gets nobody. A floor
    // without a trade gets a tank officer, who is attached but not seated.
    BunkerOfficer* officer = add_resident(trade.value_or(OfficerArea::tank));
    if (!officer) return;
    level_remove_officer_from(*officer->my_floor(), *officer, false);
    level_attach_officer_at(floor, *officer, place);
    officer->stand_on(floor);
    if (trade) level_seat_officer(floor, *officer, place);
}

/// Fills the work floors place by place. A fifth of the officers stays at home in any case.
void add_officers(int count) {
    constexpr int most_places = 8;
    // The division rounds down: 80 officers give 64 workers, 12 give 10, and 4 give 4.
    const int workers = count - count / 5;
    // Places are the outer loop, so each work floor with room gets its first officer before one
    // gets a second.
    for (int place = 0; place < most_places; ++place) {
        for (const Ref<BunkerLevel>& floor : levels()) {
            const bool has_room = floor->build_finished && floor->kind().work != Work::none &&
                                  place < level_get_max_officer_capacity(*floor);
            if (has_room && officers_all_count() < workers) add_worker(*floor, place);
        }
    }
    constexpr std::array idlers{OfficerArea::agent_loki, OfficerArea::tank,       OfficerArea::agent_strength,
                                OfficerArea::food,       OfficerArea::research_1, OfficerArea::agent_bunker,
                                OfficerArea::fighter,    OfficerArea::agent_dumb};
    // The condition does the work: it adds one resident a turn, and ends at the count or when
    // add_resident finds no bed. Areas repeat after eight, so 16 idlers take two rounds.
    for (std::size_t turn = 0; officers_all_count() < count && add_resident(idlers[turn % idlers.size()]);) ++turn;
}

void start_jobs() {
    int turn = 0;
    for (const Ref<BunkerLevel>& floor : levels()) {
        if (floor->kind().work == Work::training) {
            if (const BunkerOfficer* pupil = level_get_officer_at(*floor, 0)) {
                if (const EducationRow* course = course_on_offer(*pupil, 1))
                    level_educate(*floor, 1, course->education_id);
            }
        } else if (floor->kind().work != Work::none) {
            for (const JobOffer& offer : job_offers(*floor)) {
                // The counter runs on across floors and gives 1, 2, 0, 1 and so on, which spreads
                // the three states evenly. An offer that is skipped still uses up its turn.
                const auto wanted = static_cast<SlotState>(++turn % 3);
                // start_job stands last because it acts: an idle or exhausted slot must not be
                // started. A ready slot is started too, and then finished below.
                if (wanted == SlotState::idle || offer.exhausted || !start_job(*floor, offer)) continue;
                if (wanted == SlotState::ready) slot_finish(*floor, offer.slot);
            }
        }
    }
}

void restart_into_bunker(HeadlessGame& player) {
    // Saved first, so that the restarted game finds what was staged.
    save();
    player.restart();
    if (!enter_bunker(player)) throw std::runtime_error("the staged game does not reach the bunker");
}

} // namespace

void stage_game(HeadlessGame& player, const Staging& staging) {
    player.run_until([] { return globals().loaded; });
    set_progress(staging);
    restart_into_bunker(player);
    set_balance(working_capital, working_capital);
    build_floors(staging);
    add_officers(staging.officers);
    fill_stores(staging);
    start_jobs();
    set_balance(staging.coins, staging.premium);
    restart_into_bunker(player);
}

bool enter_bunker(HeadlessGame& player) {
    if (!player.run_until([] { return globals().loaded; })) return false;
    // The tap needs an OsObserver to exist, so the game gets to run on after loading.
    player.frames();
    player.tap(*first<OsObserver>());
    return player.run_until([] { return globals().initialized_bunker; });
}

void stage_battle(HeadlessGame& player, int mission_id, int wave_size) {
    room_transition(TransitionName::map);
    player.frames();
    // Set between the two transitions, so that the mission is known before the game moves on from
    // the map.
    globals().mission_id = mission_id;
    room_transition(TransitionName::next);
    player.frames();
    InitMission& mission = *first<InitMission>();
    const auto step_up = [&mission](auto choice) {
        // The check stops a unit at what the plan allows: with a wave size of 3 and a single step
        // possible, it goes up once.
        if (mission.plan.can_step(choice, StepDirection::right)) mission.plan.step(choice, StepDirection::right);
    };
    for (const UnitName unit : every<UnitName>) {
        // Rockets are left out of the waves; the towers get theirs below, one step each.
        for (int size = 0; size < wave_size && type_of(unit) != UnitType::rocket; ++size) step_up(unit);
    }
    for (const TowerSlot tower : every<TowerSlot>) step_up(tower);
    mission.launch({});
    player.frames(2);
}

} // namespace garrison
