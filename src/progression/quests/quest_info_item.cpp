/*
 * Slides a banner out from under the status bar, lets it rest and slides it back before destroying
 * it. One tween drives both ways, and `shall_destroy` tells which is running. Level, title and
 * solved state are copied at the start, so the banner does not depend on the quest afterwards.
 */
#include "progression/quests/quest_info_item.h"

#include "art/fonts.h"
#include "art/progression.h"
#include "art/ui.h"
#include "foundation/globals.h"
#include "foundation/layout.h"
#include "foundation/screens/room_transition.h"
#include "foundation/widgets/layers.h"

namespace garrison {
namespace {

constexpr int slide_frames = frames(0.5);
constexpr int rest_frames = frames(5);
constexpr Vec2 mark_offset{-304, -4};
constexpr Vec2 title_offset{-260, -4};
constexpr double title_width = 540;

} // namespace

QuestInfoItem::QuestInfoItem(const Quest& quest)
    : Actor({}, sprite::quest_banner), quest_level(quest.level), is_solved(quest.is_solved()),
      title(quest.title()), shown{.from = 0, .to = 1, .length = slide_frames, .curve = EasingCurve::cubic_in_out} {
    depth = layer::hud - 100;
    move_to(place(view_top()));
    globals().quest_info = true;
}

Vec2 QuestInfoItem::place(double display_top) const {
    // At a share of 0 the centre is half a height above the bar's lower edge, so the banner is
    // hidden; at 1 it is half a height below, fully out.
    return {screen_centre().x, display_top + sprite::statusbar_bg.height + (shown.value() - 0.5) * height()};
}

void QuestInfoItem::on_end_step() {
    const bool arrived = shown.step();
    move_to(place(view_top()));
    if (!arrived) return;
    // The first arrival starts the way back, delayed by the rest; the second ends the banner.
    if (shall_destroy) return destroy();
    shall_destroy = true;
    shown = {.from = 1, .to = 0, .length = slide_frames, .curve = EasingCurve::cubic_in_out, .delay = rest_frames};
}

void QuestInfoItem::on_pointer_pressed() {
    const bool on_status_bar = input().display_position().y < sprite::statusbar_bg.height;
    // The part hidden behind the status bar must not take taps meant for the bar.
    if (on_status_bar || !globals().initialized_bunker || globals().tutorial || popup_open()) return;
    globals().quest_to_show = quest_level;
    room_transition(TransitionName::quests);
}

void QuestInfoItem::on_draw_end(Canvas& canvas) const {
    const Rect& view = canvas.view();
    const Vec2 centre = place(view.top);
    // Clipping begins at the bar's lower edge, so the banner seems to come from beneath it
    // although it is drawn late.
    canvas.clipped({view.left, view.top + sprite::statusbar_bg.height, view.width, height()}, [&] {
        canvas.sprite(*art, centre);
        draw_quest_mark(canvas, centre + mark_offset, is_solved);
        canvas.text(title, centre + title_offset, font::bunker_header,
                    {.halign = HAlign::left, .scale = 0.8, .max_width = title_width, .shadow = 2});
    });
}

// Runs for both ends, the finished slide and the closing screen, so the flag cannot stay set.
void QuestInfoItem::on_destroy() { globals().quest_info = false; }

} // namespace garrison
