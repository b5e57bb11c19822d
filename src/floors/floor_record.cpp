/*
 * Turns floors into key-value maps for the save file and back. Writing goes from the list of
 * records through one map per floor to the single slots. Reading goes the same way, but first
 * builds an empty floor of the right kind, so that places and slots exist before stored values
 * fill them. Training floors keep their slots as a list of pupils, the other kinds as numbered
 * keys. An entry that yields no floor stays as an empty result until read_floor_records drops it.
 */
#include "floors/floor_record.h"

#include "engine/log.h"
#include "engine/platform.h"
#include "floors/slots/espionage.h"
#include "foundation/tables/tables.h"
#include "foundation/text/conversions.h"
#include "foundation/text/strings.h"

#include <algorithm>

namespace garrison {
namespace {

constexpr std::string_view floors_file = "buildings.dat";

std::string slot_key(int slot, std::string_view field) { return string_append("process_", slot, "_", field); }
std::string agent_key(int slot, std::string_view field) { return string_append("espionage_", slot, "_", field); }
std::string teacher_key(int position) { return string_append("teacher_", position); }
// Ids count from 0 while slots count from 1: slot 1 is pupil_0. Saving and loading both go through
// here, so the two stay matched.
std::string pupil_id(int slot) { return string_append("pupil_", slot - 1); }

int read_count(const ValueMap& stored, std::string_view key) { return std::max(0, read_int(stored, key)); }

void save_slot(ValueMap& stored, int number, const WorkSlot& slot) {
    stored[slot_key(number, "timestamp")] = slot.timestamp.days;
    stored[slot_key(number, "name")] = slot.name;
    stored[slot_key(number, "category")] = slot.category;
    stored[slot_key(number, "time")] = slot.time;
    stored[slot_key(number, "time_remaining")] = slot.time_remaining;
    stored[slot_key(number, "state")] = spelling(slot.state);
}

void save_agent(ValueMap& stored, int number, const WorkSlot& slot) {
    // The job's id is kept as text, as the dialog hands it over; on loading it is looked up again from the job's name.
    const std::optional<int> id = level_spy_get_id(slot.name);
    stored[agent_key(number, "id")] = id ? std::to_string(*id) : std::string();
    stored[agent_key(number, "officer")] = slot.officer;
}

// The keys differ from the slot's own field names: "name" holds the officer and "education_name"
// the slot's name. The state is not written.
ValueMap save_pupil(int number, const WorkSlot& slot, int floor_number) {
    return {{"id", pupil_id(number)},
            {"name", slot.officer},
            {"education_name", slot.name},
            // A course keeps its level as the table's text, an empty place the number 0.
            {"education_level", slot.officer.empty() ? Value(0) : Value(std::to_string(slot.education_level))},
            {"time", slot.time},
            {"time_remaining", slot.time_remaining},
            {"timestamp", slot.timestamp.days},
            {"category", slot.category.empty() ? "education" : slot.category},
            {"teacher", slot.teacher},
            {"level_index", floor_number}};
}

void save_class(ValueMap& stored, const FloorRecord& floor, int floor_number) {
    ValueList pupils;
    for (int number = 1; number <= floor.kind().slots; ++number) {
        pupils.emplace_back(save_pupil(number, floor.slot(number), floor_number));
    }
    stored["pupils"] = std::move(pupils);
    for (const int position : {0, 1}) stored[teacher_key(position)] = floor.teachers.at(position);
}

/// Reads the clock of a slot from the keys that begin with `prefix`.
void load_times(WorkSlot& slot, const ValueMap& stored, const std::string& prefix) {
    slot.timestamp = read_time(stored, prefix + "timestamp", now());
    slot.time = std::max(0.0, read_number(stored, prefix + "time"));
    slot.time_remaining = read_count(stored, prefix + "time_remaining");
}

WorkSlot load_slot(const ValueMap& stored, int number) {
    WorkSlot slot;
    // The empty field leaves just the prefix, "process_2_" for slot 2, to which load_times adds
    // its own key names.
    load_times(slot, stored, slot_key(number, ""));
    slot.name = read_text(stored, slot_key(number, "name"));
    // A slot without a job name is free: it returns with its clock read and the rest at the
    // defaults, whatever state was stored.
    if (slot.name.empty()) return slot;
    // Anything but a clear ready counts as processing, so an unreadable state leaves the job
    // running.
    const bool ready = read_word<SlotState>(stored, slot_key(number, "state")) == SlotState::ready;
    slot.state = ready ? SlotState::ready : SlotState::processing;
    slot.category = read_text(stored, slot_key(number, "category"));
    slot.officer = read_text(stored, agent_key(number, "officer"));
    return slot;
}

WorkSlot load_pupil(const ValueMap& stored) {
    WorkSlot slot;
    load_times(slot, stored, "");
    slot.officer = read_text(stored, "name");
    // Here the officer decides whether the place is taken, where load_slot goes by the job's name.
    if (slot.officer.empty()) return slot;
    // No state is saved for a pupil, so a taken place comes back as processing.
    slot.state = SlotState::processing;
    slot.name = read_text(stored, "education_name");
    slot.category = read_text(stored, "category");
    slot.teacher = read_text(stored, "teacher");
    slot.education_level = read_count(stored, "education_level");
    return slot;
}

// The span looks into the stored map and owns nothing, so the map must outlive it. A missing key
// and a value that is no list both give an empty span, so loops over it do not run.
std::span<const Value> read_list(const ValueMap& stored, std::string_view key) {
    const Value* value = find_value(stored, key);
    if (!value || !value->list()) return {};
    return *value->list();
}

void load_class(FloorRecord& floor, const ValueMap& stored) {
    for (const int position : {0, 1}) floor.teachers.at(position) = read_text(stored, teacher_key(position));
    for (const Value& pupil : read_list(stored, "pupils")) {
        if (!pupil.map()) continue;
        // Pupils are matched by id, not by their order in the list. An unknown id fills no slot,
        // and of two entries with the same id the later one stays.
        for (int number = 1; number <= floor.kind().slots; ++number) {
            if (read_text(*pupil.map(), "id") == pupil_id(number)) floor.slot(number) = load_pupil(*pupil.map());
        }
    }
}

void load_places(FloorRecord& floor, const ValueMap& stored) {
    const std::span<const Value> names = read_list(stored, "officers");
    // Only ever grows: a kind with 4 places and 6 saved names ends with 6 entries, while 2 saved
    // names leave the last two places free.
    floor.officers.resize(std::max(floor.officers.size(), names.size()));
    for (std::size_t place = 0; place < names.size(); ++place) {
        if (const std::string* name = names[place].text()) floor.officers[place] = *name;
    }
}

} // namespace

// kind() reads building_identifier, so that member must be initialised before officers and slots.
// Members are initialised in the order of their declaration, so moving the field below those two
// in the struct would break this.
FloorRecord::FloorRecord(int building_id, BuildingIdentifier identifier, int second_id)
    : building_id(building_id), building_identifier(identifier), second_id(second_id), build_timestamp(now()),
      officers(kind().places), slots(kind().slots) {
    for (WorkSlot& slot : slots) slot.clear();
}

ValueMap level_save(const FloorRecord& floor, int floor_number) {
    const FloorKind& kind = floor.kind();
    // Existing saves spell the category's key this way.
    ValueMap stored{{"build_finished", floor.build_finished},
                    {"building_id", floor.building_id},
                    {"building_identifier", spelling(floor.building_identifier)},
                    {"building_categeory", spelling(kind.category)},
                    {"build_time", floor.build_time},
                    {"build_timestamp", floor.build_timestamp.days},
                    {"max_capacity", kind.places},
                    {"officers", ValueList(floor.officers.begin(), floor.officers.end())}};
    const bool living = kind.category == FloorCategory::appartement;
    if (living || kind.category == FloorCategory::storage) stored["second_id"] = floor.second_id;
    if (living) stored["rent_collected"] = floor.rent_collected;
    if (kind.work == Work::training) {
        save_class(stored, floor, floor_number);
        return stored;
    }
    for (int number = 1; number <= kind.slots; ++number) {
        save_slot(stored, number, floor.slot(number));
        if (kind.work == Work::espionage) save_agent(stored, number, floor.slot(number));
    }
    return stored;
}

std::optional<FloorRecord> level_load(const ValueMap& stored) {
    // A missing id and any below -1 become the lobby's id, so such an entry loads as a lobby: a
    // stored -5 turns into -1.
    const int building_id = std::max(lobby_building_id, read_int(stored, "building_id", lobby_building_id));
    const std::optional<BuildingIdentifier> identifier = identifier_of_building(building_id);
    if (!identifier) return std::nullopt;

    // The constructor sizes officers and slots for the kind; the loaders below index into them, so
    // it has to come first.
    FloorRecord floor(building_id, *identifier, read_count(stored, "second_id"));
    floor.build_finished = read_flag(stored, "build_finished", true);
    floor.build_time = read_count(stored, "build_time");
    floor.build_timestamp = read_time(stored, "build_timestamp", now());
    floor.rent_collected = read_count(stored, "rent_collected");
    load_places(floor, stored);
    if (floor.kind().work == Work::training) {
        load_class(floor, stored);
    } else {
        for (int number = 1; number <= floor.kind().slots; ++number) floor.slot(number) = load_slot(stored, number);
    }
    return floor;
}

std::optional<BuildingIdentifier> identifier_of_building(int building_id) {
    if (building_id <= 0) return BuildingIdentifier::lobby;
    if (const FloorPriceRow* row = tables().floor_prices.find(&FloorPriceRow::building_id, building_id)) {
        return row->building_identifier;
    }
    _log("Found no Building with ID = ", building_id);
    return std::nullopt;
}

std::vector<std::optional<FloorRecord>> read_stored_floors() {
    const ValueMap file = platform().saves.read(floors_file).value_or(ValueMap{});
    std::vector<std::optional<FloorRecord>> floors;
    // The file is a map with the keys "0", "1" and so on, and its size sets how far to count. With
    // three entries under 0, 1 and 3, number 2 yields nothing and key 3 is not read.
    for (std::size_t number = 0; number < file.size(); ++number) {
        const Value* entry = find_value(file, std::to_string(number));
        // This only logs: a floor without its officers is still loaded, with its places free.
        if (entry && entry->map() && !find_value(*entry->map(), "officers")) {
            _log("unable to find officers map for level ", number, " with building identifier '",
                 read_text(*entry->map(), "building_identifier"), "'!");
        }
        floors.push_back(entry && entry->map() ? level_load(*entry->map()) : std::nullopt);
    }
    return floors;
}

std::vector<FloorRecord> read_floor_records() {
    std::vector<FloorRecord> floors;
    // Dropping a floor moves the ones after it up, so a position here need not equal the number in
    // the file.
    for (std::optional<FloorRecord>& floor : read_stored_floors()) {
        if (floor) floors.push_back(std::move(*floor));
    }
    return floors;
}

void write_floor_records(const std::vector<FloorRecord>& floors) {
    ValueMap file;
    int number = 0;
    for (const FloorRecord& floor : floors) {
        // Numbers are given afresh from 0 in list order, so the keys have no gaps, which
        // read_stored_floors relies on.
        file[std::to_string(number)] = level_save(floor, number);
        ++number;
    }
    platform().saves.write(floors_file, std::move(file));
}

} // namespace garrison
