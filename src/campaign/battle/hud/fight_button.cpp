/*
 * A tap sends a wave through the lane, and a hold opens the grade picker. The button keeps no copy
 * of grade, price or cool-down: it reads them from the lane's player emitter whenever it needs
 * them, so a grade change shows at once. While its picker is open, the button moves from the draw
 * pass to the draw-end pass.
 */
#include "campaign/battle/hud/fight_button.h"

#include "art/battle.h"
#include "art/fonts.h"
#include "campaign/battle/boosters/fight_booster_handler.h"
#include "campaign/battle/field/fight_lane.h"
#include "campaign/battle/hud/fight_grade_picker.h"
#include "foundation/layout.h"
#include "foundation/ports/tutorial_port.h"
#include "foundation/text/conversions.h"
#include "foundation/widgets/unit_picture.h"

namespace garrison {
namespace {

constexpr double icon_scale = 0.62;
constexpr Vec2 icon_offset{0, -20};
constexpr Vec2 cost_offset{10, 32};
// The spawn booster's extra units stand behind the wave's own, level with it and as far out as the button allows.
constexpr double reserve_aside = 32;
constexpr double reserve_scale = 0.75;
constexpr int empty_frame = 1;

void draw_unit_icon(Canvas& canvas, Vec2 centre, UnitName name, double size, double alpha) {
    // Grades count from 1 and frames from 0, so grade 1 uses frame 0.
    canvas.sprite(unit_picture(type_of(name)), centre,
                  {.frame = grade_of(name) - 1, .scale = icon_scale * size, .alpha = alpha});
}

} // namespace

FightButton::FightButton(Vec2 position, Battle& battle, UnitType type)
    : BattleButton(position, sprite::fight_btn), my_type(type), battle(battle) {}

bool FightButton::press_rule(bool family_allows) const {
    const GameGlobals& state = globals();
    const FightEntityEmitter* emitter = attached_lane().emitter(FightParty::player);
    // These conditions hold in every phase, the grade hint included, and the emitter must be
    // checked before its price is read below.
    if (!emitter || !attached_lane().possible_spawn() || exists<FightGradePicker>()) return false;
    // During the hint just the hinted lane answers, and neither the balance nor the running game
    // is asked for.
    if (battle->phase() == BattlePhase::grade_hint) return my_type == state.tutorial_units_type;
    const bool step_allows =
        state.tutorial_step == TutorialStep::deploy_units || state.tutorial_step == TutorialStep::win_battle;
    // In the tutorial the step takes the place of the common button rule. A balance equal to the
    // price is enough.
    return (state.tutorial ? step_allows : family_allows) && state.game_running &&
           state.loki_player >= emitter->child_loki_cost();
}

void FightButton::on_click() {
    attached_lane().deploy();
    if (globals().tutorial_step == TutorialStep::deploy_units) tutorial_trigger();
}

bool FightButton::may_hold() const {
    const bool free_to_play = !globals().tutorial && !popup_open() && battle->phase() != BattlePhase::over;
    // The balance plays no part here, unlike in press_rule. The grade hint lets a hold through
    // even in the tutorial.
    return (free_to_play || battle->phase() == BattlePhase::grade_hint) && attached_lane().possible_spawn();
}

void FightButton::on_hold() {
    // The picker may belong to another lane's button; this keeps a second one from opening.
    if (exists<FightGradePicker>()) return;
    picker = create<FightGradePicker>(*this, *battle);
    battle->end_grade_hint();
}

void FightButton::on_draw(Canvas& canvas) const {
    if (!picker) draw_button(canvas);
}

void FightButton::on_draw_end(Canvas& canvas) const {
    // The opposite condition to on_draw, so the button is drawn in one pass or the other and not
    // twice.
    if (picker) draw_button(canvas);
}

void FightButton::draw_button(Canvas& canvas) const {
    if (picker) {
        canvas.sprite(sprite::fight_btn_extend_bg, position());
        canvas.sprite(sprite::fight_btn_open, position());
    } else {
        draw_face(canvas, attached_lane().possible_spawn() ? 0 : empty_frame);
    }
    const FightEntityEmitter* emitter = attached_lane().emitter(FightParty::player);
    // Without an emitter there is no unit or price to show, so the plate stays bare.
    if (!emitter) return;
    const Look offer{.scale = pop_scale(), .alpha = emitter->can_deploy() ? 1 : unavailable_alpha};
    if (battle->boosters().is_active(BoosterKind::spawn) && attached_lane().possible_spawn()) {
        for (const double side : {-1.0, 1.0}) {
            // At normal size these icons are drawn at 0.62 x 0.75 = 0.465 of the picture, 32 to
            // the left and right of the wave's own.
            draw_unit_icon(canvas, position() + (icon_offset + Vec2{side * reserve_aside, 0}) * offer.scale.x,
                           emitter->child_id(), reserve_scale * offer.scale.x, offer.alpha);
        }
    }
    draw_wave_offer(canvas, position(), emitter->child_id(), emitter->child_loki_cost(), offer);
    // Drawn last so that it darkens the unit and the price too. With no cool-down left, draw_shade
    // returns at once.
    draw_shade(canvas, emitter->cool_down_left());
}

FightButton* deploy_button(UnitType type) {
    return first<FightButton>([type](const FightButton& button) { return button.my_type == type; });
}

void draw_wave_offer(Canvas& canvas, Vec2 centre, UnitName name, double cost, const Look& look) {
    // Offsets grow with the picture, so the parts keep their places while the button pops: at
    // scale 1.1 the price moves from (10, 32) to (11, 35.2).
    draw_unit_icon(canvas, centre + icon_offset * look.scale.x, name, look.scale.x, look.alpha);
    canvas.text(number_text(cost), centre + cost_offset * look.scale.x, font::bunker_small, {.scale = look.scale.x});
}

} // namespace garrison
