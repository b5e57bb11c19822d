#include "campaign/map/map.h"

#include "art/map.h"
#include "campaign/battle/field/fight_explosion.h"
#include "campaign/map/map_conquerer.h"
#include "campaign/map/map_depths.h"
#include "engine/canvas.h"
#include "engine/input.h"
#include "engine/runtime.h"
#include "engine/world.h"
#include "foundation/globals.h"
#include "foundation/layout.h"
#include "foundation/saves/io.h"

#include <algorithm>

namespace garrison {
namespace {

struct RegionArt {
    const Sprite* picture;
    const Sprite* tiles;
};

constexpr EnumMap<MapRegion, RegionArt> region_art{{{{&sprite::map_texas, &sprite::map_texas_tiles},
                                                     {&sprite::map_usa, &sprite::map_usa_tiles},
                                                     {&sprite::map_world, &sprite::map_world_tiles}}}};

// A press stops being a tap when the map moves this fast, or the finger this far.
constexpr double tap_speed_limit = 10;
constexpr double tap_travel_limit = 40;

/// What lies over the areas: their borders and the flag.
class MapLines final : public Actor {
public:
    MapLines(const Map& map, Ref<MapPoint> flagged) : Actor(map.position(), *map.art), flagged(std::move(flagged)) {
        frame = borders_frame;
        depth = map_depth::lines;
    }

private:
    static constexpr int borders_frame = 1;

    void on_draw(Canvas& canvas) const override {
        canvas.scenery([&] { Actor::on_draw(canvas); });
        if (flagged) canvas.sprite(sprite::map_flag, flagged->flag_spot(), {.scale = 0.8});
    }

    Ref<MapPoint> flagged;
};

/// The areas' names, over everything else on the map: a flag stands taller than an area, so its cloth reaches up
/// over the names of the areas above it.
class MapNames final : public Actor {
public:
    explicit MapNames(const Map& map) : Actor(map.position(), *map.art) {
        frame = names_frame;
        depth = map_depth::names;
        scenery = true; // The lettering of the picture.
    }

private:
    static constexpr int names_frame = 2;
};

bool is_conquered(const MapPoint* area) { return area && area->state == MapAreaState::conquered; }

} // namespace

Map::Map(MapRegion region, double top, std::optional<int> just_won)
    : Actor({column_left(), top}, *region_art[region].picture), region(region) {
    depth = map_depth::land;
    scenery = true;
    const MapTransitionTable transitions = map_transitions(region);
    const ConqueredSet conquered = conquered_areas(region);
    for (const MapArea& area : region_areas(region)) {
        const MapAreaState state = map_area_state(region, transitions, conquered, area.index);
        children.emplace_back(create_child<MapPoint>(*this, position(), *region_art[region].tiles, area, state));
    }

    // An abandoned mission leaves its id behind as well, but no conquest.
    MapPoint* won = is_conquered(area_of(just_won)) ? area_of(just_won) : nullptr;
    MapPoint* focus = won ? won : last_visited_area();
    const bool draw_map = !won && !globals().tutorial && is_conquered(focus);
    lines = create_child<MapLines>(*this, *this, draw_map ? focus : nullptr);
    names = create_child<MapNames>(*this, *this);
    if (focus) shift(screen_centre().x - focus->x);
    if (won) show_conquest(*won, transitions);
}

MapPoint* Map::area_of(std::optional<int> mission_id) const {
    for (const Ref<MapPoint>& area : children) {
        if (mission_id && area->mission_id == mission_id) return area.get();
    }
    return nullptr;
}

Rect Map::window() const { return {column_left(), y, column_width, height()}; }

/// The coasts' rims overlap, so the nearest of the areas under the point has it.
MapPoint* Map::area_at(Vec2 point) const {
    MapPoint* nearest = nullptr;
    for (const Ref<MapPoint>& area : children) {
        if (!area->covers(point)) continue;
        if (!nearest || distance(area->position(), point) < distance(nearest->position(), point)) nearest = area.get();
    }
    return nearest;
}

MapPoint* Map::last_visited_area() const {
    if (MapPoint* area = area_of(io_int(Section::general, "last_map_point", -1))) return area;
    const auto furthest = std::ranges::max_element(
        children, {}, [](const Ref<MapPoint>& area) { return is_conquered(area.get()) ? area->mission_id : 0; });
    return furthest == children.end() ? nullptr : furthest->get();
}

void Map::show_conquest(MapPoint& won, const MapTransitionTable& transitions) {
    MapPoint* last_in_chain = &won;
    for (const Ref<MapPoint>& area : children) {
        if (area->state != MapAreaState::available) continue;
        if (!map_area_is_follower_of(transitions, area->index, MapTransitionTable::line_of(won.index))) continue;
        area->await_fade_in();
        last_in_chain->to_call = area;
        last_in_chain = area.get();
    }
    won.drive_out_aliens();
    create_child<MapConquerer>(*this, won.flag_spot(), width() / 2);
}

void Map::on_begin_step() {
    if (popup_open() || globals().tutorial) return drag.stop();
    const double moved = shift(drag.step(window().contains(pointer())));
    if (std::abs(moved) > tap_speed_limit || std::abs(drag.travel()) > tap_travel_limit) map_tiles_deselect();
}

void Map::on_press_anywhere() {
    MapPoint* area = area_at(pointer());
    if (!area || popup_open() || !window().contains(pointer())) return;
    area->pressed =
        !globals().tutorial || (tutorial_awaits(TutorialStep::choose_area) && area->state != MapAreaState::unavailable);
}

double Map::shift(double distance) {
    const double moved = std::clamp(x + distance, column_right() - width(), column_left()) - x;
    x += moved;
    lines->x += moved;
    names->x += moved;
    for (const Ref<MapPoint>& area : children) area->x += moved;
    for (FightExplosion& explosion : all<FightExplosion>()) explosion.x += moved;
    for (MapConquerer& figure : all<MapConquerer>()) figure.shift(moved);
    return moved;
}

} // namespace garrison
