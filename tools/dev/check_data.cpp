/*
 * Prints each fault in the game's data as file, line and message, then a JSON summary. A single
 * fault makes the exit status a failure, so scripts can rely on it.
 */
#include "dev/commands.h"
#include "dev/data_check/data_check.h"
#include "platform/data_folders.h"

#include <nlohmann/json.hpp>

#include <iostream>

namespace garrison {

int run_check_data(const WorkshopOptions& options) {
    const std::vector<DataFault> faults = check_data(DataFolders({options.game.data_folder()}));
    for (const DataFault& fault : faults) std::cout << fault.file << ':' << fault.line << ": " << fault.message << '\n';
    std::cout << nlohmann::json{{"ok", faults.empty()}, {"faults", faults.size()}} << '\n';
    return faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace garrison
