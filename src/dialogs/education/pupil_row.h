#pragma once

#include "dialogs/frame/officer_row.h"

namespace garrison {

class BunkerLevel;

/// The officer in one place of a training floor. A production officer's row unfolds into its three courses.
class BtnLevelEducationOfficer final : public OfficerRow {
public:
    /// The place, from 0, must hold an officer.
    BtnLevelEducationOfficer(BunkerLevel& floor, int pupil_index);
};

} // namespace garrison
