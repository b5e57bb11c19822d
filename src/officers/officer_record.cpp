/*
 * Converts officers between `OfficerRecord` and the key-value maps of the save file, and derives
 * the level and shown name from a record. Loading is forgiving: an entry without a name is
 * dropped, while other gaps are filled with defaults or a newly chosen profession. `officer_save`
 * and `officer_load` have to agree on every key they share. The file is read and written as a
 * whole list, so a change to one officer means writing all of them.
 */
#include "officers/officer_record.h"

#include "engine/log.h"
#include "engine/platform.h"
#include "foundation/saves/io.h"
#include "foundation/text/conversions.h"
#include "foundation/text/strings.h"
#include "officers/staff.h"

#include <algorithm>
#include <numeric>

namespace garrison {
namespace {

constexpr std::string_view officers_file = "officers.dat";
// Written in place of an empty optional; `read_index` turns it back into one.
constexpr int stored_none = -1;
constexpr int highest_specification = 1000;

std::string specification_key(std::size_t index) { return "s" + std::to_string(index); }

std::optional<int> read_index(const ValueMap& stored, std::string_view key) {
    const int index = read_int(stored, key, stored_none);
    // Any negative number counts as none, so a floor or slot index from the file is never below 0.
    return index >= 0 ? std::optional(index) : std::nullopt;
}

/// Nothing unless the area belongs to the occupation.
std::optional<OfficerArea> read_area(const ValueMap& stored, OfficerOccupation occupation) {
    const std::string word = read_text(stored, "area");
    // A researcher's area can be stored as its digit alone.
    for (const std::string& candidate : {word, "research_" + word}) {
        // The plain word is tried first, and the occupation settles what a digit means. "2" is the
        // spelling of `teacher_2`, so for a researcher the first try fails the occupation check
        // and "research_2" matches. For a teacher the first try already fits.
        const std::optional<OfficerArea> area = parse<OfficerArea>(candidate);
        if (area && occupation_of(*area) == occupation) return area;
    }
    return std::nullopt;
}

void load_profession(OfficerRecord& officer, const ValueMap& stored) {
    const auto occupation = read_word<OfficerOccupation>(stored, "occupation");
    const auto area = occupation ? read_area(stored, *occupation) : std::nullopt;
    if (!area) {
        _log(occupation ? "officer_load: couldn't load area" : "officer_load: couldn't load occupation");
        // A known occupation is kept and only the area is chosen anew. The return skips the stored
        // levels, as they belonged to an area that can no longer be told.
        officer.area = officer_choose_area(occupation ? *occupation : officer_choose_occupation());
        return;
    }
    officer.area = *area;
    for (std::size_t index = 0; index < officer.specifications.size(); ++index) {
        // The clamp keeps damaged values from giving negative levels or huge sums: -5 loads as 0
        // and 5000 as 1000.
        officer.specifications[index] =
            std::clamp(read_int(stored, specification_key(index)), 0, highest_specification);
    }
}

int number_in(std::string_view name) {
    // Starts at the first digit, so "officer_17" gives 17. In a name without digits the search
    // returns `npos`, which would make `substr` throw; `std::min` turns it into an empty rest.
    return round_to_int(parse_number(name.substr(std::min(name.size(), name.find_first_of("0123456789")))));
}

} // namespace

int officer_get_level(const OfficerRecord& officer) {
    // How many leading specifications count for each occupation, in enum order. A production
    // officer with 2, 1 and 0 has level 3, while a supply officer's level is its first entry
    // alone.
    constexpr EnumMap<OfficerOccupation, int> tiers{3, 1, 4, 0, 0};
    return std::accumulate(officer.specifications.begin(), officer.specifications.begin() + tiers[officer.occupation()],
                           0);
}

std::string officer_find_name(const OfficerRecord& officer) {
    const bool female = officer.occupation() == OfficerOccupation::supply;
    // At least 1, because the count is the divisor below and a missing list would otherwise mean a
    // division by zero.
    const int count = std::max(1, io_int(Section::officer_names, female ? "females" : "males"));
    // The number in the internal name picks the entry, so an officer keeps its shown name without
    // storing it. With 5 male names, number 17 reads "m2"; officers whose numbers differ by 5
    // share a name.
    return io_text(Section::officer_names, string_append(female ? "f" : "m", number_in(officer.name) % count));
}

void officer_renumber_floors(OfficerRecord& officer, const std::vector<int>& new_numbers) {
    // Has to be asked before the loop, which may clear the very floors that tell a newcomer from a
    // resident. `new_numbers` is indexed by the old number: with {0, no_floor, 1}, floor 2 becomes
    // 1 and floor 1 is lost. Numbers outside the list are lost too.
    const bool was_newcomer = officer.is_newcomer();
    for (int* number : {&officer.current_floor, &officer.old_floor, &officer.living_floor}) {
        *number = *number >= 0 && *number < std::ssize(new_numbers) ? new_numbers[*number] : no_floor;
    }
    // Whoever has lost every floor waits in the lobby and does not arrive a second time.
    if (officer.is_newcomer() && !was_newcomer) officer.old_floor = lobby_floor;
}

void _log_officer(const OfficerRecord& officer) {
    _log("Offizier: ", officer.name);
    _log("  occupation = ", spelling(officer.occupation()));
    _log("  area = ", spelling(officer.area));
    _log("  produce = ", officer.produce);
    _log("  research = ", officer.research);
    _log("  learning_id = ", officer.learning_id.value_or(stored_none));
}

ValueMap officer_save(const OfficerRecord& officer) {
    // The occupation follows from the area, but is stored as well: `read_area` needs it to check
    // the area and to read a bare digit.
    ValueMap stored{{"name", officer.name},
                    {"occupation", spelling(officer.occupation())},
                    {"area", spelling(officer.area)},
                    {"current_floor", officer.current_floor},
                    {"old_floor", officer.old_floor},
                    {"living_floor", officer.living_floor},
                    {"old_living_floor", officer.living_floor},
                    {"rent_next", officer.rent_next.days},
                    {"rent_paid", officer.rent_paid},
                    {"is_dismissed", officer.is_dismissed},
                    {"produce", officer.produce},
                    {"research", officer.research},
                    {"assigned_to_slot", officer.assigned_to_slot.value_or(stored_none)},
                    {"is_available", officer.is_available},
                    {"animation_state", spelling(officer.animation_state)},
                    {"is_learning", officer.is_learning},
                    {"learning_id", officer.learning_id.value_or(stored_none)}};
    for (std::size_t index = 0; index < officer.specifications.size(); ++index) {
        stored[specification_key(index)] = officer.specifications[index];
    }
    return stored;
}

std::optional<OfficerRecord> officer_load(const ValueMap& stored) {
    OfficerRecord officer;
    officer.name = read_text(stored, "name");
    // The name is the one value without a fallback, as it is also the key under which the officer
    // is saved.
    if (officer.name.empty()) {
        _log("officer_load: couldn't load name -> abort load and destroy officer");
        return std::nullopt;
    }
    load_profession(officer, stored);
    officer.current_floor = read_index(stored, "current_floor").value_or(no_floor);
    officer.old_floor = read_index(stored, "old_floor").value_or(no_floor);
    officer.living_floor = read_index(stored, "living_floor").value_or(no_floor);
    officer.assigned_to_slot = read_index(stored, "assigned_to_slot");
    officer.animation_state =
        read_word<OfficerAnimationState>(stored, "animation_state").value_or(OfficerAnimationState::create);
    officer.is_dismissed = read_flag(stored, "is_dismissed");
    // Defaults to true, so an entry that lacks the flag does not load as an officer busy with no
    // job.
    officer.is_available = read_flag(stored, "is_available", true);
    officer.produce = read_text(stored, "produce");
    officer.research = read_text(stored, "research");
    officer.is_learning = read_flag(stored, "is_learning");
    officer.learning_id = read_index(stored, "learning_id");
    officer.rent_next = read_time(stored, "rent_next");
    officer.rent_paid = read_flag(stored, "rent_paid");
    return officer;
}

std::vector<OfficerRecord> read_officer_records() {
    // A file that cannot be read gives an empty list, the same as a file without officers.
    const ValueMap file = platform().saves.read(officers_file).value_or(ValueMap{});
    std::vector<OfficerRecord> officers;
    for (const auto& [name, entry] : file) {
        // One bad entry is skipped with a log line and the remaining officers still load.
        if (!entry.map()) {
            _log("officer_load: given map does not exist");
        } else if (auto officer = officer_load(*entry.map())) {
            officers.push_back(std::move(*officer));
        }
    }
    return officers;
}

void write_officer_records(const std::vector<OfficerRecord>& officers) {
    ValueMap file;
    // The name is the key, so names must be unique: of two officers with the same name only the
    // later one is kept.
    for (const OfficerRecord& officer : officers) file[officer.name] = officer_save(officer);
    platform().saves.write(officers_file, std::move(file));
}

std::vector<std::string> level_find_officers(int floor_number) {
    std::vector<std::string> names;
    // Searches the saved file, not the officers on screen, so a move shows up here only once it
    // has been written. An officer that both lives and stands on the floor is listed once.
    for (const OfficerRecord& officer : read_officer_records()) {
        if (officer.current_floor == floor_number || officer.living_floor == floor_number)
            names.push_back(officer.name);
    }
    return names;
}

} // namespace garrison
