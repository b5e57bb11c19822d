#pragma once

#include "engine/actor.h"
#include "engine/value.h"

namespace garrison {

void dbg(std::string_view message);
/// Logs a heading and a line for each entry.
void _log_map(std::string_view name, const ValueMap& map); // NOLINT(bugprone-reserved-identifier)

/// An overlay for finding leaks: how many actors, drawn actors and save entries there are.
class ContainerCounter final : public Actor {
private:
    void on_draw_end(Canvas& canvas) const override;
};

} // namespace garrison
