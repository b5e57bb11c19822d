#pragma once

namespace garrison {

/// Stands every loaded officer where it belongs, and puts right what its record and the floors' disagree on.
void officers_assign_to_levels();

} // namespace garrison
