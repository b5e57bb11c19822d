#pragma once

#include "engine/actor.h"
#include "engine/date_time.h"
#include "engine/value.h"

namespace garrison {

/// Sets a section of the log apart.
inline constexpr std::string_view log_ruler = "====================================";

/// For the log's timings.
int milliseconds_since(DateTime start);

// Either logs one line.
void dbg(std::string_view message);
inline void debug(std::string_view message) { dbg(message); }
/// Logs a heading and a line for each entry.
void _log_map(std::string_view name, const ValueMap& map); // NOLINT(bugprone-reserved-identifier)

/// An overlay for finding leaks: how many actors, drawn actors and save entries there are.
class ContainerCounter final : public Actor {
private:
    void on_draw_end(Canvas& canvas) const override;
};

/// A slot for a throw-away experiment on a screen. As it stands, it ends as soon as it is made.
class Debug final : public Actor {
public:
    Debug() { destroy(); }
};

} // namespace garrison
