#pragma once

#include "foundation/layout.h"
#include "foundation/vocabulary/resources.h"
#include "officers/officer_kind.h"

namespace garrison {

class BunkerLevel;
struct EducationRow;
struct OfficerRecord;

/// The next level of an officer's course (1 to 3), if the player's level has unlocked it and there is one left.
const EducationRow* course_on_offer(const OfficerRecord& officer, int course);

/// Pays for the course on offer and starts it for the pupil in a place (from 0) of a training floor. Short of money
/// it offers the shop, and it shows a hint when the pupil has caught up with the research, level with `offer_y`.
bool start_course(BunkerLevel& floor, int place, int course, double offer_y = view_centre().y);

inline constexpr Price teacher_price{28, Currency::premium};
inline constexpr std::array teacher_candidates{OfficerArea::teacher_0, OfficerArea::teacher_1, OfficerArea::teacher_2};

bool can_hire_teacher(const BunkerLevel& floor);
/// Pays for a training floor's second teacher, one of the candidates. Short of money it offers the shop.
bool hire_teacher(BunkerLevel& floor, OfficerArea candidate);

} // namespace garrison
