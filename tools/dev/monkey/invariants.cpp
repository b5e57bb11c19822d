/*
 * Looks for contradictions in the running game and in its saves, and throws `BrokenInvariant` at
 * the first one it finds. `check_invariants` reads one moment of the live game, and tests the bond
 * between floors and officers from both ends: what a floor lists must agree with the officer, and
 * the officer's own record with the floor. `check_commit` compares two save sets, and
 * `StallWatch::check` remembers between calls since when a passing state has lasted.
 */
#include "dev/monkey/invariants.h"

#include "engine/runtime.h"
#include "floors/bunker_level.h"
#include "floors/economy.h"
#include "floors/floor_stack.h"
#include "floors/supplies.h"
#include "foundation/globals.h"
#include "foundation/modals/info.h"
#include "foundation/modals/modal_panel.h"
#include "foundation/saves/io.h"
#include "foundation/screens/screen.h"
#include "foundation/text/conversions.h"
#include "foundation/text/strings.h"
#include "officers/bunker_officer.h"
#include "officers/lift.h"
#include "officers/places.h"
#include "officers/staff.h"
#include "progression/ads/rating.h"

namespace garrison {
namespace {

template <class... Words>
void require(bool holds, const Words&... complaint) {
    // The message is put together only on failure, but its parts are evaluated on every call. A
    // complaint must therefore not read through a pointer that the condition has just found null,
    // which is why the checks below name a missing officer by the listed name.
    if (!holds) throw BrokenInvariant(string_append(complaint...));
}

void check_possessions() {
    require(player_coins() >= 0 && player_premium() >= 0 && player_xp() >= 0, "a balance is negative");
    for (const Section section : {Section::storage, Section::booster, Section::research}) {
        for (const auto& [key, value] : io_section(section))
            require(_real(&value) >= 0, section, " is negative: ", key);
    }
    require(io_int(Section::general, "sort_licenses") >= 0, "the sort licences are negative");
    if (const auto* supplies = first<BunkerSupplyHandler>()) {
        for (const SupplyResource resource : every<SupplyResource>)
            require(supplies->amount(resource) >= 0, resource, " is negative");
    }
}

// Decides how a floor's `officers` are read: on a home they are the residents, matched by
// `living_floor`, elsewhere those present, matched by `current_floor`.
bool is_home(const BunkerLevel& floor) { return floor.building_category() == FloorCategory::appartement; }

void check_floor(const BunkerLevel& floor) {
    const int number = floor.my_floor_number;
    // The list has an entry for each place, with an empty name for a free one: a floor for four
    // with one officer still has four entries, three of them empty.
    require(std::ssize(floor.officers) == floor.max_officer_capacity(), "a floor has the wrong number of places");
    for (const std::string& name : floor.officers) {
        if (name.empty()) continue;
        const BunkerOfficer* officer = officer_find(name);
        require(officer != nullptr, floor.building_identifier, " lists an officer who is gone: ", name);
        require(std::ranges::count(floor.officers, name) == 1, floor.building_identifier, " lists twice: ", name);
        require((is_home(floor) ? officer->living_floor : officer->current_floor) == number, floor.building_identifier,
                " lists an officer who belongs elsewhere: ", name);
    }
    for (const std::string& name : floor.officers_unassigned) {
        const BunkerOfficer* officer = officer_find(name);
        // Someone unassigned is on this floor but holds no place, so an officer who still has a
        // slot, or has moved on, must have been taken off this list.
        require(officer && officer->current_floor == number && !officer->assigned_to_slot, floor.building_identifier,
                " wrongly has as unassigned: ", name);
    }
    for (const WorkSlot& slot : floor.slots) {
        if (slot.officer.empty()) continue;
        const BunkerOfficer* pupil = officer_find(slot.officer);
        require(pupil && pupil->is_learning && pupil->current_floor == number, floor.building_identifier,
                " runs a course without its pupil ", slot.officer);
    }
}

void check_officer(const BunkerOfficer& officer) {
    // Compares addresses, not names: if two officers shared a name, the lookup could return only
    // one of them, and the other would fail here.
    require(officer_find(officer.name) == &officer, "the staff does not know ", officer.name);
    if (officer.is_teacher()) return;
    if (officer.has_home()) {
        const BunkerLevel* home = level_find(officer.living_floor);
        require(home && is_home(*home) && level_find_index(*home, officer), "no bed is kept for ", officer.name);
    }
    const BunkerLevel* floor = officer.my_floor();
    // An officer on no floor can be idle but not busy. The return also keeps the null floor from
    // the checks below.
    if (!floor) return require(!officer.is_busy(), "busy on no floor: ", officer.name);
    const std::optional<int> place = level_find_index(*floor, officer);
    // The lobby takes whoever has nowhere else to go, also when it is full.
    require(place || floor->my_floor_number == lobby_floor, floor->building_identifier, " does not list ",
            officer.name);
    // `place` is empty for someone whom a full lobby does not list, so holding any slot there is a
    // fault as well. Otherwise the two must agree: listed at index 2 but assigned to 3 fails.
    require(!officer.assigned_to_slot || officer.assigned_to_slot == place,
            "seated in another's place: ", officer.name);
    // A running slot counts as the officer's job if it makes what he produces, researches what he
    // studies, or names him as its pupil. Only the busy officer is held to this; a running slot
    // without a busy officer passes.
    const bool has_job = std::ranges::any_of(floor->slots, [&officer](const WorkSlot& slot) {
        return slot.state != SlotState::idle &&
               (slot.name == officer.produce || slot.name == officer.research || slot.officer == officer.name);
    });
    require(!officer.is_busy() || has_job, "busy without a job on ", floor->building_identifier, ": ", officer.name);
}

void check_modals() {
    require(!popup_open() || exists<ModalPanel>() || exists<Info>() || exists<Rating>(), "a popup without a panel");
    for (const ModalPanel& panel : all<ModalPanel>()) {
        // Both bounds are strict, so a panel exactly at the top or bottom edge counts as hidden.
        // That is allowed while it slides, and a fault once it rests.
        const bool shown = panel.y > view_top() && panel.y < view_top() + screen_height;
        require(shown || !panel.at_rest(), "a panel rests off the display");
    }
}

void check_actor_count() {
    constexpr int most_managers = 24;
    constexpr int most_others = 2500;
    constexpr int most_for_a_floor = 8;
    int managers = 0;
    for (const Actor& actor : all<Actor>()) managers += actor.persistent ? 1 : 0;
    require(managers <= most_managers, "persistent actors pile up: ", managers);
    // Floors and officers are taken off first, so that a large bunker does not use up the limit:
    // with 20 floors and 60 officers, 20 * 8 + 60 = 220 actors are allowed on top of the 2500. The
    // cast to a signed type lets the result fall below zero instead of wrapping.
    const int others = static_cast<int>(world().size()) - most_for_a_floor * level_count() - count<BunkerOfficer>();
    require(others <= most_others, "actors pile up: ", others);
}

const ValueMap& file_of(const SaveSet& save, std::string_view name) {
    // Static because a reference to it is returned; a file absent from the set thus reads as an
    // empty one.
    static const ValueMap missing;
    const auto file = save.find(name);
    return file == save.end() ? missing : *file->second;
}

/// All that money can buy, in words.
std::string goods_in(const SaveSet& save) {
    // The text is only compared with that of another save, never parsed. A slot's timestamp is
    // part of it, so paying to start the same work anew, or to shift its time, shows up although
    // the slot's name is unchanged.
    std::string goods;
    for (const auto& [number, stored] : file_of(save, "buildings.dat")) {
        const FloorRecord floor = level_load(*stored.map()).value();
        goods += string_append(floor.second_id, floor.build_finished ? "built" : "site", floor.teachers[1]);
        for (const WorkSlot& slot : floor.slots) goods += string_append(slot.name, slot.timestamp.unix_seconds());
    }
    for (const auto& [booster, stock] : file_of(save, "booster.dat")) goods += _string(&stock) + ' ';
    for (const char* key : {"sort_licenses", "sort_always"}) goods += read_text(file_of(save, "general.dat"), key);
    return goods;
}

/// A state that must not last.
struct Stall {
    // Also the key under which `StallWatch` keeps the start time, so each stall needs a wording of
    // its own; two alike would share and erase one another's time.
    std::string_view complaint;
    bool (*holds)();
    int seconds = 60;
};

constexpr std::array stalls{
    Stall{"a popup cannot be closed", popup_open, 180},
    Stall{"loading does not end", [] { return !globals().loaded; }},
    Stall{"the bunker is never set up",
          [] { return current_screen() == Screen::bunker && !globals().initialized_bunker; }},
    Stall{"a quest is collected for ever", [] { return globals().quest_collect; }},
    Stall{"an achievement is collected for ever", [] { return globals().achievement_collect; }},
    Stall{"a quest banner never goes", [] { return globals().quest_info && current_screen() == Screen::bunker; }, 300},
    Stall{"a video never ends", [] { return globals().ad_active; }},
    Stall{"the floors cannot be dragged",
          [] {
              // Dragging may be off during the tutorial, in another view or before the bunker is
              // set up, so none of these counts towards the stall.
              const GameGlobals& state = globals();
              return state.initialized_bunker && state.current_view == BunkerView::floors && !state.tutorial &&
                     !state.drag_bunker_enabled;
          }},
    Stall{"a called officer never reaches the lift", [] { return officer_selected() && !lift_rider(); }},
    Stall{"an introduction never ends", [] { return globals().tutorial_inbetween; }, 240},
};

} // namespace

// Does nothing until the game has loaded, and leaves floors and officers alone until the bunker is
// set up, since their lists need not agree before then.
void check_invariants() {
    if (!globals().loaded) return;
    check_possessions();
    check_modals();
    check_actor_count();
    if (!globals().initialized_bunker) return;
    for (const Ref<BunkerLevel>& floor : levels()) check_floor(*floor);
    for (const BunkerOfficer& officer : all<BunkerOfficer>()) check_officer(officer);
}

void check_commit(const SaveSet& before, const SaveSet& after) {
    const auto gain = [&](Currency currency) {
        return read_number(file_of(after, "user.dat"), spelling(currency)) -
               read_number(file_of(before, "user.dat"), spelling(currency));
    };
    // Premium spent while coins rise is an exchange, whose goods are the coins: premium -10 with
    // coins +500 is no payment here, but premium -10 with coins unchanged is, and so is any loss
    // of coins.
    const bool paid = gain(Currency::coins) < 0 || (gain(Currency::premium) < 0 && gain(Currency::coins) == 0);
    // Asks only that the goods differ, not that they grew or match the price.
    if (paid) require(goods_in(before) != goods_in(after), "a payment was saved without its goods");
}

void StallWatch::check(int frame) {
    for (const Stall& stall : stalls) {
        if (!stall.holds()) {
            since.erase(stall.complaint);
            continue;
        }
        // `try_emplace` keeps the frame at which the state was first seen, so the difference is
        // how long it has held. First seen at frame 100, it fails at frame 100 +
        // `frames(seconds)`. A single check that finds it gone erases the entry and starts the
        // count afresh, but a lapse between two checks goes unnoticed.
        require(frame - since.try_emplace(stall.complaint, frame).first->second < frames(stall.seconds),
                stall.complaint);
    }
}

} // namespace garrison
