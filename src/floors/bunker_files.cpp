/*
 * Turns saved records into the live floors and officers, and back. Officers come first, because
 * loading the floors looks them up by name and rewrites the floor numbers they hold. The floors
 * then load in passes: all are stacked, the officers are renumbered, and only then is each floor
 * checked and ticked.
 */
#include "floors/bunker_files.h"

#include "engine/log.h"
#include "floors/bunker_level.h"
#include "floors/floor_stack.h"
#include "floors/slots/training.h"
#include "officers/bunker_officer.h"
#include "officers/places.h"
#include "officers/staff.h"

namespace garrison {
namespace {

constexpr int storage_building_id = 1;
constexpr int first_living_building_id = 2;

void create_new_bunker() {
    for (const int building_id : {lobby_building_id, storage_building_id, first_living_building_id}) {
        if (const auto identifier = identifier_of_building(building_id)) create_level({building_id, *identifier, 1});
    }
}

/// Returns the number that each stored floor has now.
std::vector<int> create_stored_floors() {
    // Indexed by the stored position. If stored floor 2 of 0 to 3 cannot be read, the result is 0,
    // 1, `no_floor`, 2, and the officers of stored floor 3 move to floor 2.
    std::vector<int> numbers;
    for (std::optional<FloorRecord>& record : read_stored_floors()) {
        // Arrivals depend on the lobby, so a damaged one is replaced.
        if (!record && numbers.empty()) record.emplace(lobby_building_id, BuildingIdentifier::lobby, 0);
        numbers.push_back(record ? create_level(std::move(*record)).my_floor_number : no_floor);
    }
    return numbers;
}

// Ties each named teacher to this floor and clears the name of one who is gone or no longer
// teaches. The check of place 0 comes after the loop, so a teacher lost from there is replaced at
// once, while other places stay empty.
void check_teachers(BunkerLevel& floor) {
    for (std::string& name : floor.teachers) {
        BunkerOfficer* teacher = officer_find(name);
        if (teacher && teacher->is_teacher()) {
            teacher->current_floor = teacher->living_floor = floor.my_floor_number;
        } else {
            name.clear();
        }
    }
    if (floor.teachers[0].empty()) level_add_teacher(floor, 0, OfficerArea::weapen);
}

void level_init_after_load(BunkerLevel& floor) {
    level_check_places(floor);
    if (floor.kind().work == Work::training) check_teachers(floor);
    floor.tick();
    _log("-> loaded level: ", spelling(floor.building_identifier), " build_finished = ", floor.build_finished,
         " build_time_remaining = ", floor.build_time_remaining());
}

} // namespace

void officers_load() {
    staff() = {};
    for (OfficerRecord& record : read_officer_records()) {
        // Of two records with the same name the first one is kept, as names are the key by which
        // floors refer to officers.
        if (!officer_find(record.name)) officer_create(std::move(record));
    }
}

void levels_load() {
    const std::vector<int> numbers = create_stored_floors();
    // A stored first entry yields a floor even when damaged, so a new bunker is made only if
    // nothing was stored.
    if (levels().empty()) create_new_bunker();
    for (const auto& [name, officer] : staff().all_officers) officer_renumber_floors(*officer, numbers);
    // Must follow the renumbering: a tick can finish a construction, which calls `save` in the
    // middle of this loop.
    for (const Ref<BunkerLevel>& floor : levels()) level_init_after_load(*floor);
}

void officers_save() {
    std::vector<OfficerRecord> records;
    for (const auto& [name, officer] : staff().all_officers) {
        if (officer) records.push_back(*officer);
    }
    write_officer_records(records);
}

void levels_save() {
    std::vector<FloorRecord> records;
    // Copies just the FloorRecord part of the floor. The floor number is not in it and follows
    // from the order of the records, so that order must be kept.
    for (const Ref<BunkerLevel>& floor : levels()) records.push_back(*floor);
    write_floor_records(records);
}

} // namespace garrison
