#include "campaign/map/map.h"

#include "art/fonts.h"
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
#include <array>
#include <span>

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

constexpr double flag_scale = 0.8;
constexpr TextStyle name_style{.scale = 0.8, .outline = 2, .outline_colour = {16, 22, 31}, .outline_alpha = 0.85};

/// About the ink of a name at that spot: its glyphs' width, an em high.
Rect name_box(std::string_view name, Vec2 spot) {
    const Font& font = font::bunker_small;
    constexpr double points_to_units = 4.0 / 3;
    return Rect::centred(spot, font.width(name) * name_style.scale, font.size * points_to_units * name_style.scale);
}

/// Where each area's name stands, from the picture's corner: at the area's middle, unless the flag that stands on the
/// map would cover it there; then at the nearest spot beside it that neither the flag nor another name takes, within
/// its own area if there is one. `in_area` says whether a point lies in an area.
template <class InArea>
std::vector<Vec2> name_spots(std::span<const MapArea> areas, std::optional<Vec2> flag_foot, const InArea& in_area) {
    std::vector<Vec2> spots;
    for (const MapArea& area : areas) spots.push_back(area.centre);
    if (!flag_foot) return spots;
    constexpr double spare = 4;
    const Sprite& art = sprite::map_flag;
    // With room to spare above and beside it; below its foot stands its own area's name.
    const Rect art_box{flag_foot->x - art.origin.x * flag_scale, flag_foot->y - art.origin.y * flag_scale,
                       art.width * flag_scale, art.height * flag_scale};
    const Rect flag{art_box.left - spare, art_box.top - spare, art_box.width + 2 * spare, art_box.height + spare};
    const auto free_at = [&](std::size_t index, Vec2 spot) {
        const Rect box = name_box(areas[index].name, spot);
        if (box.overlaps(flag)) return false;
        for (std::size_t other = 0; other < areas.size(); ++other) {
            if (other != index && box.grown(spare).overlaps(name_box(areas[other].name, spots[other]))) return false;
        }
        return true;
    };
    const auto at_home = [&](std::size_t index, Vec2 spot) {
        const Rect box = name_box(areas[index].name, spot);
        return in_area(index, spot) && in_area(index, Vec2{box.left, spot.y}) &&
               in_area(index, Vec2{box.right(), spot.y});
    };
    constexpr double step = 4;
    constexpr int steps = 16;
    // Beside the pole first, where a name stays on its own area's line, then above or below it and aslant.
    std::vector<Vec2> ways;
    for (int distance = 1; distance <= steps; ++distance) {
        const double d = distance * step;
        ways.insert(ways.end(), {Vec2{d, 0}, Vec2{-d, 0}});
    }
    for (int distance = 1; distance <= steps; ++distance) {
        const double d = distance * step;
        ways.insert(ways.end(), {Vec2{0, d}, Vec2{0, -d}, Vec2{d, d}, Vec2{-d, d}, Vec2{d, -d}, Vec2{-d, -d}});
    }
    for (std::size_t index = 0; index < areas.size(); ++index) {
        if (free_at(index, spots[index])) continue;
        const Vec2 middle = spots[index];
        const auto fits = [&](Vec2 way) { return free_at(index, middle + way); };
        auto way = std::ranges::find_if(ways, [&](Vec2 way) { return fits(way) && at_home(index, middle + way); });
        if (way == ways.end()) way = std::ranges::find_if(ways, fits);
        if (way != ways.end()) spots[index] = middle + *way;
    }
    return spots;
}

/// What lies over the areas: their borders and the flag.
class MapLines final : public Actor {
public:
    MapLines(const Map& map, Ref<MapPoint> flagged) : Actor(map.position(), *map.art), flagged(std::move(flagged)) {
        frame = borders_frame;
        depth = map_depth::lines;
        clip = map.window(); // The map passes out of sight at the column's sides.
        clip_sideways = true;
    }

private:
    static constexpr int borders_frame = 1;

    void on_draw(Canvas& canvas) const override {
        canvas.scenery([&] { Actor::on_draw(canvas); });
        if (flagged) canvas.sprite(sprite::map_flag, flagged->flag_spot(), {.scale = flag_scale});
    }

    Ref<MapPoint> flagged;
};

/// The areas' names, white with a dark rim so that they read on every colour of the map, over everything else on
/// it: the soldier who brings a flag walks over them, and their names stay readable.
class MapNames final : public Actor {
public:
    /// `flag_area` is where the flag stands, if one does.
    MapNames(const Map& map, std::vector<MapArea> areas, std::span<const Ref<MapPoint>> tiles,
             const MapPoint* flag_area)
        : Actor(map.position(), *map.art), areas(std::move(areas)) {
        depth = map_depth::names;
        clip = map.window();
        clip_sideways = true;
        const Vec2 corner = map.position();
        std::optional<Vec2> flag_foot;
        if (flag_area) flag_foot = flag_area->flag_spot() - corner;
        spots = name_spots(this->areas, flag_foot,
                           [&](std::size_t index, Vec2 spot) { return tiles[index]->covers(corner + spot); });
    }

private:
    void on_draw(Canvas& canvas) const override {
        // Drawn on the picture, over the areas and their borders.
        TextStyle style = name_style;
        style.on = art;
        for (std::size_t i = 0; i < areas.size(); ++i)
            canvas.text(areas[i].name, position() + spots[i], font::bunker_small, style);
    }

    std::vector<MapArea> areas;
    std::vector<Vec2> spots;
};

bool is_conquered(const MapPoint* area) { return area && area->state == MapAreaState::conquered; }

} // namespace

Map::Map(MapRegion region, double top, std::optional<int> just_won)
    : Actor({column_left(), top}, *region_art[region].picture), region(region) {
    depth = map_depth::land;
    scenery = true;
    const MapTransitionTable transitions = map_transitions(region);
    const ConqueredSet conquered = conquered_areas(region);
    std::vector<MapArea> areas = region_areas(region);
    for (const MapArea& area : areas) {
        const MapAreaState state = map_area_state(region, transitions, conquered, area.index);
        children.emplace_back(create_child<MapPoint>(*this, position(), *region_art[region].tiles, area, state));
    }

    // An abandoned mission leaves its id behind as well, but no conquest.
    MapPoint* won = is_conquered(area_of(just_won)) ? area_of(just_won) : nullptr;
    MapPoint* focus = won ? won : last_visited_area();
    const bool draw_map = !won && !globals().tutorial && is_conquered(focus);
    MapPoint* flagged = draw_map ? focus : nullptr;
    lines = create_child<MapLines>(*this, *this, flagged);
    // The soldier who brings the flag after a conquest walks under the names.
    names = create_child<MapNames>(*this, *this, std::move(areas), children, flagged);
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
