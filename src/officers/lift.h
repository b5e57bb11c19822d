#pragma once

#include "engine/actor.h"
#include "floors/floor_number.h"

namespace garrison {

class BunkerLevel;
class BunkerOfficer;

/// Carries one officer at a time between the command centre and the floors. It starts at the command centre.
class BunkerLift final : public Actor {
public:
    BunkerLift();

    /// Sends it on its way with its rider, who gets off there.
    void deliver_to(int floor_number);

    bool goal_chosen() const { return lift_goal_pressed; }
    int move_to_floor_number() const { return target; }

    /// Takes an officer in, or lets the rider out.
    void carry(Ref<BunkerOfficer> officer);
    BunkerOfficer* my_officer() const { return rider.get(); }

private:
    friend void lift_move_to_floor(int floor_number);
    friend bool lift_is_moving();
    friend bool lift_reached_goal();

    void on_end_step() override;
    void on_draw(Canvas& canvas) const override;

    Ref<BunkerOfficer> rider;
    int target = no_floor;
    double move_to_y = y;
    bool lift_goal_pressed = false;
};

/// Null on other screens.
BunkerLift* transporting_lift();
BunkerOfficer* lift_rider();
/// The rider whose goal the player chooses: anyone but the new arrival.
BunkerOfficer* lift_passenger();

// These three need the bunker screen.
/// `no_floor` is the command centre. An empty lift goes to a floor only for a selected officer.
void lift_move_to_floor(int floor_number);
bool lift_is_moving();
/// True once when a ride to a chosen goal has ended.
bool lift_reached_goal();

/// Whether the lift may bring its rider to the floor.
bool level_can_goto(const BunkerLevel& floor);

} // namespace garrison
