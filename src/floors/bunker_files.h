#pragma once

namespace garrison {

// The bunker screen's floors and officers between their files and the screen. Load them in this order, then call
// `officers_assign_to_levels`. Save neither before it is loaded.

void officers_load();

/// Stacks the saved floors, or those of a new bunker, and settles what ended meanwhile. A floor of an unknown kind is
/// left out; its officers stay.
void levels_load();

void officers_save();
void levels_save();

} // namespace garrison
