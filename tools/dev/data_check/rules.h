#pragma once

#include "dev/data_check/balance_sheets.h"

namespace garrison {

/// No level, mission or tier is missing or doubled, and every name leads somewhere.
void check_tables(const BalanceSheets& sheets);
/// Every goal can be reached, whatever the player did before it opened.
void check_quests(const BalanceSheets& sheets);
/// Every area has a rectangle and can be reached, and borders run both ways.
void check_maps(DataAudit& audit);
/// Every text exists in every language, can be drawn, and takes the same values.
void check_texts(DataAudit& audit, const BalanceSheets& sheets);

} // namespace garrison
