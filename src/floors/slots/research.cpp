/*
 * Runs research jobs and keeps the levels they reach in the save's research section.
 * level_research() finds the table row, starts the slot with a time that depends on its officers
 * and puts them to work; level_research_harvest() raises the stored level and frees them. Supply
 * research is stored under its resource and unit research under the unit, so reading and writing
 * both go through level_key().
 */
#include "floors/slots/research.h"

#include "engine/log.h"
#include "floors/bunker_level.h"
#include "floors/slots/items.h"
#include "floors/slots/slots.h"
#include "foundation/ports/dialog_port.h"
#include "foundation/ports/progress_port.h"
#include "foundation/saves/statistics.h"
#include "foundation/tables/tables.h"
#include "foundation/text/conversions.h"
#include "foundation/text/strings.h"
#include "officers/bunker_officer.h"
#include "officers/jobs.h"
#include "officers/places.h"
#include "officers/staff.h"

#include <algorithm>

namespace garrison {
namespace {

// The clamp keeps a stored value outside 0 to max_research_level from reaching the lookups that
// use it as a level or an index.
int stored_level(const SaveKey& line) { return std::clamp(io_int(Section::research, line), 0, max_research_level); }

/// Supply research raises its resource's level, unit research the unit's.
const std::string& level_key(const WorkSlot& slot) { return is_supply(slot.category) ? slot.category : slot.name; }

const ResearchRow* research_row(int upgrade_id) { return tables().research.find(&ResearchRow::upgrade_id, upgrade_id); }

std::vector<BunkerOfficer*> researchers(const BunkerLevel& floor, int slot) {
    std::vector<BunkerOfficer*> officers = level_officers_at_slot(floor, slot);
    // The officer returned by officer_active() does not count. The time and the assignment both
    // use this list, so they agree on who works.
    std::erase(officers, officer_active());
    return officers;
}

/// Fills the slot and puts its officers to work.
void level_research_unit(BunkerLevel& floor, int slot, const ResearchRow& row) {
    WorkSlot& job = floor.slot(slot);
    job.start(row.research_name, research_time(floor, slot, row.upgrade_id));
    job.category = row.research_type;
    for (BunkerOfficer* officer : researchers(floor, slot)) officer_research(*officer, job.name);
}

} // namespace

int research_level(UnitName unit) { return stored_level(unit); }
int research_level(SupplyResource resource) { return stored_level(resource); }
// Not capped: at stored level 10 this gives 11, and the harvest limits it.
int research_level_next(const WorkSlot& slot) { return stored_level(level_key(slot)) + 1; }

bool level_is_researching(const BunkerLevel& floor, int slot) { return floor.slot(slot).state != SlotState::idle; }

int research_time(const BunkerLevel& floor, int slot, int upgrade_id) {
    // Indexed by the number of researchers: a row of 600 seconds takes 1200 with one, 600 with two
    // and 0 with none. More than two would make at() throw.
    constexpr std::array pace_by_crew{0, 2, 1};
    const ResearchRow* row = research_row(upgrade_id);
    if (!row) _log("research_time: couldn't find research map with id: ", upgrade_id);
    return row ? round_to_int(row->research_time * pace_by_crew.at(researchers(floor, slot).size())) : 0;
}

void level_research(BunkerLevel& floor, int slot, int upgrade_id) {
    const ResearchRow* row = research_row(upgrade_id);
    if (!row) {
        _log("level_research_unit: couldn't find research map with id ", upgrade_id);
        return;
    }
    level_research_unit(floor, slot, *row);
    level_slot_started(floor);
}

void level_research_harvest(BunkerLevel& floor, int slot) {
    // A copy, because the name and category are needed below, after the slot has been cleared.
    const WorkSlot job = floor.slot(slot);
    floor.slot(slot).clear();
    // Level 3 becomes 4, while level 10 stays at 10.
    const int level = std::min(research_level_next(job), max_research_level);
    io_set(Section::research, level_key(job), level);
    for (BunkerOfficer* officer : level_officers(floor)) {
        // Matched by research name, so officers of the floor busy with something else keep
        // working.
        if (officer->research == job.name) officer_finish_research(*officer);
    }
    // The floor's last slot is counted under its category, the others under the name of what was
    // researched.
    stats_add(slot == floor.kind().slots ? job.category : job.name);
    achievement_add(AchievementType::research_objects);
    quest_add_amount(QuestCommand::research, string_append(job.name, "_", level));
    refresh_storage_tabs();
}

ResearchCategory research_category(std::string_view name) {
    // Whatever is not a unit name counts as supply, also an unknown name.
    return is_unit(name) ? ResearchCategory::unit : ResearchCategory::supply;
}

int research_coins_finish(std::string_view name, int level) {
    const Table<ResearchRow>& rows = tables().research;
    // A unit's rows are told apart by level. For supplies the name alone decides and the level is
    // ignored.
    const ResearchRow* row = research_category(name) == ResearchCategory::unit
                                 ? rows.find(&ResearchRow::research_name, name, &ResearchRow::upgrade_level, level)
                                 : rows.find(&ResearchRow::research_name, name);
    return row ? row->coins_finish : 0;
}

std::string level_research_find_name_by_category(SupplyResource resource) {
    const ResearchRow* row = tables().research.find(&ResearchRow::research_type, spelling(resource),
                                                    &ResearchRow::upgrade_level, research_level(resource));
    return row ? row->research_name : std::string();
}

std::string level_supply_find_name_by_category(SupplyResource resource) {
    const auto producers = tables().production.where(&ProductionRow::item_type, std::string_view("producer"),
                                                     &ProductionRow::item_category, resource);
    // The level serves as an index into the producers in table order: level 0 names the first, and
    // with three producers level 3 already gives an empty name.
    const int level = research_level(resource);
    return level < std::ssize(producers) ? producers[level]->item_name : std::string();
}

} // namespace garrison
