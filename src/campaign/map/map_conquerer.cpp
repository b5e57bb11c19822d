#include "campaign/map/map_conquerer.h"

#include "art/rigs.h"
#include "campaign/map/map_depths.h"
#include "engine/runtime.h"
#include "engine/world.h"
#include "foundation/motion/tween.h"

namespace garrison {
namespace {

constexpr double walking_speed = 2.75;
/// He plants the flag this far ahead of himself.
constexpr double arm_reach = 40;
/// He begins to plant it this far from where he stops.
constexpr double flag_range = 76;

constexpr std::string_view walk_with_flag = "walkNormal4";
constexpr std::string_view plant_flag = "walkNormal";
constexpr std::string_view flag_in_place = "walkNormal3";
constexpr std::string_view walk_without_flag = "walkNormal2";
// Frames of `plant_flag`
constexpr double soldier_lets_go = 102;
constexpr double flag_stands = 151;

} // namespace

MapConquerer::MapConquerer(Vec2 spot, double retreat)
    : Figure(spot + Vec2{screen_width() / 2, 0}, rig::flag_bearer), move_to_x(spot.x + arm_reach), retreat(retreat) {
    depth = map_depth::figure;
    skeleton.play(walk_with_flag, 0);
}

void MapConquerer::shift(double distance) {
    x += distance;
    move_to_x += distance;
}

void MapConquerer::on_step() {
    const bool arrived = move_towards(x, move_to_x, walking_speed);
    switch (phase) {
    case Phase::carrying:
        if (x - move_to_x > flag_range) break;
        skeleton.play(plant_flag, frames(0.5));
        phase = Phase::planting;
        break;
    case Phase::planting:
        if (skeleton.frame() < soldier_lets_go) break;
        send_soldier_off();
        phase = Phase::planted;
        break;
    case Phase::planted:
        if (skeleton.frame() >= flag_stands) skeleton.play(flag_in_place, frames(0.75));
        break;
    case Phase::leaving:
        if (arrived) destroy();
        break;
    }
}

/// From here on this figure shows only the flag, so a second one is the soldier.
void MapConquerer::send_soldier_off() {
    auto& soldier = create<MapConquerer>(position(), retreat);
    soldier.phase = Phase::leaving;
    soldier.x = x;
    soldier.move_to_x = x - retreat;
    soldier.depth = depth - 1;
    soldier.skeleton.play(walk_without_flag, 0);
}

} // namespace garrison
