#pragma once

#include "engine/platform.h"

#include <sstream>

namespace garrison {

/// Writes the values, joined without a separator, as one line of the debug log.
template <class... Values>
void _log(const Values&... values) { // NOLINT(bugprone-reserved-identifier): not in the global namespace
    DebugLog& log = platform().log;
    if (!log.enabled()) return;
    std::ostringstream line;
    line.precision(15);
    (line << ... << values);
    log.write(line.str());
}

} // namespace garrison
