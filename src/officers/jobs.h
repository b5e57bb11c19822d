#pragma once

#include <string_view>

namespace garrison {

class BunkerOfficer;
struct OfficerRecord;

// The officer's side of the floors' work.

/// Only an available officer with a work slot takes the job.
void officer_produce(OfficerRecord& officer, std::string_view item);
void officer_research(OfficerRecord& officer, std::string_view research);
void officer_educate(OfficerRecord& officer, int education_id);
/// An agent's training is a course like any other until it ends.
inline void officer_spy(OfficerRecord& officer, int education_id) { officer_educate(officer, education_id); }

/// It keeps its work slot.
void officer_finish_production(OfficerRecord& officer);
/// It leaves its work slot.
void officer_finish_research(BunkerOfficer& officer);
/// It rises by a level in the course.
void officer_finish_education(OfficerRecord& officer);
/// It becomes a saboteur and leaves its work slot.
void officer_finish_spy(BunkerOfficer& officer);

/// Whether its training has caught up with the bunker's research, which blocks the course.
bool officer_is_up_to_date(const OfficerRecord& officer, int education_id);

} // namespace garrison
