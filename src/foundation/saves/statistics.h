#pragma once

#include "foundation/saves/io.h"

// Play counters. The result screen reads those of the battle; the others are kept for the record.

namespace garrison {

/// Makes the counters that are missing, at 0.
void stats_init();
/// Sets the battle's counters to 0.
void stats_fight_reset();

double stats_get(const SaveKey& counter);
void stats_add(const SaveKey& counter, double amount = 1);

} // namespace garrison
