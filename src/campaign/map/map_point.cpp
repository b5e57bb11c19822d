/*
 * Handles taps on the areas of a region's picture and plays the show after a conquest. A tap leads
 * to a hint or a room change, depending on the state fixed at construction, and the mission id
 * travels to the next room in globals(). The show is a chain: drive_out_aliens sets off a timed
 * series of explosions, the last of which starts the fade of the area in to_call. Each finished
 * fade starts the next one, until to_call is null.
 */
#include "campaign/map/map_point.h"

#include "campaign/battle/field/fight_explosion.h"
#include "campaign/map/map_depths.h"
#include "engine/canvas.h"
#include "engine/input.h"
#include "engine/random.h"
#include "engine/runtime.h"
#include "engine/sprite.h"
#include "engine/world.h"
#include "floors/storage.h"
#include "foundation/globals.h"
#include "foundation/layout.h"
#include "foundation/modals/popup.h"
#include "foundation/ports/tutorial_port.h"
#include "foundation/screens/room_transition.h"
#include "foundation/sound/sound.h"
#include "foundation/text/conversions.h"
#include "foundation/text/lang.h"
#include "foundation/widgets/drawing.h"

#include <utility>

namespace garrison {
namespace {

constexpr int explosion_count = 16;
constexpr int explosions_per_sound = 3;
constexpr double height_per_depth = 32;

bool has_stored_units() {
    return std::ranges::any_of(lane_unit_types, [](UnitType type) { return level_get_storage_count(type) > 0; });
}

} // namespace

MapPoint::MapPoint(Vec2 map_corner, const Sprite& tiles, const MapArea& area, MapAreaState state)
    : Actor(map_corner + area.centre, tiles), index(area.index), mission_id(area.mission_id), state(state) {
    frame = index;
    scenery = true; // An area of the picture of the world, which is tapped as it is.
    // Smaller depths lie in front, and every full 32 units of height bring an area one step
    // forward: a centre at y 100 gives -2 - 3 = -5. Centres need a y below 1216, where the result
    // would reach map_depth::lines at -40.
    depth = map_depth::topmost_area - round_to_int(std::trunc(area.centre.y / height_per_depth));
    tint = state == MapAreaState::conquered ? colour_map_green : colour_map_red;
}

// A conquered area is tested before the storage, so its result can be seen with no units left. The
// tutorial is triggered after each outcome, hints included.
void MapPoint::tap() {
    if (state == MapAreaState::unavailable || !mission_id) {
        show_hint(modal_y(), lang("hint_area_not_reachable"));
    } else if (state == MapAreaState::conquered) {
        show_stored_result();
    } else if (!has_stored_units()) {
        show_hint(modal_y(), lang("hint_produce_units"));
    } else {
        prepare_mission();
    }
    tutorial_trigger();
}

void MapPoint::show_stored_result() const {
    globals().mission_id = mission_id;
    globals().fight_load_mission_stats = true;
    room_transition(TransitionName::result);
}

void MapPoint::prepare_mission() const {
    globals().mission_id = mission_id;
    room_transition(TransitionName::next);
}

void MapPoint::drive_out_aliens() {
    tint = colour_map_red;
    explosions = explosion_count;
    exploding.start(4);
}

void MapPoint::next_explosion() {
    const double reach = art->height / 4;
    const Vec2 spot = position() + Vec2{rng().real(-reach, reach), rng().real(-reach, reach)};
    explode(spot, rng().real(0.8, 2.5)).depth = map_depth::explosion;

    // Taken before the count drops, so the share runs from 16/16, fully red, down to 1/16, nearly
    // green.
    const double aliens_left = sc_easing(static_cast<double>(explosions) / explosion_count, EasingCurve::sine_in);
    tint = mix(colour_map_green, colour_map_red, aliens_left);
    // Sounds with 15, 12, 9, 6, 3 and 0 left, which makes six for sixteen explosions.
    if (--explosions % explosions_per_sound == 0) play_sound(SoundId::map_explosion, 3);
    if (explosions > 0) {
        exploding.start(rng().whole(2, 8));
    } else {
        call_next();
    }
}

void MapPoint::await_fade_in() { tint = colour_map_unavailable; }

void MapPoint::call_next() const {
    if (to_call) to_call->fade_in = {.to = 1, .length = frames(1), .curve = EasingCurve::sine_in};
}

void MapPoint::on_release_anywhere() {
    // The press is cleared even when the release misses the area, so a pointer that slid off does
    // not tap.
    if (std::exchange(pressed, false) && covers(pointer())) tap();
}

void MapPoint::on_step() {
    if (!fade_in.running()) return;
    if (fade_in.step()) call_next();
    tint = mix(colour_map_unavailable, colour_map_red, fade_in.value());
}

void MapPoint::on_draw(Canvas& canvas) const {
    if (state == MapAreaState::unavailable) return;
    Actor::on_draw(canvas);
    if (pressed) canvas.sprite(*art, position(), pressed_look(look()));
}

void map_tiles_deselect() {
    for (MapPoint& area : all<MapPoint>()) area.pressed = false;
}

} // namespace garrison
