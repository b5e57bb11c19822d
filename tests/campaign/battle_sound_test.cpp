#include "battle_fixture.h"

namespace garrison {
namespace {

using enum UnitName;

/// The hum that a booster starts, by the game's rules. The shoot booster has none.
struct Hum {
    BoosterKind booster;
    SoundId sound;
};
constexpr std::array hums{
    Hum{BoosterKind::shield_units, SoundId::booster_shield}, Hum{BoosterKind::shield_bunker, SoundId::booster_shield},
    Hum{BoosterKind::speed, SoundId::booster_speed}, Hum{BoosterKind::spawn, SoundId::booster_spawn}};

using BattleSound = BattleTest;

TEST_F(BattleSound, ABoostersHumLastsItsLifeAndEndsWithIt) {
    fight(mission_without_aliens, {{tank_1, 1}});
    for (const Hum& hum : hums) {
        SCOPED_TRACE(spelling(hum.booster));
        start_booster(hum.booster);
        int life = 0;
        for (; battle().boosters().is_active(hum.booster); ++life) {
            ASSERT_TRUE(is_sound_playing(hum.sound)) << life << " frames into the booster's life";
            run_frames();
        }
        EXPECT_NEAR(life, frames(5), 2); // The fixture's first grade runs 5 s, longer than any hum's own length.
        EXPECT_FALSE(is_sound_playing(hum.sound));
    }
}

TEST_F(BattleSound, AMarchIsHeardForAsLongAsItsUnitsWalk) {
    fight(mission_without_aliens, {{tank_1, 1}});
    const Ref<Entity> tank = place(FightParty::player, tank_1, 100, 1);
    run_frames(2); // The march is asked for in one frame and heard from the next.
    for (int frame = 0; frame < frames(8); ++frame) {
        ASSERT_TRUE(tank->is_walking());
        ASSERT_TRUE(machine.audio.is_playing("move_tank")) << frame << " frames into the march";
        run_frames();
    }
    tank->die();
    run_frames(2);
    EXPECT_FALSE(machine.audio.is_playing("move_tank"));
}

} // namespace
} // namespace garrison
