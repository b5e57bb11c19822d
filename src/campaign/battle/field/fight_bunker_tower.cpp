/*
 * Loads, aims, fires and draws the rocket launchers on the player's bunker. look_out() splits by
 * slot: a side tower searches its own lane and fires at once, while the centre tower searches the
 * lanes just for its range display and waits for a call of tower_shoot(). Two countdowns run side
 * by side: cool_down decides when the tower may fire, loading when the next rocket appears on a
 * rail. Firing empties the rails and starts both.
 */
#include "campaign/battle/field/fight_bunker_tower.h"

#include "campaign/battle/battle.h"
#include "campaign/battle/battle_layout.h"
#include "campaign/battle/field/entity.h"
#include "campaign/battle/field/fight_bullet_tower.h"
#include "campaign/battle/field/fight_lane.h"
#include "campaign/battle/fight_stats.h"
#include "engine/log.h"
#include "foundation/sound/sound.h"

#include <utility>

namespace garrison {
namespace {

constexpr EnumMap<TowerSlot, Vec2> places{Vec2{-287, 62}, Vec2{0, 66}, Vec2{290, 62}};
constexpr std::array pictures{&sprite::fight_rocket_1, &sprite::fight_rocket_2, &sprite::fight_rocket_3};
constexpr int front_frame = 2;
constexpr std::array rails{Vec2{-28, -20}, Vec2{28, -20}};
constexpr Rect cool_down_bar{-45, -66, 90, 6};

/// The first rocket is loaded again after this part of the cool-down, the second at its end.
constexpr int first_load_divisor = 8;

constexpr double centre_range = 742.5;
constexpr double side_range = 490;
constexpr int range_segments = 10;
constexpr double drift_speed = 0.075;

/// The angle at which the centre tower's range meets the column's right edge.
double arc_start() { return 90 - degrees(std::asin(column_width / 2 / centre_range)); }
double arc_segment() { return arc_start() / range_segments; }

} // namespace

// The rocket's grade must lie between 1 and 3 to index pictures. auto_fire() already works in the
// initialiser of my_range because my_tower_number is declared before it.
FightBunkerTower::FightBunkerTower(Battle& battle, TowerSlot slot, UnitName rocket,
                                   const FightingProperties& properties)
    : BattleActor(Vec2{screen_centre().x, battlefield::bunker_top(FightParty::player)} + places[slot],
                  *pictures[static_cast<std::size_t>(grade_of(rocket) - 1)]),
      battle(battle), my_tower_number(slot), my_id(rocket), properties(properties),
      my_range(auto_fire() ? side_range : centre_range) {
    depth = field_layer::towers;
}

Entity* FightBunkerTower::alien_in_reach(UnitType lane) const {
    return battle->lane(lane).first_within(FightParty::alien, position(), my_range);
}

bool FightBunkerTower::look_out() {
    if (auto_fire()) {
        const UnitType guarded = battlefield::lane_types[static_cast<std::size_t>(my_tower_number)];
        Entity* target = ready() ? alien_in_reach(guarded) : nullptr;
        if (target) tower_shoot(*target);
        return target != nullptr;
    }
    // The flag is cleared and worked out anew; comparing it with the old value restarts the pulse
    // just when an alien comes into range, not at each look.
    const bool was_in_range = std::exchange(alien_in_range, false);
    for (const UnitType lane : battlefield::lane_types) alien_in_range = alien_in_range || alien_in_reach(lane);
    if (alien_in_range && !was_in_range) danger_scale.reset();
    return false;
}

void FightBunkerTower::tower_shoot(Entity& target) {
    if (!ready()) return;
    // exchange() hands over the old count and empties the rails in one go. Each rocket carries
    // half of the damage whatever was loaded, so with a damage of 100 a single rocket deals 50.
    for (const Vec2 rail : std::span(rails).first(std::exchange(loaded, 0))) {
        create<FightBulletTower>(position() + rail, my_id, target, properties.damage / rails.size());
    }
    cool_down.start(properties.cool_down);
    loading.start(properties.cool_down / first_load_divisor);
    play_sound(SoundId::tower_shot, 1);
    stats_add(FightStatKey::fight_p_rockets);
}

void FightBunkerTower::on_battle_step() {
    cool_down.step();
    if (loading.step()) load_rocket();
    if (auto_fire()) return;
    // Wrapping after one segment does not show: the markers are alike and one segment apart, so
    // each has then reached its neighbour's old place.
    range_rotation = std::fmod(range_rotation + drift_speed, arc_segment());
    if (alien_in_range) danger_scale.step();
}

void FightBunkerTower::load_rocket() {
    // Aims to have the second rocket on its rail a step before the tower is ready: with a
    // cool-down of 80, the first comes after 10 and the second 69 later.
    if (++loaded < rails.size()) loading.start(cool_down.remaining() - 1);
}

void FightBunkerTower::on_draw_begin(Canvas& canvas) const {
    if (auto_fire()) return;
    for (int marker = 0; marker <= range_segments; ++marker) {
        const double direction = arc_start() + (marker + 0.5) * arc_segment() - range_rotation;
        canvas.sprite(sprite::fight_rocket_range, position() + polar(my_range, direction),
                      {.frame = alien_in_range ? 1 : 0, .scale = danger_scale.value(), .angle = direction - 90});
    }
}

void FightBunkerTower::on_draw(Canvas& canvas) const {
    canvas.sprite(*art, position());
    for (const Vec2 rail : std::span(rails).first(loaded)) {
        canvas.sprite(sprite::fight_bullet_tower, position() + rail, {.frame = grade_of(my_id) - 1});
    }
    // Drawn after the rockets so that this frame lies over them.
    canvas.sprite(*art, position(), {.frame = front_frame});
    if (ready()) return;
    canvas.rect({x + cool_down_bar.left, y + cool_down_bar.top, cool_down_bar.width * cool_down.share_left(),
                 cool_down_bar.height},
                white);
}

FightBunkerTower* create_tower(Battle& battle, TowerSlot slot, UnitName rocket) {
    const std::optional<FightingProperties> properties = fighting_properties(FightParty::player, rocket);
    if (!properties) _log("create_tower: found no unit_map for the tower with id(", spelling(rocket), ")!");
    return properties ? &create<FightBunkerTower>(battle, slot, rocket, *properties) : nullptr;
}

} // namespace garrison
