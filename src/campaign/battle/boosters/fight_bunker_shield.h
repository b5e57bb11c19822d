#pragma once

#include "campaign/battle/battle_actor.h"
#include "foundation/motion/pulse.h"

namespace garrison {

class FightBoosterHandler;

/// The wall of light in front of the player's bunker. While its booster runs it stops every alien shot that enters it.
class FightBunkerShield final : public BattleActor {
public:
    explicit FightBunkerShield(FightBoosterHandler& boosters);

private:
    struct Flare {
        Pulse across;
        Pulse down;
    };
    /// The part in front of one lane.
    struct Segment {
        Vec2 position;
        Pulse height;
        std::array<Flare, 2> flares;
        double flash = 0;

        Look look(double alpha) const;
        void draw_flare(Canvas& canvas, const Flare& flare, double alpha) const;
    };

    void on_step() override;
    void on_battle_step() override;
    void on_draw(Canvas& canvas) const override { fight_render_booster_bunker_shield(canvas); }

    void fight_render_booster_bunker_shield(Canvas& canvas) const;

    Ref<FightBoosterHandler> boosters;
    std::array<Segment, 3> segments;
};

} // namespace garrison
