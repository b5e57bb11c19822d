#pragma once

#include "engine/actor.h"
#include "foundation/motion/pulse.h"
#include "foundation/vocabulary/floors.h"

#include <string>
#include <vector>

namespace garrison {

enum class UnlockCategory { build, produce, research, education };

/// Something that a player level makes available.
struct UnlockedItem {
    UnlockCategory category;
    std::string id; ///< The kind of floor, or the name of the item, research or course.
};

/// Floors first, then items, research and courses. Nothing for the last level.
std::vector<UnlockedItem> items_get_unlocked(int level);

/// Remembers what became available since the level-up screen was last shown. Lives for the whole run.
class UnlockManager final : public Actor {
public:
    UnlockManager();

    void rebuild();

    std::vector<UnlockedItem> unlocked;

private:
    /// Also asks for the introduction and the first fill of the supply that come with a new floor.
    void bunker_unlock_add(UnlockedItem item);
};

void bunker_unlock_refresh();

/// The kinds of floor that are still marked as new.
std::vector<BuildingIdentifier> bunker_unlock_get();
int bunker_unlock_count(FloorCategory category);
bool bunker_unlock_contains(BuildingIdentifier identifier);
/// The player has seen the kind's badge.
void bunker_unlock_delete(BuildingIdentifier identifier);

/// The scale of the "new" badge.
inline constexpr Pulse badge_pulse{
    .from = 0.8, .to = 1, .leg = frames(0.75), .grow = EasingCurve::elastic_out, .shrink = EasingCurve::elastic_in};

/// Draws the "new" badge inside the top right corner of a widget.
void bunker_unlock_draw(Canvas& canvas, Rect widget, double scale = 1, double alpha = 1);
void draw_new_badge(Canvas& canvas, Vec2 centre, double scale, double alpha);

} // namespace garrison
