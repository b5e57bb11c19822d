#pragma once

#include "engine/date_time.h"
#include "engine/value.h"
#include "floors/floor_number.h"
#include "officers/officer_kind.h"

#include <vector>

namespace garrison {

enum class OfficerAnimationState {
    create,
    wait_for_lift,
    walk_to_lift,
    stay_in_lift,
    enter_level,
    breath,
    walk_in_level,
    dismissed
};
template <>
inline constexpr auto spellings<OfficerAnimationState> = spelled_up_to<OfficerAnimationState::dismissed>(
    "create", "wait_for_lift", "walk_to_lift", "stay_in_lift", "enter_level", "breath", "walk_in_level", "dismissed");

/// All that is saved of an officer.
struct OfficerRecord {
    OfficerOccupation occupation() const { return occupation_of(area); }
    bool is_teacher() const { return occupation() == OfficerOccupation::education; }
    bool has_home() const { return living_floor != no_floor; }
    /// Has never stood on a floor.
    bool is_newcomer() const { return current_floor == no_floor && old_floor == no_floor && !has_home(); }

    bool operator==(const OfficerRecord&) const = default;

    std::string name; ///< "officer_" and a number that is never used again. Players see `officer_find_name`.
    OfficerArea area = OfficerArea::tank;
    std::array<int, 4> specifications{}; ///< Training levels: one for each unit grade or research slot, or the trade's.

    int current_floor = no_floor; ///< None while it walks in or rides the lift.
    int old_floor = no_floor;     ///< Where it last stood.
    int living_floor = no_floor;
    std::optional<int> assigned_to_slot; ///< The place on its floor in which it serves a work slot.
    OfficerAnimationState animation_state = OfficerAnimationState::create;
    bool is_dismissed = false;

    bool is_available = true; ///< Neither producing nor researching.
    std::string produce;
    std::string research;
    bool is_learning = false;
    std::optional<int> learning_id; ///< The course's row.

    DateTime rent_next;
    bool rent_paid = false; ///< Its rent lies on its floor, uncollected.
};

/// The sum of its training levels.
int officer_get_level(const OfficerRecord& officer);

/// The first name that players see.
std::string officer_find_name(const OfficerRecord& officer);

/// Follows a reordering of the floors. `new_numbers` is indexed by the old ones; `no_floor` marks a floor that is gone.
void officer_renumber_floors(OfficerRecord& officer, const std::vector<int>& new_numbers);

void _log_officer(const OfficerRecord& officer);

ValueMap officer_save(const OfficerRecord& officer);

/// Nothing for a record without a name. Missing and absurd values are made sound.
std::optional<OfficerRecord> officer_load(const ValueMap& stored);

/// The officers file; empty without one.
std::vector<OfficerRecord> read_officer_records();
void write_officer_records(const std::vector<OfficerRecord>& officers);

/// The names of the saved officers who stand or live on a floor.
std::vector<std::string> level_find_officers(int floor_number);

} // namespace garrison
