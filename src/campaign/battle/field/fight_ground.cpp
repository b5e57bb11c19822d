/*
 * Paints the battlefield in three passes: the lane floor in the pre-draw pass, the veil over it in
 * the draw pass, and the cliffs in the draw-end pass, on top of both. A single veil value, moved a
 * little with every step, drives the darkness of the field and the tint of the cliffs, so both dim
 * together when the game stops.
 */
#include "campaign/battle/field/fight_ground.h"

#include "campaign/battle/battle_layout.h"
#include "foundation/motion/tween.h"
#include "foundation/widgets/drawing.h"
#include "foundation/widgets/layers.h"

namespace garrison {
namespace {

// The frames of the lane picture
constexpr int aliens_end = 0;
constexpr int middle = 1;
constexpr int players_end = 2;
constexpr double full_veil = 0.5;
// Going from 0 to 0.5 at this rate takes 13 steps, in either direction.
constexpr double veil_speed = 0.04;

/// Fills a wide display beside the play column, and hides whatever slides in or out there.
class FightCliffs final : public BattleActor {
public:
    FightCliffs() { depth = layer::edges; }

private:
    void on_draw_end(Canvas& canvas) const override {
        const Sprite& cliff = sprite::fight_scenery;
        const Rect& view = canvas.view();
        for (int column = 0; column * cliff.width < column_left(); ++column) {
            const double outward = column * cliff.width;
            // Rounding down matters for a negative view top: a bare cast would round towards zero
            // and leave a gap above the first row.
            for (auto row = static_cast<int>(std::floor(view.top / cliff.height)); row * cliff.height < view.bottom();
                 ++row) {
                canvas.sprite(cliff, {column_left() - outward, row * cliff.height}, {.tint = tint});
                canvas.sprite(cliff, {column_right() + outward, row * cliff.height}, {.scale = {-1, 1}, .tint = tint});
            }
        }
    }
};

} // namespace

FightGround::FightGround() : cliffs(create<FightCliffs>()) { depth = field_layer::veil; }

void FightGround::on_step() {
    move_towards(veil, globals().game_running ? 0 : full_veil, veil_speed);
    // The veil is drawn before the cliffs and cannot cover them, so they take the same darkness as
    // a tint: at 0.5 they are halfway between white and black.
    cliffs->tint = mix(white, black, veil);
}

void FightGround::on_pre_draw(Canvas& canvas) const {
    Vec2 corner{column_left(), battlefield::top};
    for (int piece = 0; piece < battlefield::lane_pieces; ++piece) {
        // With four pieces, for example, the frames would run 0, 1, 1, 2.
        const int frame = piece == 0 ? aliens_end : piece == battlefield::lane_pieces - 1 ? players_end : middle;
        canvas.sprite(sprite::fight_lane, corner, {.frame = frame});
        corner.y += battlefield::piece_height;
    }
}

void FightGround::on_draw(Canvas& canvas) const {
    if (veil > 0) draw_veil(canvas, veil);
}

} // namespace garrison
