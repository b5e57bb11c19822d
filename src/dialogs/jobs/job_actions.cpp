/*
 * Carries out what a player does with a job offer: listing candidates, seating an officer and
 * starting the job. `start_job` checks the slot, the offer, the staff and the supplies in turn,
 * then lets `purchase` run `begin_work` and take the price. The kind of work on the floor decides
 * which slot function is called.
 */
#include "dialogs/jobs/job_actions.h"

#include "dialogs/frame/payment.h"
#include "floors/bunker_level.h"
#include "floors/slots/espionage.h"
#include "floors/slots/production.h"
#include "floors/slots/research.h"
#include "floors/supplies.h"
#include "foundation/modals/popup.h"
#include "foundation/text/lang.h"
#include "officers/bunker_officer.h"
#include "officers/jobs.h"
#include "officers/places.h"
#include "officers/staff.h"

namespace garrison {
namespace {

/// Only the units of the lanes do: neither rockets nor the supplies themselves.
bool needs_supplies(const BunkerLevel& floor) {
    return floor.kind().work == Work::production && floor.building_identifier != BuildingIdentifier::rocket_floor;
}

bool begin_work(BunkerLevel& floor, const JobOffer& offer) {
    const Work work = floor.kind().work;
    // Only espionage can refuse at this point. Its result travels back through `purchase`, which
    // then takes no money; the other kinds report success.
    if (work == Work::espionage) return level_spy(floor, offer.slot, offer.id);
    if (work == Work::research) {
        level_research(floor, offer.slot, offer.id);
    } else {
        level_produce(floor, offer.name, offer.slot);
        play_sound(work == Work::supply ? SoundId::supply_start : SoundId::production_start, 2);
    }
    return true;
}

void join_running_job(const BunkerLevel& floor, int slot, BunkerOfficer& officer) {
    const WorkSlot& job = floor.slot(slot);
    // An idle or finished slot has no job to join, so the officer just sits down.
    if (job.state != SlotState::processing) return;
    if (floor.kind().work == Work::research) {
        officer_research(officer, job.name);
    } else {
        officer_produce(officer, job.name);
    }
}

} // namespace

bool slot_is_staffed(const BunkerLevel& floor, int slot) {
    return std::ranges::any_of(slot_places(floor, slot),
                               [&](int place) { return level_get_worker_at(floor, place) != nullptr; });
}

std::vector<BunkerOfficer*> slot_candidates(const BunkerLevel& floor) {
    std::vector<BunkerOfficer*> candidates;
    for (const std::string& name : floor.officers_unassigned) {
        BunkerOfficer* officer = officer_find(name);
        // Names that find no officer are skipped, and so is the active officer.
        if (officer && officer != officer_active()) candidates.push_back(officer);
    }
    return candidates;
}

double job_duration(const BunkerLevel& floor, const JobOffer& offer) {
    switch (floor.kind().work) {
    case Work::research: return research_time(floor, offer.slot, offer.id);
    // An agent's training takes the table's time, whoever is seated.
    case Work::espionage: return offer.real_time;
    default: return item_prod_time(offer.name, offer.slot, floor);
    }
}

// The officer is seated first, because a taken place must leave the job and the save untouched.
// The job's time is then worked out again from the table's seconds in `offer.real_time`, not from
// a time that earlier officers have already changed. Espionage skips both steps, as its duration
// does not depend on officers.
bool seat_officer(BunkerLevel& floor, const JobOffer& offer, BunkerOfficer& officer, int place) {
    if (!level_seat_officer(floor, officer, place)) return false;
    if (floor.kind().work != Work::espionage) {
        join_running_job(floor, offer.slot, officer);
        level_time_recalculate(floor, offer.slot, offer.real_time);
    }
    save();
    return true;
}

bool start_job(BunkerLevel& floor, const JobOffer& offer, double row_y) {
    const bool free = item_is_available(floor, offer.slot);
    // These refusals are silent; only missing supplies or money are explained to the player.
    if (!free || !offer.available() || !slot_is_staffed(floor, offer.slot)) return false;
    if (needs_supplies(floor) && !supply_can_produce()) {
        show_hint(view_centre().y, lang("hint_supply_too_low"));
        return false;
    }
    // The lambda borrows `floor` and `offer`, which is fine because `purchase` calls it before
    // returning.
    return purchase(
        offer.price, [&] { return begin_work(floor, offer); }, row_y);
}

} // namespace garrison
