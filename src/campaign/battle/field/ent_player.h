#pragma once

#include "campaign/battle/field/entity.h"

namespace garrison {

/// One of the player's tanks, helicopters and boats. The boosters work on these.
class EntPlayer final : public Entity {
public:
    EntPlayer(const UnitOrder& order, Battle& battle);

    void take_hit(double force) override;
    /// How brightly its shield still shines from the last hit, from 0 to 1.
    double hit_flash() const { return hit_alpha; }

private:
    void on_step() override;
    void on_battle_step() override;
    void on_draw(Canvas& canvas) const override;

    void shoot(Combatant& target) override;
    double speed_factor() const override;
    void report_death() override;

    double hit_alpha = 0;
    double rotor_angle;
    double rotor_speed;
};

} // namespace garrison
