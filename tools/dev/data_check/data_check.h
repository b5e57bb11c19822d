#pragma once

#include "engine/platform.h"

#include <string>
#include <vector>

namespace garrison {

struct DataFault {
    std::string file;
    int line = 0; ///< From 1. For something that is missing, the line that asks for it or else the file's last.
    std::string message;
};

/// Everything that is wrong with the tables, maps and texts. The game itself passes over such faults in silence.
std::vector<DataFault> check_data(const DataFiles& data);

} // namespace garrison
