/*
 * Takes the damage for one party's bunker and plays out its end. take_hit() just lowers the
 * health; the next on_battle_step() notices that none is left and reports it to the battle. A call
 * to fight_bunker_explode() begins the chain, in which next_explosion() restarts its own alarm
 * until the count is used up. The ending alarm then calls announce_result().
 */
#include "campaign/battle/field/fight_bunker.h"

#include "campaign/battle/battle.h"
#include "campaign/battle/battle_layout.h"
#include "campaign/battle/boosters/fight_booster_handler.h"
#include "campaign/battle/field/fight_explosion.h"
#include "foundation/ports/progress_port.h"
#include "foundation/screens/room_transition.h"
#include "foundation/sound/sound.h"

#include <utility>

namespace garrison {
namespace {

constexpr int hive_frame = 0;
constexpr int wall_frame = 1;
/// Where shots land, from its top edge.
constexpr EnumMap<FightParty, double> impact_offset{-26, 68};
constexpr double explosion_margin = 16;
constexpr int explosions_per_sound = 3;

} // namespace

FightBunker::FightBunker(Battle& battle, FightParty party, double health)
    : Combatant({screen_centre().x, battlefield::bunker_top(party)}, sprite::fight_bunker, battle, party, health) {
    frame = party == FightParty::alien ? hive_frame : wall_frame;
    depth = field_layer::bunker;
}

bool FightBunker::is_reached_at(double shot_y) const {
    // The bunkers face each other: the player's is struck from its top edge downwards, the aliens'
    // from its bottom edge upwards.
    return my_party == FightParty::player ? shot_y >= y : shot_y <= y + battlefield::bunker_height;
}

void FightBunker::take_hit(double force) {
    if (my_party == FightParty::player && battle->boosters().shield_bunker_active()) return;
    my_health -= force;
}

// Keeping the source's x lets shots fly straight along their lane instead of converging on the
// centre.
Vec2 FightBunker::impact_point(Vec2 source) const { return {source.x, y + impact_offset[my_party]}; }

void FightBunker::on_battle_step() {
    if (my_health <= 0) battle->finish(*this);
}

void FightBunker::on_key(Key key) {
    if (key == Key::space && debug_keys() && my_party == FightParty::alien && globals().game_running) my_health = 0;
}

void FightBunker::fight_bunker_explode() {
    if (!std::exchange(exploding, true)) chain.start();
}

void FightBunker::next_explosion() {
    const Rect area = box();
    const Vec2 place{rng().real(area.left + explosion_margin, area.right() - explosion_margin),
                     rng().real(area.top, area.bottom())};
    FightExplosion& fire = explode(place, rng().real(1, 1.4));
    fire.scale.x *= rng().sign();
    fire.depth = field_layer::last_explosions;

    // One blast sound outlasts the chain; blasts piled on each other would clip the mix.
    const bool sounds = --explosions % explosions_per_sound == 0;
    // The count is lowered before the test, so of 24 explosions those that leave 21, 18 and so on
    // down to 0 may sound, eight at most.
    if (sounds && !is_sound_playing(SoundId::bunker_explosion)) play_sound(SoundId::bunker_explosion, 4);
    if (explosions > 0) {
        chain.start(rng().whole(2, 4));
    } else {
        ending.start(frames(0.25));
    }
}

void FightBunker::announce_result() {
    // The bunker that bursts belongs to the loser, so the aliens' means a win.
    const bool won = my_party == FightParty::alien;
    globals().player_won = won;
    globals().fight_save_mission_stats = won;
    achievement_add(won ? AchievementType::win_battle : AchievementType::lose_battle);
    if (won) quest_add_amount(QuestCommand::winbattle, "conquer");
    room_transition(TransitionName::result);
}

} // namespace garrison
