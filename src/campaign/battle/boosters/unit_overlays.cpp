/*
 * Draws what the unit shield, the repair and the speed booster show around the player's units. The
 * overlays keep one set of moving pictures each and draw it again at every unit, so no unit
 * carries any state for them. How strong it all looks comes from the booster handler's presence,
 * which outlasts the booster by a short fade. The speed trail is a plain function that the unit
 * calls while drawing itself.
 */
#include "campaign/battle/boosters/unit_overlays.h"

#include "campaign/battle/battle_layout.h"
#include "campaign/battle/boosters/fight_booster_handler.h"
#include "campaign/battle/field/ent_player.h"

namespace garrison {
namespace {

constexpr double shield_spin = 1.25;
constexpr double shield_alpha = 0.6;
constexpr double shield_flash_alpha = 0.4;
constexpr double spark_reach = 80;
constexpr double spark_shrinking = 0.995;
constexpr double spark_fading = 0.985;
constexpr double faintest_spark = 0.05;

struct Trail {
    const Sprite* picture = nullptr;
    double offset = 0;
};
constexpr EnumMap<UnitType, Trail> fight_entity_speed_sprite{Trail{&sprite::booster_speed_tank, 18},
                                                             Trail{&sprite::booster_speed_fighter, 14},
                                                             Trail{&sprite::booster_speed_ship, 18}};

} // namespace

UnitShieldOverlay::UnitShieldOverlay(FightBoosterHandler& boosters) : boosters(boosters) {
    depth = field_layer::overlays;
    int number = 0;
    for (Look& layer : layers) {
        layer.frame = number++;
        layer.scale = {rng().real(0.95, 1.05), rng().real(0.95, 1.05)};
        // `number` has already gone up, so the first layer is turned by 11 to 22 degrees, the
        // second by 22 to 44 and the third by 33 to 66.
        layer.angle = rng().real(11, 22) * number;
    }
}

void UnitShieldOverlay::on_step() {
    for (Look& layer : layers) {
        // Even and odd frames spin in opposite directions. The remainder keeps the sign, so an
        // angle stays between -360 and 360.
        layer.angle = std::fmod(layer.angle + (layer.frame % 2 == 0 ? shield_spin : -shield_spin), 360);
        layer.alpha = boosters->presence(BoosterKind::shield_units);
    }
}

void UnitShieldOverlay::on_draw(Canvas& canvas) const {
    if (boosters->presence(BoosterKind::shield_units) == 0) return;
    // The names follow the order of the frames 0, 1 and 2 that the constructor gave out.
    const auto& [bubble, lattice, arcs] = layers;
    fight_render_booster_unit_shield(canvas, bubble, false);
    fight_render_booster_unit_shield(canvas, arcs, false);
    canvas.additive([&, &lattice = lattice] {
        fight_render_booster_unit_shield(canvas, lattice, false);
        for (const Look& layer : layers) fight_render_booster_unit_shield(canvas, layer, true);
    });
}

// The plain pass shows each layer at 0.6 of its strength. The flash pass goes by the unit's last
// hit instead: up to 0.4 right after it, and nothing once the flash has faded.
void UnitShieldOverlay::fight_render_booster_unit_shield(Canvas& canvas, const Look& layer, bool as_flash) const {
    for (const EntPlayer& unit : all<EntPlayer>()) {
        Look shown = layer;
        shown.angle += unit.angle;
        shown.alpha *= as_flash ? unit.hit_flash() * shield_flash_alpha : shield_alpha;
        if (shown.alpha > 0) canvas.sprite(sprite::booster_shield_unit, unit.position(), shown);
    }
}

RepairOverlay::RepairOverlay(FightBoosterHandler& boosters) : boosters(boosters) {
    depth = field_layer::overlays;
    // A wide range of strengths at the start spreads the sparks over different ages, so that they
    // do not all go out together. Later ones begin at 0.9 or more.
    for (Spark& spark : sparks) spark = new_spark(0.15);
}

RepairOverlay::Spark RepairOverlay::new_spark(double least_alpha) {
    return {.size = random.real(0.8, 1.05), .direction = random.real(0, 360), .alpha = random.real(least_alpha, 1)};
}

void RepairOverlay::on_step() {
    alpha = boosters->presence(BoosterKind::repair);
    if (alpha == 0) return;
    for (Spark& spark : sparks) {
        spark.size *= spark_shrinking;
        spark.alpha *= spark_fading;
        // A spark moves outwards as it shrinks: at size 0.9 it is 8 from the unit's middle, at 0.5
        // it is 40. Above size 1 the distance is negative, so a large spark starts slightly on the
        // opposite side.
        spark.offset = polar(spark_reach * (1 - spark.size), spark.direction);
        // From full strength a spark takes about 200 steps to get this faint.
        if (spark.alpha < faintest_spark) spark = new_spark(0.9);
    }
}

void RepairOverlay::on_draw(Canvas& canvas) const {
    if (alpha == 0) return;
    for (const EntPlayer& unit : all<EntPlayer>()) {
        if (unit.health() < unit.health_max()) fight_render_booster_repair(canvas, unit);
    }
}

void RepairOverlay::fight_render_booster_repair(Canvas& canvas, const Entity& unit) const {
    for (const Spark& spark : sparks) {
        canvas.sprite(sprite::booster_repair, unit.position() + spark.offset,
                      {.scale = spark.size, .alpha = spark.alpha * alpha});
    }
}

void fight_render_booster_speed(Canvas& canvas, const Entity& unit, const FightBoosterHandler& boosters) {
    const double presence = boosters.presence(BoosterKind::speed);
    if (presence == 0) return;
    const Trail& trail = fight_entity_speed_sprite[unit.type()];
    Look look = unit.look();
    look.alpha *= presence;
    // The player's units head towards smaller `y`, so a positive offset puts the trail behind
    // them. It borrows the unit's look and with it the frame and the angle.
    canvas.sprite(*trail.picture, unit.position() + Vec2{0, trail.offset}, look);
}

} // namespace garrison
