/*
 * Runs agents' courses in a floor's slots and looks courses up by name. level_spy() fills the
 * slot, sends the agent to work and then has the slot processed and saved; level_spy_harvest()
 * undoes both sides.
 */
#include "floors/slots/espionage.h"

#include "floors/bunker_level.h"
#include "floors/slots/slots.h"
#include "floors/slots/training.h"
#include "foundation/tables/tables.h"
#include "officers/bunker_officer.h"
#include "officers/jobs.h"
#include "officers/staff.h"

namespace garrison {
namespace {

const EducationRow* first_course(std::string_view name) {
    return tables().education.find(&EducationRow::education_name, name);
}

} // namespace

bool level_spy(BunkerLevel& floor, int slot, int education_id) {
    BunkerOfficer* agent = level_fill_course(floor, slot, education_id);
    // A refusal leaves before the agent is set to work or the slot is processed.
    if (!agent) return false;
    officer_spy(*agent, education_id);
    level_slot_started(floor);
    return true;
}

void level_spy_harvest(BunkerLevel& floor, int slot) {
    // The officer is read from the slot before it is cleared. Without an agent the slot is still
    // freed.
    if (BunkerOfficer* agent = officer_find(floor.slot(slot).officer)) officer_finish_spy(*agent);
    floor.slot(slot).clear();
}

int level_espionage_coins_finish(const BunkerLevel& floor, int slot) {
    const EducationRow* row = first_course(floor.slot(slot).name);
    return row ? row->coins_finish : 0;
}

std::optional<int> level_spy_get_id(std::string_view name) {
    const EducationRow* row = first_course(name);
    return row ? std::optional(row->education_id) : std::nullopt;
}

} // namespace garrison
