#pragma once

#include "engine/value.h"
#include "floors/floor_kind.h"
#include "floors/slots/work_slot.h"

#include <array>
#include <vector>

namespace garrison {

/// The lobby has no row in the floor tables.
inline constexpr int lobby_building_id = -1;

/// All that is saved of a floor.
struct FloorRecord {
    FloorRecord() = default;
    /// A finished, empty floor.
    FloorRecord(int building_id, BuildingIdentifier identifier, int second_id);

    const FloorKind& kind() const { return floor_kind(building_identifier); }
    FloorCategory building_category() const { return kind().category; }
    int max_officer_capacity() const { return kind().places; }

    /// Slots count from 1 to `kind().slots`. On a training floor, slot n is the course of the pupil in place n - 1.
    WorkSlot& slot(int number) { return slots.at(number - 1); }
    const WorkSlot& slot(int number) const { return slots.at(number - 1); }

    bool operator==(const FloorRecord&) const = default;

    int building_id = lobby_building_id;
    BuildingIdentifier building_identifier = BuildingIdentifier::lobby;
    int second_id = 0; ///< The stage of a storage floor.
    bool build_finished = true;
    int build_time = 0;
    DateTime build_timestamp;            ///< When the construction ends.
    std::vector<std::string> officers;   ///< One name for each place; empty for a free one.
    int rent_collected = 0;              ///< Coins that wait on a living floor.
    std::array<std::string, 2> teachers; ///< Teacher t trains the places 2t and 2t + 1. The second has to be hired.
    std::vector<WorkSlot> slots;
};

ValueMap level_save(const FloorRecord& floor, int floor_number);

/// Nothing for a building id that the floor tables do not know. Missing and absurd values are made sound.
std::optional<FloorRecord> level_load(const ValueMap& stored);

/// The kind that the floor tables give a building id.
std::optional<BuildingIdentifier> identifier_of_building(int building_id);

/// The floors file from the top down, with nothing in place of a floor that cannot be loaded.
std::vector<std::optional<FloorRecord>> read_stored_floors();
/// The floors of the file that can be loaded.
std::vector<FloorRecord> read_floor_records();
void write_floor_records(const std::vector<FloorRecord>& floors);

} // namespace garrison
