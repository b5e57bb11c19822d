/*
 * Supplies timing and logging helpers, and an overlay that recounts actors and save entries each
 * time it is drawn.
 */
#include "foundation/util/debug.h"

#include "art/fonts.h"
#include "engine/log.h"
#include "foundation/layout.h"
#include "foundation/saves/io.h"
#include "foundation/text/conversions.h"
#include "foundation/text/strings.h"

namespace garrison {

// The difference is in seconds, so it is scaled before rounding: 0.0126 s gives 13.
int milliseconds_since(DateTime start) { return round_to_int(1000 * seconds_between(start, now())); }

void dbg(std::string_view message) { _log(message); }

void _log_map(std::string_view name, const ValueMap& map) {
    _log("map ", name, ":");
    for (const auto& [key, value] : map) _log("-> ", key, " = ", _string(&value));
}

void ContainerCounter::on_draw_end(Canvas& canvas) const {
    constexpr double margin = 10;
    constexpr double below_status_bar = 106;

    int shown = 0;
    // Counts the `visible` flag alone, so an actor that is flagged visible but stands outside the
    // view is included.
    for (const Actor& actor : all<Actor>()) shown += actor.visible ? 1 : 0;
    const Rect area{column_left() + margin, view_top() + below_status_bar + margin, 256, 96};
    canvas.rect(area, black, 0.75);
    canvas.text(string_append("actors: ", count<Actor>(), "#visible: ", shown, "#save keys: ", io_entries_count()),
                {area.right() - margin, area.centre().y}, font::bunker_small, {.halign = HAlign::right});
}

} // namespace garrison
