#pragma once

#include "officers/officer_kind.h"

#include <string>

namespace garrison {

class BunkerLevel;
class BunkerOfficer;
struct EducationRow;
struct OfficerRecord;

// Training floors. A production officer has three courses, one for each grade of its unit; a supply officer has its
// trade. Courses and pupils count from 1, and pupil n stands in place n - 1.

inline constexpr int max_course_level = 10;

/// Null when the table lacks it.
const EducationRow* education_row(int education_id);
const EducationRow* education_row(std::string_view name, int level);

std::string_view trade_of(SupplyResource resource);
/// The officer's unit type or trade; empty when it has no course.
std::string education_get_category(const OfficerRecord& officer);
int education_get_level(const OfficerRecord& officer, int course);
int education_get_level_next(const OfficerRecord& officer, int course);
bool education_has_reached_max_level(const OfficerRecord& officer, int course);
/// The row that leads to the officer's next level in a course, or null.
const EducationRow* education_get_map(const OfficerRecord& officer, int course);

/// The premium that finishes a whole course at once; 0 when the table lacks it.
int education_coins_finish(std::string_view name, int level);
/// The experience that a course gives: a unit's course at that level, any other at any level. Education rows carry no
/// harvest_xp, so there is none. Nothing calls it.
std::optional<int> education_xp(std::string_view name, int level);

/// Puts a course into a slot of a training or espionage floor and returns the officer who takes it. Null when refused.
BunkerOfficer* level_fill_course(BunkerLevel& floor, int slot, int education_id);

/// Starts a pupil's course with the teacher of its place. False when refused; otherwise the caller pays.
bool level_educate(BunkerLevel& floor, int pupil, int education_id);

void level_education_harvest(BunkerLevel& floor, int pupil);

/// Makes the floor's first (0) or second (1) teacher, who lives there.
BunkerOfficer& level_add_teacher(BunkerLevel& floor, int position, OfficerArea area);

/// How many pupils its teachers can take.
int level_pupil_capacity(const BunkerLevel& floor);

} // namespace garrison
