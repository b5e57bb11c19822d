#pragma once

#include "engine/platform.h"

namespace garrison {

/// Tells the player about a problem in one line on stderr. Any thread may call it.
void report_problem(std::string_view problem);

/// The debug log on stderr.
class ConsoleLog final : public DebugLog {
public:
    explicit ConsoleLog(bool verbose) : verbose(verbose) {}

    bool enabled() const override { return verbose; }
    void write(std::string_view line) override;

private:
    bool verbose;
};

} // namespace garrison
