/*
 * Shows a panel that grows into place, collects a tick for each saboteur kind and hands the ticks
 * to the callback. The drawing follows growth, which on_step moves towards 1, or towards 0 once
 * close has set closing. The parts stay hidden while the panel grows or shrinks, and it is
 * destroyed at the end of the shrinking.
 */
#include "campaign/mission/mission_pick_soldiers.h"

#include "art/fonts.h"
#include "art/ui.h"
#include "engine/runtime.h"
#include "foundation/text/lang.h"
#include "foundation/widgets/drawing.h"

namespace garrison {
namespace {

constexpr Vec2 window_size{700, 840};
// From the panel's centre
constexpr Vec2 title_place{0, -348};
constexpr Vec2 first_item_place{0, -196};
constexpr Vec2 ok_place{120, 340};
constexpr Vec2 abort_place{-120, 340};

constexpr double growth_rate = 0.33;
constexpr double growth_snap = 0.1;
constexpr double veil_alpha = 0.6;

} // namespace

MissionPickSoldiers::MissionPickSoldiers(const EnumMap<SaboteurKind, int>& counts,
                                         CallbackWith<const Choice&> confirmed)
    : ModalPanel({screen_centre().x, modal_y()}, sprite::plate_window) {
    Vec2 item_place = position() + first_item_place;
    for (const SaboteurKind kind : every<SaboteurKind>) {
        items[kind] = attach<MissionSoldierItem>(item_place, kind, counts[kind]);
        item_place.y += MissionSoldierItem::size.y;
    }
    // choice() is called inside the callback, so the ticks of that moment count, not those at
    // construction.
    btn_ok = add_answer(Answer::ok, position() + ok_place,
                        [this, confirmed = std::move(confirmed)] { confirmed(choice()); });
    btn_abort = add_answer(Answer::abort, position() + abort_place);
    show_elements(false);
}

// Only starts the shrinking; on_step destroys the panel when that is done.
void MissionPickSoldiers::close() {
    closing = true;
    show_elements(false);
}

Rect MissionPickSoldiers::art_box() const { return Rect::centred(position(), window_size.x, window_size.y); }

void MissionPickSoldiers::on_step() {
    if (!approach(growth, closing ? 0 : 1, growth_rate, growth_snap)) return;
    if (closing) {
        destroy();
    } else {
        show_elements(true);
    }
}

void MissionPickSoldiers::on_draw_end(Canvas& canvas) const {
    canvas.means_veil(true);
    draw_veil(canvas, veil_alpha * growth);
    if (growth == 0) return;
    canvas.nine_slice(*art, Rect::centred(position(), window_size.x * growth, window_size.y * growth));
    // Offset, scale and width limit all follow growth, so the title keeps its place in the panel:
    // at 0.5 it sits 174 above the centre of a 350 by 420 window.
    canvas.text(lang("popup_pick_saboteurs"), position() + title_place * growth, font::bunker_header,
                {.scale = growth, .max_width = MissionSoldierItem::size.x * growth, .shadow = 3});
}

void MissionPickSoldiers::show_elements(bool shown) {
    for_each_part([shown](Actor& part) { part.visible = shown; });
}

MissionPickSoldiers::Choice MissionPickSoldiers::choice() const {
    Choice ticked;
    for (const SaboteurKind kind : every<SaboteurKind>) ticked[kind] = items[kind]->checkbox->checked;
    return ticked;
}

} // namespace garrison
