#pragma once

#include "campaign/map/map_point.h"
#include "foundation/motion/drag.h"

#include <optional>
#include <vector>

namespace garrison {

/// A region's picture with its areas. It is wider than the play column and is dragged sideways.
class Map final : public Actor {
public:
    /// Opens centred on where the player last was. `just_won` is a mission whose conquest is to be shown.
    Map(MapRegion region, double top, std::optional<int> just_won);

    /// Null when the mission is not in this region.
    MapPoint* area_of(std::optional<int> mission_id) const;
    /// The part of the screen that shows it.
    Rect window() const;

    const MapRegion region;

private:
    void on_begin_step() override;
    void on_press_anywhere() override;

    MapPoint* area_at(Vec2 point) const;
    MapPoint* last_visited_area() const;
    void show_conquest(MapPoint& won, const MapTransitionTable& transitions);
    /// Moves everything on it, as far as its edges allow.
    double shift(double distance);

    std::vector<Ref<MapPoint>> children;
    Ref<Actor> lines;
    Ref<Actor> names;
    InertialDrag drag{Axis::horizontal};
};

} // namespace garrison
