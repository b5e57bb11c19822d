/*
 * Moves the lift, keeps its rider and decides which floors it may serve. `lift_move_to_floor` sets
 * only the goal, and `on_end_step` brings the lift closer each frame. `deliver_to` also marks the
 * ride as chosen, and `lift_reached_goal` uses up that mark once the lift stands still. The free
 * functions work on the first lift in the world; those that move or time it need one to exist.
 */
#include "officers/lift.h"

#include "art/bunker.h"
#include "engine/world.h"
#include "floors/bunker_level.h"
#include "floors/depths.h"
#include "floors/floor_stack.h"
#include "foundation/globals.h"
#include "foundation/layout.h"
#include "foundation/motion/tween.h"
#include "officers/bunker_officer.h"
#include "officers/places.h"
#include "officers/staff.h"

#include <algorithm>
#include <utility>

namespace garrison {
namespace {

constexpr double least_speed = 120.0 / frame_rate;
constexpr double share_per_frame = 0.2;

constexpr int tutorial_home = 2;
constexpr int tutorial_factory = 3;

} // namespace

BunkerLift::BunkerLift() : Actor({column_left() + sprite::lift.width, command_centre_y}, sprite::lift) {
    depth = floor_depth::lift;
    scenery = true;
}

void BunkerLift::deliver_to(int floor_number) {
    lift_move_to_floor(floor_number);
    lift_goal_pressed = true;
}

void BunkerLift::carry(Ref<BunkerOfficer> officer) {
    rider = std::move(officer);
    // A goal chosen for the previous rider must not count as an arrival for the next.
    lift_goal_pressed = false;
}

void BunkerLift::on_end_step() {
    // A fifth of the way each frame slows the lift towards its goal: 40 with 200 left, 20 with 100
    // left. Below 2.5 the share rounds to 0, so without `least_speed` the lift would stop short
    // and `lift_is_moving` would stay true.
    move_towards(y, move_to_y, std::max(least_speed, std::round(share_per_frame * std::abs(move_to_y - y))));
}

void BunkerLift::on_draw(Canvas& canvas) const {
    // One segment beside the command centre and one beside each floor.
    for (int number = no_floor; number < level_count(); ++number) {
        canvas.sprite(sprite::lift_shaft, {column_left(), floor_y(number)});
    }
    Actor::on_draw(canvas);
}

BunkerLift* transporting_lift() { return first<BunkerLift>(); }

BunkerOfficer* lift_rider() {
    const BunkerLift* lift = transporting_lift();
    return lift ? lift->my_officer() : nullptr;
}

BunkerOfficer* lift_passenger() {
    BunkerOfficer* rider = lift_rider();
    return rider == officer_new() ? nullptr : rider;
}

void lift_move_to_floor(int floor_number) {
    BunkerLift& lift = *transporting_lift();
    // The command centre is exempt from both checks, so an empty lift can return there with nobody
    // selected.
    if (floor_number != no_floor && (!level_find(floor_number) || (!lift.rider && !officer_selected()))) return;
    lift.target = floor_number;
    lift.move_to_y = floor_number == no_floor ? command_centre_y : floor_y(floor_number);
}

bool lift_is_moving() { return transporting_lift()->y != transporting_lift()->move_to_y; }

// The mark is cleared only after the standstill test passes, so asking during the ride does not
// lose it.
bool lift_reached_goal() { return !lift_is_moving() && std::exchange(transporting_lift()->lift_goal_pressed, false); }

bool level_can_goto(const BunkerLevel& floor) {
    const int number = floor.my_floor_number;
    if (globals().tutorial) {
        const TutorialStep step = globals().tutorial_step;
        return (step == TutorialStep::welcome && number == tutorial_home) ||
               (step == TutorialStep::ride_lift && number == tutorial_factory);
    }
    const BunkerOfficer* rider = lift_rider();
    // This comes before the checks for building and space, so a rider can return to its old floor
    // even if that is full.
    if (rider && rider->old_floor == number) return true;
    if (!floor.build_finished || level_is_full(floor, rider)) return false;
    if (!rider) return true;
    // A rider without a home has to be housed first, whatever its occupation.
    return rider->has_home() ? officer_matches_to_level(*rider, floor)
                             : floor.building_category() == FloorCategory::appartement;
}

} // namespace garrison
