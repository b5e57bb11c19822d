/*
 * Puts the battle screen together: first the battle, restored from a kept one if there is any and
 * otherwise created, then the bars and the aim that work on it. The controls are parts of one
 * assembly, which is placed at the view's top every frame and so stays put while the field
 * scrolls. When the screen ends for a visit to the shop, the battle is handed to a keeper, which
 * the next battle screen finds.
 */
#include "campaign/battle/init_fight.h"

#include "art/battle.h"
#include "campaign/battle/battle_layout.h"
#include "campaign/battle/hud/fight_aim.h"
#include "campaign/battle/hud/fight_bars.h"
#include "campaign/battle/hud/fight_button.h"
#include "campaign/battle/hud/fight_button_booster.h"
#include "campaign/battle/hud/fight_ui_paused.h"
#include "campaign/battle/kept_battle.h"
#include "foundation/buttons/btn_pause.h"
#include "foundation/game.h"
#include "foundation/ports/bunker_port.h"
#include "foundation/widgets/layers.h"

#include <utility>

namespace garrison {
namespace {

constexpr std::array tool_bar_order{BoosterKind::repair, BoosterKind::shield_bunker, BoosterKind::shield_units,
                                    BoosterKind::shoot,  BoosterKind::speed,         BoosterKind::spawn};
constexpr double pause_button_inset = 51;

/// The centre of a button in a row that starts at the column's left edge.
double x_in_row(const Sprite& button, int place) {
    // Place 0 has its centre one padding and half a button from the edge; each further place adds
    // a whole button and a padding.
    return column_left() + padding + button.width / 2 + place * (button.width + padding);
}

} // namespace

InitFight::InitFight() : Assembly({screen_centre().x, 0}) {
    depth = layer::hud;
    world().scrolls_beyond = layer::header; // The field scrolls under the bars.
    show_status_bar(false);
    if (KeptBattle* kept = first<KeptBattle>()) {
        kept->restore();
    } else {
        // The exchange leaves an empty setup behind, so that the next battle does not inherit this
        // one's. Without a mission id, mission 0 is fought.
        create<Battle>(globals().mission_id.value_or(0), std::exchange(globals_of<FightSetup>(), {}));
    }
    // Has to be set before the bars are attached, since their parts are given the battle.
    battle = current_battle();
    attach_top_bar();
    attach_bottom_bar();
    create<FightAim>(*battle);
    // The assembly was made at y 0, but a restored battle brings its scroll position back. This
    // moves the controls to the view's top at once.
    on_end_step();
}

void InitFight::attach_top_bar() {
    attach<FightToolBar>(*battle);
    const double middle = battlefield::top_bar_height / 2 - 1;
    int place = 0;
    for (const BoosterKind kind : tool_bar_order) {
        attach<FightButtonBooster>(Vec2{x_in_row(sprite::fight_btn_booster, place++) - 2, middle}, *battle, kind)
            .drawn_on = &sprite::fight_ui_tool_bar;
    }
    attach<BtnPause>(Vec2{column_right() - pause_button_inset, middle}).drawn_on = &sprite::fight_ui_tool_bar;
}

void InitFight::attach_bottom_bar() {
    const double middle = attach<FightEntityBar>(*battle).y + battlefield::divider_height / 2;
    for (const UnitType type : battlefield::lane_types) {
        attach<FightButton>(Vec2{x_in_row(sprite::fight_btn, battlefield::lane_number(type)), middle}, *battle, type)
            .drawn_on = &sprite::fight_ui_entity_bar;
    }
}

void InitFight::on_step() {
    // The countdown comes second, so that it advances only in frames in which the game runs.
    if (!globals().game_running || !grade_hint_delay.step() || !globals().tutorial_units) return;
    battle->show_grade_hint(deploy_button(globals().tutorial_units_type));
}

void InitFight::on_end_step() { place({x, view_top()}); }

void InitFight::on_screen_end() {
    if (globals().shop_open_during_fight) create<KeptBattle>(*battle);
}

void FightPause::fight_pause(bool pause) {
    Battle* battle = current_battle();
    if (!battle) return;
    // Resuming comes before the phase check, which would turn away any battle that is not running.
    if (!pause) return battle->resume();
    if (battle->phase() != BattlePhase::running) return;
    battle->pause();
    create<FightUiPaused>();
}

} // namespace garrison
