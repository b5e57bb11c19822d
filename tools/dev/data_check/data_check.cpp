/*
 * Loads the tables, runs the rule sets over them and returns the collected faults by file and
 * line.
 */
#include "dev/data_check/data_check.h"

#include "dev/data_check/rules.h"

#include <algorithm>

namespace garrison {

std::vector<DataFault> check_data(const DataFiles& data) {
    DataAudit audit(data);
    const BalanceSheets sheets(audit);
    check_tables(sheets);
    check_quests(sheets);
    check_maps(audit);
    check_texts(audit, sheets);

    // Stable, so faults on one line keep the order in which the checks found them.
    std::ranges::stable_sort(audit.faults, {}, [](const DataFault& fault) { return std::tie(fault.file, fault.line); });
    return audit.faults;
}

} // namespace garrison
