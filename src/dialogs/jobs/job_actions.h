#pragma once

#include "dialogs/jobs/job_offer.h"
#include "foundation/layout.h"
#include "officers/places.h"

// What the player can do with a job offer, with or without its dialog. For finishing and collecting see payment.h.

namespace garrison {

class BunkerOfficer;

bool slot_is_staffed(const BunkerLevel& floor, int slot);
/// The floor's officers who wait for a work slot, longest first.
std::vector<BunkerOfficer*> slot_candidates(const BunkerLevel& floor);

/// The seconds that the job would take with the officers who are seated now.
double job_duration(const BunkerLevel& floor, const JobOffer& offer);

/// Gives a candidate one of the slot's places; it joins a running job at once. False when the place is taken.
bool seat_officer(BunkerLevel& floor, const JobOffer& offer, BunkerOfficer& officer, int place);

/// Pays and starts the job in its free, staffed slot. False when that cannot be done: the player is then told of
/// missing money, level with `row_y`, or of missing supplies.
bool start_job(BunkerLevel& floor, const JobOffer& offer, double row_y = view_centre().y);

} // namespace garrison
