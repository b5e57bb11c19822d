#pragma once

#include "campaign/map/conquest.h"
#include "engine/actor.h"
#include "foundation/motion/tween.h"

#include <optional>

namespace garrison {

/// An area on the map, tinted by its state. One that cannot be attacked yet is not drawn but answers a tap.
class MapPoint final : public Actor, public Tapped {
public:
    MapPoint(Vec2 map_corner, const Sprite& tiles, const MapArea& area, MapAreaState state);

    /// What a tap does: prepares the mission, shows its stored result, or says why neither is possible.
    void tap();
    /// Blows the aliens up until the area is green, then starts `to_call`.
    void drive_out_aliens();
    /// Turns grey until the area before it in the chain calls it.
    void await_fade_in();

    /// Just above its name.
    Vec2 flag_spot() const { return position() - Vec2{0, 14}; }

    const int index;
    const std::optional<int> mission_id;
    const MapAreaState state;
    bool pressed = false;
    /// The next area to fade in.
    Ref<MapPoint> to_call;

private:
    void on_release_anywhere() override;
    void on_step() override;
    void on_draw(Canvas& canvas) const override;

    void show_stored_result() const;
    void prepare_mission() const;
    void next_explosion();
    void call_next() const;

    int explosions = 0;
    Alarm exploding{this, &MapPoint::next_explosion};
    Tween fade_in;
};

/// Cancels the press on every area.
void map_tiles_deselect();

} // namespace garrison
